#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <vector>

// Warshall's reachability and Floyd's distances, pass by pass over every
// node k: a pass lets the paths go over node k. Both read the adjacency
// matrix as it stands, so in a directed graph they follow the arcs and in an
// undirected one the matrix is symmetric by itself.

// A value per pair, row i the start, column j the end.
using TMatrixwerte = rtl::OneBasedArray<rtl::OneBasedArray<std::int64_t, MaxKnoten>, MaxKnoten>;

// The working state, handed in by the caller; entries 1 to GenutzteKnoten set.
struct TMatrixzustand {
    TAdjazenzmatrix M;
    // Floyd: the distance, Unendlich for no path; a distance found is always
    // below Unendlich, since only a smaller value replaces one. Warshall: 1
    // where j is reachable from i over at least one arc, else 0.
    TMatrixwerte D;
    // Floyd: the node after i on the path found to j; 0 while there is none.
    rtl::OneBasedArray<rtl::OneBasedArray<std::int32_t, MaxKnoten>, MaxKnoten> Naechster;
};

// The events of a run; the observer reads the rest from the state.
struct TMatrixbeobachter {
    // Pass k begins: paths may now go over node k.
    void Durchgang(std::int32_t) {}
    // D[i][j] became D[i][k] + D[k][j] (Warshall: 1), down from alt.
    void Verbessert(std::int32_t, std::int32_t, std::int32_t, std::int64_t) {}
};

// Floyd's start entry for a cell of the matrix: the weight of an edge by
// Dijkstra's rule (IstDijkstrakante), 0 on the diagonal unless a loop is
// lighter, Unendlich without an edge.
constexpr std::int64_t Floydstart(std::int32_t i, std::int32_t j, std::int32_t w)
{
    if (i == j)
        return IstDijkstrakante(w) && w < 0 ? w : 0;
    return IstDijkstrakante(w) ? w : Unendlich;
}

namespace beobachtet {

// Returns the node whose diagonal fell below 0, which proves a cycle of
// negative weight through it: the run stops there, as no distance is then
// defined. 0 when the run went through all passes.
template <class Beobachter>
std::int32_t Floyd(const TGraph& G, TMatrixzustand& Z, Beobachter& B)
{
    const std::int32_t n = GenutzteKnoten(G);
    G.Adjazenzmatrix(Z.M);
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = 1; j <= n; ++j) {
            Z.D[i][j] = Floydstart(i, j, Z.M[i][j]);
            Z.Naechster[i][j] = Z.D[i][j] < Unendlich && i != j ? j : 0;
        }
    }
    for (std::int32_t i = 1; i <= n; ++i)
        if (Z.D[i][i] < 0) {
            Z.Naechster[i][i] = i;
            return i;
        }
    for (std::int32_t k = 1; k <= n; ++k) {
        B.Durchgang(k);
        // Row and column k keep their values during pass k while D[k][k] is
        // not negative, so every sum below is one of two values from before.
        for (std::int32_t i = 1; i <= n; ++i) {
            if (Z.D[i][k] >= Unendlich)
                continue;
            for (std::int32_t j = 1; j <= n; ++j) {
                if (Z.D[k][j] >= Unendlich)
                    continue;
                const std::int64_t summe = Z.D[i][k] + Z.D[k][j];
                if (summe >= Z.D[i][j])
                    continue;
                const std::int64_t alt = Z.D[i][j];
                Z.D[i][j] = summe;
                Z.Naechster[i][j] = Z.Naechster[i][k];
                B.Verbessert(i, k, j, alt);
                if (i == j && summe < 0)
                    return i;
            }
        }
    }
    return 0;
}

template <class Beobachter>
void Warshall(const TGraph& G, TMatrixzustand& Z, Beobachter& B)
{
    const std::int32_t n = GenutzteKnoten(G);
    G.Adjazenzmatrix(Z.M);
    // Not reflexive: the diagonal is 1 only for a loop, or later a cycle.
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            Z.D[i][j] = IstMatrixkante(Z.M[i][j]) ? 1 : 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        B.Durchgang(k);
        for (std::int32_t i = 1; i <= n; ++i) {
            if (Z.D[i][k] == 0)
                continue;
            for (std::int32_t j = 1; j <= n; ++j) {
                if (Z.D[k][j] == 0 || Z.D[i][j] != 0)
                    continue;
                Z.D[i][j] = 1;
                B.Verbessert(i, k, j, 0);
            }
        }
    }
}

} // namespace beobachtet

// A cycle of negative weight along the edges of M by Dijkstra's rule, its
// nodes in order, the first not repeated at the end; empty when there is
// none. Found as Bellman and Ford find one, from all nodes at once.
std::vector<std::int32_t> NegativerKreis(const TAdjazenzmatrix& M, std::int32_t n);

// Floyd's path from i to j by the next matrix, i and j included; empty when
// there is none.
std::vector<std::int32_t> Floydweg(const TMatrixzustand& Z, std::int32_t n, std::int32_t i, std::int32_t j);
