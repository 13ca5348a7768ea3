#pragma once

#include "graph/U_Graph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Answers worked out without the code under test, for the generated graphs
// of the tests and for the fuzz targets.

// A circuit from the first node exists when every name ends an even number
// of edges (a loop twice) and every edge hangs together with the first node.
// Of a graph counting edges beyond its capacity, or fewer than none, the
// edges its table holds count.
inline bool HatEulerkreisVomErstenKnoten(const TGraph& G)
{
    const int kanten = std::clamp(G.KantenAnzahl, 0, MaxKanten);
    std::array<int, 256> grad{};
    std::array<int, 256> gruppe{};
    for (int c = 0; c < 256; ++c)
        gruppe[c] = c;
    const auto code = [](char c) { return static_cast<unsigned char>(c); };
    const auto wurzel = [&](int c) {
        while (gruppe[c] != c)
            c = gruppe[c];
        return c;
    };
    for (int k = 1; k <= kanten; ++k) {
        const TKante& e = G.Kanten[k];
        ++grad[code(e.Von)];
        ++grad[code(e.Nach)];
        gruppe[wurzel(code(e.Von))] = wurzel(code(e.Nach));
    }
    for (int k = 1; k <= kanten; ++k) {
        if (wurzel(code(G.Kanten[k].Von)) != wurzel(code(G.Knoten[1])))
            return false;
    }
    return std::all_of(grad.begin(), grad.end(), [](int g) { return g % 2 == 0; });
}

// The steps form a closed walk, each Nach the next Von, that uses every edge
// once: sorted end pairs of the edges against those of the steps.
inline bool GeschlossenUndJedeKanteEinmal(const TGraph& G, const TKantenliste& liste)
{
    const int anzahl = std::clamp(G.KantenAnzahl, 0, MaxKanten);
    if (liste.Anzahl != anzahl)
        return false;
    std::vector<std::pair<char, char>> kanten, schritte;
    for (int k = 1; k <= anzahl; ++k)
        kanten.push_back(std::minmax(G.Kanten[k].Von, G.Kanten[k].Nach));
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TKante& s = liste.Kanten[i];
        if (s.Nach != liste.Kanten[i % liste.Anzahl + 1].Von)
            return false;
        schritte.push_back(std::minmax(s.Von, s.Nach));
    }
    std::sort(kanten.begin(), kanten.end());
    std::sort(schritte.begin(), schritte.end());
    return kanten == schritte;
}

using Abstaende = rtl::OneBasedArray<rtl::OneBasedArray<std::int64_t, MaxKnoten>, MaxKnoten>;

// Floyd–Warshall in 64 bits over nodes 1 to n of the matrix. A weight of
// Unendlich or more counts as no edge: a path over it never comes below
// Unendlich, which is as far as a shortest path can be told.
inline Abstaende KuerzesteWege(const TAdjazenzmatrix& M, int n)
{
    constexpr std::int64_t Keiner = std::numeric_limits<std::int64_t>::max() / 4;
    Abstaende D;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            D[i][j] = i == j ? 0 : (M[i][j] >= Unendlich ? Keiner : M[i][j]);
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                D[i][j] = std::min(D[i][j], D[i][k] + D[k][j]);
    return D;
}
