#pragma once

#include "graph/U_Graph.h"

// The largest search there is: MaxKnoten nodes, every pair joined, so 9!
// complete paths from node 1. The weights are distinct (k * 17 mod 46 runs
// through 1 to 45), so shorter round trips keep turning up along the search.
inline TGraph VollstaendigerGraph()
{
    TGraph G;
    G.KnotenAnzahl = MaxKnoten;
    for (int i = 1; i <= MaxKnoten; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    int k = 0;
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = i + 1; j <= MaxKnoten; ++j) {
            ++k;
            G.Kanten[k] = {G.Knoten[i], G.Knoten[j], k * 17 % 46};
        }
    }
    G.KantenAnzahl = k;
    return G;
}
