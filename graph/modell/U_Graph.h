#pragma once

#include "adt/U_adt.h"
#include "rtl/OneBasedArray.h"

#include <cstdint>
#include <filesystem>

constexpr int MaxKnoten = 10;
constexpr int MaxKanten = 100;
// The weight that marks a missing edge in an adjacency matrix.
constexpr std::int32_t Unendlich = 0x3FFFFFFF;

// Node names are single bytes of the ANSI code page, compared by code.

// An edge between two node names. In an undirected graph it joins them both
// ways, in a directed one it is the arc from Von to Nach; in a result list the
// pair is ordered and Gewicht is not set.
struct TKante {
    char Von = ' ';
    char Nach = ' ';
    std::int32_t Gewicht = Unendlich;

    friend bool operator==(const TKante&, const TKante&) = default;
};

// A result: entries 1 to Anzahl are in use.
struct TKantenliste {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<TKante, MaxKanten> Kanten;
};

// Row and column i belong to node number i; always filled in all cells.
using TAdjazenzmatrix = rtl::OneBasedArray<rtl::OneBasedArray<std::int32_t, MaxKnoten>, MaxKnoten>;

// A node number carried by the iterative traversals' containers.
class TKnotenElement : public TElement {
public:
    explicit TKnotenElement(std::int32_t nr) : Nr(nr) {}

    std::int32_t Nr;
};

// The graph a command works on: plain data, read and written directly.
// Nothing needs to be unique or consistent: duplicate names, edges to names
// no node has, loops and parallel edges are all allowed. Whoever fills it
// keeps within MaxKnoten and MaxKanten; entries above the counts keep what
// the constructor put there.
class TGraph {
public:
    TGraph();

    std::int32_t KnotenAnzahl;
    std::int32_t KantenAnzahl;
    rtl::OneBasedArray<char, MaxKnoten> Knoten;
    rtl::OneBasedArray<TKante, MaxKanten> Kanten;
    // A graph is undirected or directed as a whole; the edge lines read the
    // same either way.
    bool Gerichtet = false;

    friend bool operator==(const TGraph&, const TGraph&) = default;

    // Fills all cells of M: 0 on the diagonal, Unendlich elsewhere, then the
    // weight of every edge whose names match the row's and column's node, in
    // both directions; in a directed graph only from the row's node (the
    // arc's start) to the column's (its end). Of parallel edges the last one
    // listed wins.
    void Adjazenzmatrix(TAdjazenzmatrix& M) const;

    void LadeAusDatei(const std::filesystem::path& DateiName);
    void SpeichereInDatei(const std::filesystem::path& DateiName) const;

    // True when every listed node touches an even number of edges; a loop
    // counts once. Connectivity is not looked at. Directed: when as many arcs
    // lead into each listed node as out of it. The walks then follow the arcs.
    bool ExistiertEulerkreis() const;
    void FindeEulerkreis(TKantenliste& Liste) const;
    // A walk over every edge once, from one odd node to the other or closed;
    // empty when there is none (graph/Eulerweg.h says when).
    void FindeEulerweg(TKantenliste& Liste) const;

    void Tiefensuche(TKantenliste& Liste) const;
    void TiefensucheMitStack(TKantenliste& Liste) const;
    void BreitensucheMitQueue(TKantenliste& Liste) const;

    void Hamiltonkreis(TKantenliste& Liste) const;
    void TSP(TKantenliste& Liste) const;

    void Dijkstra(std::int32_t Start, TKantenliste& Liste) const;
};

// The nodes and the edges that the arrays hold: a count below 0 reads as 0,
// one above the capacity as the capacity. The operations read no further, so
// that a graph filled beyond its capacity, too, gives a defined result.
inline std::int32_t GenutzteKnoten(const TGraph& G)
{
    return G.KnotenAnzahl < 0 ? 0 : G.KnotenAnzahl > MaxKnoten ? MaxKnoten : G.KnotenAnzahl;
}

inline std::int32_t GenutzteKanten(const TGraph& G)
{
    return G.KantenAnzahl < 0 ? 0 : G.KantenAnzahl > MaxKanten ? MaxKanten : G.KantenAnzahl;
}

// The number of the first node of that name; 0 when no node has it.
inline std::int32_t ErsterKnoten(const TGraph& G, char name)
{
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (G.Knoten[i] == name)
            return i;
    return 0;
}
