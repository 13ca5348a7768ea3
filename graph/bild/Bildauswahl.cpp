/*
 * Turns a point in the drawing, or a step of Tab, into the choice of a node or a line. AuswahlBei
 * asks for a node first and falls back on KanteBei, while Naechste sends its argument through
 * Gueltig before it steps. Nothing is kept between calls. Gueltig checks only the range, so after
 * an edit an index that still fits may name another node or line.
 */
#include "graph/bild/Bildauswahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double AbstandZurStrecke(TPunkt p, TPunkt a, TPunkt b)
{
    const TPunkt d = b - a;
    const double laenge2 = d.X * d.X + d.Y * d.Y;
    // The foot of the perpendicular as a share of the way from a to b, clamped so that a point
    // past an end is measured to that end. From (0,0) to (10,0), p = (13,4) gives 1.3, clamped to
    // 1, and so the distance 5. A segment without length would divide by zero; it counts as the
    // point a.
    const double t = laenge2 > 0 ? std::clamp(((p.X - a.X) * d.X + (p.Y - a.Y) * d.Y) / laenge2, 0.0, 1.0) : 0.0;
    return Laenge(p - (a + d * t));
}

bool Innen(const TRechteck& r, TPunkt p)
{
    return std::abs(p.X - r.Mitte.X) <= r.HalbeBreite && std::abs(p.Y - r.Mitte.Y) <= r.HalbeHoehe;
}

std::int32_t Linien(const TZeichnung& Z)
{
    return static_cast<std::int32_t>(Z.Kanten.size());
}

} // namespace

TAuswahl KanteBei(const TZeichnung& Z, TPunkt p)
{
    // From the back, so that where labels overlap the line with the highest number wins. A label
    // ends the search even when another line's curve is nearer.
    for (std::int32_t j = Linien(Z) - 1; j >= 0; --j)
        if (Innen(Z.Kanten[static_cast<std::size_t>(j)].Etikett, p))
            return {TAuswahl::TArt::Kante, j};
    constexpr int Stuecke = 32;
    double naechster = Linientreffer;
    TAuswahl treffer;
    for (std::int32_t j = 0; j < Linien(Z); ++j) {
        const TKurve& k = Z.Kanten[static_cast<std::size_t>(j)].Kurve;
        TPunkt vorher = k.A;
        for (int s = 1; s <= Stuecke; ++s) {
            const TPunkt jetzt = Kurvenpunkt(k, static_cast<double>(s) / Stuecke);
            const double abstand = AbstandZurStrecke(p, vorher, jetzt);
            // The limit starts at Linientreffer, so a point exactly 12 away still hits. Among
            // equally near lines the later one wins, as with the labels.
            if (abstand <= naechster) {
                naechster = abstand;
                treffer = {TAuswahl::TArt::Kante, j};
            }
            vorher = jetzt;
        }
    }
    return treffer;
}

TAuswahl AuswahlBei(const TZeichnung& Z, TPunkt p)
{
    if (const std::int32_t knoten = KnotenBei(Z, p))
        return {TAuswahl::TArt::Knoten, knoten};
    return KanteBei(Z, p);
}

TAuswahl Gueltig(const TZeichnung& Z, TAuswahl a)
{
    const bool da = (a.Art == TAuswahl::TArt::Knoten && a.Index >= 1 && a.Index <= Z.KnotenAnzahl)
                    || (a.Art == TAuswahl::TArt::Kante && a.Index >= 0 && a.Index < Linien(Z));
    return da ? a : TAuswahl{};
}

TAuswahl Naechste(const TZeichnung& Z, TAuswahl a, bool vorwaerts)
{
    // Nodes and lines in one row: node i at i - 1, line j after all nodes.
    const std::int32_t alle = Z.KnotenAnzahl + Linien(Z);
    a = Gueltig(Z, a);
    std::int32_t platz = a.Art == TAuswahl::TArt::Nichts ? (vorwaerts ? -1 : alle)
                         : a.Art == TAuswahl::TArt::Knoten ? a.Index - 1
                                                           : Z.KnotenAnzahl + a.Index;
    platz += vorwaerts ? 1 : -1;
    if (platz < 0 || platz >= alle)
        return {};
    if (platz < Z.KnotenAnzahl)
        return {TAuswahl::TArt::Knoten, platz + 1};
    return {TAuswahl::TArt::Kante, platz - Z.KnotenAnzahl};
}
