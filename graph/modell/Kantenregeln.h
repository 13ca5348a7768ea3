#pragma once

#include "graph/modell/U_Graph.h"

#include <cstdint>

// What counts as an edge differs between the algorithms. Each rule is named
// here once; the algorithms, the texts and the drawing use these names.

// The heaviest weight that the traversals and round trips still take: the
// next one up, Unendlich, marks a missing edge in the matrix.
inline constexpr std::int32_t SchwersteKante = Unendlich - 1;

// The traversals and the round-trip searches take a matrix weight w as an
// edge when 1 <= w <= SchwersteKante: 0 (also the diagonal), a negative
// weight, Unendlich and above are none.
constexpr bool IstMatrixkante(std::int32_t w)
{
    return w >= 1 && w <= SchwersteKante;
}

// Dijkstra adds matrix weights as they stand; a weight below Unendlich can
// lower a distance, so 0 is an edge there. Negative weights lie outside what
// Dijkstra is made for.
constexpr bool IstDijkstrakante(std::int32_t w)
{
    return w < Unendlich;
}

// The Euler operations work on the edge table itself: every listed edge
// counts, whatever its weight. An edge touches a node when either end names
// it; in the degree test a loop touches its node once.
constexpr bool Beruehrt(const TKante& kante, char name)
{
    return kante.Von == name || kante.Nach == name;
}

// The edge joins the two names, in either direction.
constexpr bool Verbindet(const TKante& kante, char a, char b)
{
    return (kante.Von == a && kante.Nach == b) || (kante.Von == b && kante.Nach == a);
}

// How a command reads an edge of the table.
enum class TKantenregel {
    Namen,    // by the names at its ends, whatever its weight: the Euler operations
    Matrix,   // a matrix weight from 1 to SchwersteKante: the traversals and round trips
    Dijkstra, // a matrix weight below Unendlich
    Liste,    // the adjacency list: every matrix entry but Unendlich, a loop's but 0
};

// Whether the command that reads by the rule takes the edge, its names
// given; an edge to a name that no node has is left out by all but Namen.
constexpr bool ZaehltAlsKante(TKantenregel regel, const TKante& kante)
{
    switch (regel) {
    case TKantenregel::Namen:
        return true;
    case TKantenregel::Matrix:
        return IstMatrixkante(kante.Gewicht);
    case TKantenregel::Dijkstra:
        return IstDijkstrakante(kante.Gewicht);
    case TKantenregel::Liste:
        return kante.Von == kante.Nach ? kante.Gewicht != 0 : kante.Gewicht != Unendlich;
    }
    return true;
}

// How an edge of the table fares with the algorithms, by its weight alone.
enum class TKantenart {
    Kante,       // an edge for every algorithm
    Gewicht0,    // an edge for Dijkstra and the Euler operations only
    Negativ,     // an edge for the Euler operations only; Dijkstra is not made for it
    Unendlich,   // Unendlich or more: like a missing edge in the matrix; Euler takes it
};

constexpr TKantenart Kantenart(std::int32_t gewicht)
{
    if (IstMatrixkante(gewicht))
        return TKantenart::Kante;
    if (gewicht == 0)
        return TKantenart::Gewicht0;
    if (gewicht < 0)
        return TKantenart::Negativ;
    return TKantenart::Unendlich;
}

// The edge whose weight the matrix holds in row i, column j: of the edges
// that join the two nodes' names the one listed last, as the matrix is
// filled; in a directed graph only an arc from i's name to j's. 0 when no
// edge joins them; the matrix then holds 0 on the diagonal and Unendlich
// elsewhere.
std::int32_t Matrixkante(const TGraph& G, std::int32_t i, std::int32_t j);
