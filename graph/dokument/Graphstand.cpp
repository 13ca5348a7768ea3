/*
 * Carries the places of drawn nodes over an edit of the lists. Bearbeitet reads the lists before
 * and after, finds for each drawn node after the edit the one it was before, using Herkunft for
 * lines and Gezeichnet for names, and copies the places along that map. Nodes without an old place
 * come last, so that FreierOrt sees the places already taken.
 */
#include "graph/dokument/Graphstand.h"

#include <limits>
#include <vector>

namespace {

using TArt = TZeilenaenderung::TArt;

// For each node line after the changes, the line it was before them; 0
// for an appended one.
std::vector<std::int32_t> Herkunft(std::size_t zeilen, const std::vector<TZeilenaenderung>& aenderungen)
{
    std::vector<std::int32_t> herkunft;
    for (std::size_t z = 1; z <= zeilen; ++z)
        herkunft.push_back(static_cast<std::int32_t>(z));
    for (const TZeilenaenderung& a : aenderungen) {
        if (a.Liste != TListe::Knoten)
            continue;
        if (a.Art == TArt::HaengeAn)
            herkunft.push_back(0);
        else if (a.Art == TArt::Entferne && a.Zeile >= 1 && static_cast<std::size_t>(a.Zeile) <= herkunft.size())
            herkunft.erase(herkunft.begin() + (a.Zeile - 1));
    }
    return herkunft;
}

struct TGelesen {
    TListenlesung L;
    TZeichnung Z;
};

TGelesen Lies(const TListen& listen)
{
    TGelesen g{LiesListen(listen), {}};
    g.Z = Bildgraph(g.L.G);
    return g;
}

// The drawn node of that name, a placeholder where echt is false; 0 for none.
std::int32_t Gezeichnet(const TZeichnung& Z, char name, bool echt)
{
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        if (Z.Knoten[i].Name == name && (Z.Knoten[i].Knoten != 0) == echt)
            return i;
    return 0;
}

} // namespace

TGraphstand Bearbeitet(const TGraphstand& vorher, const TBearbeitung& bearbeitung, std::optional<TPunkt> neuerOrt)
{
    if (bearbeitung.Abgelehnt())
        return vorher;
    const TGelesen alt = Lies(vorher.Listen);
    TGraphstand nachher{bearbeitung.Nachher, {}};
    const TGelesen neu = Lies(nachher.Listen);
    const std::vector<std::int32_t> herkunft = Herkunft(vorher.Listen.Knoten.size(), bearbeitung.Aenderungen);

    // The drawn node before the edit that each drawn node after it is, 0 for a new one.
    std::vector<std::int32_t> war(static_cast<std::size_t>(neu.Z.KnotenAnzahl) + 1, 0);
    bool gleich = neu.Z.KnotenAnzahl == alt.Z.KnotenAnzahl;
    for (std::int32_t j = 1; j <= neu.Z.KnotenAnzahl; ++j) {
        const char name = neu.Z.Knoten[j].Name;
        std::int32_t i = 0;
        if (j <= neu.L.G.KnotenAnzahl) {
            // KnotenZeile gives the list line of node j; herkunft has an entry for it only if
            // Aenderungen names every node line added or removed between the two lists.
            const std::int32_t zeile = herkunft[static_cast<std::size_t>(neu.L.KnotenZeile[j] - 1)];
            for (std::int32_t k = 1; k <= alt.L.G.KnotenAnzahl && zeile != 0; ++k)
                if (alt.L.KnotenZeile[k] == zeile)
                    i = k;
            if (zeile == 0)
                i = Gezeichnet(alt.Z, name, false);
        } else {
            // A placeholder with no forerunner of its kind takes the place of a real node of its
            // name, as when a node's line is removed while edges still name it.
            i = Gezeichnet(alt.Z, name, false);
            if (i == 0)
                i = Gezeichnet(alt.Z, name, true);
        }
        war[static_cast<std::size_t>(j)] = i;
        gleich = gleich && i == j;
    }
    // Where no node changed its number, the old places are taken over as they are; otherwise each
    // node's place is set anew below.
    if (gleich) {
        nachher.Orte = vorher.Orte;
        return nachher;
    }

    TZeichnung bild = neu.Z;
    // From here on bild only lists the places taken: FreierOrt reads nothing but the count and
    // each node's Ort.
    bild.KnotenAnzahl = 0;
    std::vector<std::int32_t> ohne;
    for (std::int32_t j = 1; j <= neu.Z.KnotenAnzahl; ++j) {
        const std::int32_t i = war[static_cast<std::size_t>(j)];
        if (i == 0) {
            ohne.push_back(j);
            continue;
        }
        // The old place is asked for with the old node count, to get it as it was drawn before the
        // edit.
        nachher.Orte.Setze(j, vorher.Orte.Ort(i, alt.Z.KnotenAnzahl));
        bild.Knoten[++bild.KnotenAnzahl].Ort = nachher.Orte.Ort(j, neu.Z.KnotenAnzahl);
    }
    for (std::int32_t j : ohne) {
        const TPunkt ort = neuerOrt && j <= neu.L.G.KnotenAnzahl ? *neuerOrt : FreierOrt(bild);
        nachher.Orte.Setze(j, ort);
        bild.Knoten[++bild.KnotenAnzahl].Ort = nachher.Orte.Ort(j, neu.Z.KnotenAnzahl);
    }
    return nachher;
}

TPunkt FreierOrt(const TZeichnung& Z)
{
    constexpr int Schritte = 9;
    TPunkt bester = Bildmitte;
    double weitester = -1;
    double naeher = std::numeric_limits<double>::max();
    for (int a = 0; a < Schritte; ++a) {
        for (int b = 0; b < Schritte; ++b) {
            // Nine points have eight gaps between them, so index 4 falls on half of Bildseite.
            const double teil = (Bildseite - 2 * Bildrand) / (Schritte - 1);
            const TPunkt p{Bildrand + a * teil, Bildrand + b * teil};
            double frei = std::numeric_limits<double>::max();
            for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
                frei = std::min(frei, Laenge(p - Z.Knoten[i].Ort));
            const double mitte = Laenge(p - Bildmitte);
            // The slack of 1e-9 lets distances that differ only by rounding count as equal, so
            // that the point nearer the middle wins.
            if (frei > weitester + 1e-9 || (frei > weitester - 1e-9 && mitte < naeher)) {
                bester = p;
                weitester = frei;
                naeher = mitte;
            }
        }
    }
    return bester;
}

TZeichnung Bild(const TGraphstand& stand)
{
    return ZeichnungAus(LiesListen(stand.Listen).G, stand.Orte, {});
}
