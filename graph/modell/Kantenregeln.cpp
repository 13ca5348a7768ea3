/*
 * Searches the edge table from its end, so the last of several parallel edges is found first.
 */
#include "graph/modell/Kantenregeln.h"

std::int32_t Matrixkante(const TGraph& G, std::int32_t i, std::int32_t j)
{
    for (std::int32_t k = GenutzteKanten(G); k >= 1; --k) {
        const TKante& e = G.Kanten[k];
        if (G.Gerichtet ? e.Von == G.Knoten[i] && e.Nach == G.Knoten[j] : Verbindet(e, G.Knoten[i], G.Knoten[j]))
            return k;
    }
    return 0;
}
