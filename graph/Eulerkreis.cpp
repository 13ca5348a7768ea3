#include "graph/Eulerkreis.h"

#include "graph/Ergebnistext.h"

namespace {

bool Verbindet(const TKante& kante, char a, char b)
{
    return (kante.Von == a && kante.Nach == b) || (kante.Von == b && kante.Nach == a);
}

} // namespace

bool TGraph::ExistiertEulerkreis() const
{
    bool gerade = true;
    const int kanten = GenutzteKanten(*this);
    for (int i = 1; i <= GenutzteKnoten(*this); ++i) {
        int grad = 0;
        for (int k = 1; k <= kanten; ++k) {
            // A loop touches its node once.
            if (Knoten[i] == Kanten[k].Von || Knoten[i] == Kanten[k].Nach)
                ++grad;
        }
        if (grad % 2 != 0)
            gerade = false;
    }
    return gerade;
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const
{
    rtl::OneBasedArray<bool, MaxKanten> benutzt;
    benutzt.Fill(false);
    Liste.Anzahl = 0;
    char aktuell = Knoten[1];
    const int kanten = GenutzteKanten(*this);
    int frei = kanten;
    // Rotations since the last step; after Anzahl of them the list and the
    // current node are back where they were, so no step can follow.
    int drehungen = 0;

    while (frei > 0) {
        int gewaehlt = 0;
        for (int k = 1; k <= kanten; ++k) {
            if (!benutzt[k] && (Kanten[k].Von == aktuell || Kanten[k].Nach == aktuell))
                gewaehlt = k;
        }

        if (gewaehlt != 0) {
            const TKante& kante = Kanten[gewaehlt];
            const char naechster = aktuell == kante.Nach ? kante.Von : kante.Nach;
            ++Liste.Anzahl;
            Liste.Kanten[Liste.Anzahl].Von = aktuell;
            Liste.Kanten[Liste.Anzahl].Nach = naechster;
            benutzt[gewaehlt] = true;
            --frei;
            aktuell = naechster;
            drehungen = 0;
            continue;
        }

        // Stuck: either no step was ever possible from the first node, or a
        // full turn of rotations found no node with a free edge.
        const int n = Liste.Anzahl;
        if (n == 0 || drehungen == n)
            return;

        // An edge is still free, so n + 1 <= kanten: the scratch entry
        // lies within the list.
        Liste.Kanten[n + 1] = Liste.Kanten[1];
        for (int i = 1; i <= n; ++i)
            Liste.Kanten[i] = Liste.Kanten[i + 1];
        aktuell = Liste.Kanten[n].Nach;
        ++drehungen;
    }
}

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste)
{
    const int n = Liste.Anzahl;
    if (n != G.KantenAnzahl || n < 0 || n > MaxKanten)
        return false;

    for (int i = 1; i <= n; ++i) {
        const char weiter = i < n ? Liste.Kanten[i + 1].Von : Liste.Kanten[1].Von;
        if (Liste.Kanten[i].Nach != weiter)
            return false;
    }

    // Edges between the same two names are interchangeable, so taking the
    // first unused match for each step decides whether every edge is used once.
    rtl::OneBasedArray<bool, MaxKanten> benutzt;
    benutzt.Fill(false);
    for (int i = 1; i <= n; ++i) {
        int k = 1;
        while (k <= n && (benutzt[k] || !Verbindet(G.Kanten[k], Liste.Kanten[i].Von, Liste.Kanten[i].Nach)))
            ++k;
        if (k > n)
            return false;
        benutzt[k] = true;
    }
    return true;
}

std::string EulerkreisText(const TGraph& G, const TKantenliste& Liste)
{
    return IstEulerkreis(G, Liste) ? PaarText(Liste, "-") : KeinEulerkreis;
}
