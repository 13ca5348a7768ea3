/*
 * Runs the circuit operations of TGraph without an observer and judges finished edge lists against
 * the graph's table. EulerkreisText tests the list afresh with IstEulerkreis, so a list that a
 * stuck construction left short gives KeinEulerkreis.
 */
#include "graph/verfahren/Eulerkreis.h"

#include "graph/verfahren/Ergebnistexte.h"

bool TGraph::ExistiertEulerkreis() const
{
    TEulerbeobachter ohne;
    return beobachtet::ExistiertEulerkreis(*this, ohne);
}

void TGraph::FindeEulerkreis(TKantenliste& Liste) const
{
    TEulerbeobachter ohne;
    beobachtet::FindeEulerkreis(*this, Liste, ohne);
}

bool IstEulerweg(const TGraph& G, const TKantenliste& Liste)
{
    const int n = Liste.Anzahl;
    // The equal count is half of the proof: if n entries each claim a different edge below, all n
    // edges are used.
    if (n != GenutzteKanten(G) || n < 0)
        return false;

    for (int i = 1; i < n; ++i) {
        if (Liste.Kanten[i].Nach != Liste.Kanten[i + 1].Von)
            return false;
    }

    // Edges between the same two names are interchangeable, so taking the
    // first unused match for each step decides whether every edge is used once.
    rtl::OneBasedArray<bool, MaxKanten> benutzt;
    benutzt.Fill(false);
    for (int i = 1; i <= n; ++i) {
        int k = 1;
        const TKante& schritt = Liste.Kanten[i];
        const auto passt = [&](const TKante& e) {
            return G.Gerichtet ? e.Von == schritt.Von && e.Nach == schritt.Nach : Verbindet(e, schritt.Von, schritt.Nach);
        };
        while (k <= n && (benutzt[k] || !passt(G.Kanten[k])))
            ++k;
        if (k > n)
            return false;
        // A claimed edge cannot match again: with edges AB and BC, the list AB, BA finds no
        // partner for its second step and fails.
        benutzt[k] = true;
    }
    return true;
}

bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste)
{
    const int n = Liste.Anzahl;
    // IstEulerweg comes first because it rejects a negative n; the test for 0 then keeps entry 0
    // from being read.
    return IstEulerweg(G, Liste) && (n == 0 || Liste.Kanten[n].Nach == Liste.Kanten[1].Von);
}

std::string EulerkreisText(const TGraph& G, const TKantenliste& Liste)
{
    return IstEulerkreis(G, Liste) ? PaarText(Liste, "-") : KeinEulerkreis;
}
