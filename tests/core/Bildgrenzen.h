#pragma once

#include "graph/bild/Zeichnung.h"

#include <string>

// What of a picture reaches beyond its square. Every node's circle with its
// start ring, weight box, numbered circle and value box lies wholly inside
// it, and so does every loop with its line, and the arrowhead of every loop
// and straight line; each part that does not is
// named, for a failure's message, and the text is empty where all is inside.
inline std::string Hinausragend(const TZeichnung& Z)
{
    std::string draussen;
    const auto pruefe = [&](const TRechteck& r, const std::string& was) {
        if (!(r.Mitte.X - r.HalbeBreite >= 0 && r.Mitte.X + r.HalbeBreite <= Bildseite && r.Mitte.Y - r.HalbeHoehe >= 0
              && r.Mitte.Y + r.HalbeHoehe <= Bildseite))
            draussen += was + " at " + std::to_string(r.Mitte.X) + " " + std::to_string(r.Mitte.Y) + " ± "
                        + std::to_string(r.HalbeBreite) + " " + std::to_string(r.HalbeHoehe) + "\n";
    };
    // A circle lies inside the square where the square around it does.
    const double radius = Nummernradius * Z.Schriftmass;
    for (const TBildkante& linie : Z.Kanten) {
        const std::string kante = "edge " + std::to_string(linie.Kante);
        pruefe(linie.Etikett, "weight of " + kante);
        for (const TNummernschild& n : linie.Nummern)
            pruefe({n.Ort, radius, radius}, "number " + std::to_string(n.Nummer) + " on " + kante);
        // Bowed lines between two nodes may leave the square at its edge,
        // and their heads with them; loops and straight lines may not.
        const bool gerade = linie.Parallelen % 2 == 1 && linie.Parallele == 0 && linie.Gegenlaeufige == 0;
        if (linie.Pfeil && (gerade || linie.Schleife()))
            pruefe(Umriss({linie.Pfeil->Spitze, linie.Pfeil->Links, linie.Pfeil->Rechts}), "head of " + kante);
        if (!linie.Schleife())
            continue;
        // Its line, as wide as a marked one, named once.
        const std::size_t vorher = draussen.size();
        for (int s = 0; s <= 64 && draussen.size() == vorher; ++s)
            pruefe({Kurvenpunkt(linie.Kurve, s / 64.0), HalbeLinienbreite, HalbeLinienbreite}, "loop of " + kante);
    }
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        const std::string knoten = "node " + std::to_string(i);
        // The start ring reaches furthest: 9 beyond the circle, 4 wide.
        const double ring = Z.Kreisradius() + 11;
        pruefe({k.Ort, ring, ring}, "circle of " + knoten);
        if (!k.Marke.Wert.empty())
            pruefe(k.WertFeld, "value of " + knoten);
        if (k.Marke.Nummer > 0)
            pruefe({Knotennummernort(k, Z.Schriftmass, Z.Kreisradius()), radius, radius}, "number of " + knoten);
    }
    return draussen;
}
