#include "graph/verfahren/Matrix.h"

#include <algorithm>

std::vector<std::int32_t> NegativerKreis(const TAdjazenzmatrix& M, std::int32_t n)
{
    // A node at 0 for each, as if a new node led to all of them; after n
    // rounds a node still lowered lies behind a negative cycle.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> abstand{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> vor{};
    std::int32_t zuletzt = 0;
    for (std::int32_t runde = 1; runde <= n; ++runde) {
        zuletzt = 0;
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j)
                if (IstDijkstrakante(M[i][j]) && abstand[i] + M[i][j] < abstand[j]) {
                    abstand[j] = abstand[i] + M[i][j];
                    vor[j] = i;
                    zuletzt = j;
                }
    }
    if (zuletzt == 0)
        return {};
    // n steps back lead into the cycle.
    std::int32_t x = zuletzt;
    for (std::int32_t s = 1; s <= n && x != 0; ++s)
        x = vor[x];
    if (x == 0)
        return {};
    std::vector<std::int32_t> kreis{x};
    for (std::int32_t y = vor[x]; y != x; y = vor[y]) {
        if (y == 0 || static_cast<std::int32_t>(kreis.size()) >= n)
            return {};
        kreis.push_back(y);
    }
    std::reverse(kreis.begin(), kreis.end());
    // Begin at the cycle's lowest node, for a steady text.
    std::rotate(kreis.begin(), std::min_element(kreis.begin(), kreis.end()), kreis.end());
    return kreis;
}

std::vector<std::int32_t> Floydweg(const TMatrixzustand& Z, std::int32_t n, std::int32_t i, std::int32_t j)
{
    if (i < 1 || i > n || j < 1 || j > n || Z.Naechster[i][j] == 0)
        return {};
    std::vector<std::int32_t> weg{i};
    // Without a negative cycle the path has at most n nodes.
    for (std::int32_t v = i; v != j && static_cast<std::int32_t>(weg.size()) <= n;) {
        v = Z.Naechster[v][j];
        if (v == 0)
            return {};
        weg.push_back(v);
    }
    return weg.back() == j ? weg : std::vector<std::int32_t>{};
}
