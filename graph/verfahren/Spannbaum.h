#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

// The minimum spanning tree, by Kruskal and by Prim, observable. Both take
// the edges that the adjacency matrix holds between two different nodes, by
// the rule of the traversals and round trips (IstMatrixkante): of parallel
// edges the last listed, a loop never. On this one edge set the two always
// agree on the weight. Where the graph falls apart, both give the minimum
// spanning forest, one tree for each part, and the list holds its edges.
//
// Kruskal's list has the edges in the order taken, each in its own line's
// orientation; Prim's in the order the nodes join, the tree node first.

// The pairs of different nodes: the most edges a spanning tree chooses from.
inline constexpr int MaxPaare = MaxKnoten * (MaxKnoten - 1) / 2;

// An edge of the matrix between two nodes: its line in the graph's table,
// its ends by node number in that line's orientation, its weight.
struct TSpannkante {
    std::int32_t Kante = 0;
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    std::int32_t Gewicht = 0;

    friend bool operator==(const TSpannkante&, const TSpannkante&) = default;
};

struct TSpannkanten {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<TSpannkante, MaxPaare> Kante{};
};

// The edges of M between nodes 1 to GenutzteKnoten(G), sorted by weight,
// equal weights by their line, and the same line (a name given twice) by
// their ends' numbers.
void Spannkanten(const TGraph& G, const TAdjazenzmatrix& M, TSpannkanten& K);

// How an edge of Kruskal's sorted table stands.
enum class TKantenstatus : std::uint8_t {
    Offen,
    Genommen,
    // Its ends lay in one component already: it would have closed a circle.
    Verworfen,
};

// Kruskal's working state; the caller hands it in, the algorithm writes it,
// and an observer reads it at each event.
struct TKruskalzustand {
    TAdjazenzmatrix M;
    TSpannkanten Kanten;
    rtl::OneBasedArray<TKantenstatus, MaxPaare> Status;
    // Each node's component, named by the lowest node number in it.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Komponente;
    std::int32_t Genommen = 0;
    // In 64 bits: up to MaxKnoten - 1 weights of up to SchwersteKante.
    std::int64_t Gewicht = 0;
};

struct TKruskalbeobachter {
    // The edges are sorted, every node is a component of its own.
    void Sortiert() {}
    // Sorted edge e joined two components, which are one now.
    void Genommen(std::int32_t) {}
    // Sorted edge e has both ends in one component and is left out.
    void Verworfen(std::int32_t) {}
};

// Prim's working state, as Dijkstra's: for each node outside the tree the
// lightest edge from the tree to it.
struct TPrimzustand {
    TAdjazenzmatrix M;
    // That edge's weight, Unendlich while there is none; 0 at a tree's root.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Abstand;
    // The tree node at its other end; 0 while there is none, and at a root.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger;
    rtl::OneBasedArray<bool, MaxKnoten> ImBaum;
    std::int64_t Gewicht = 0;
};

struct TPrimbeobachter {
    // Node v starts a tree: node 1 first, later the first node outside when
    // no edge leads from the trees to a node outside them.
    void Wurzel(std::int32_t) {}
    // Node v joined the tree over the edge from Vorgaenger[v].
    void Aufnahme(std::int32_t) {}
    // The tree node u offered v, outside the tree, the edge uv; besser when
    // it replaced v's entry: lighter, or as light from a lower tree node.
    void Angebot(std::int32_t, std::int32_t, bool) {}
};

namespace beobachtet {

inline void Spannkante(TKantenliste& Liste, char von, char nach)
{
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl].Von = von;
    Liste.Kanten[Liste.Anzahl].Nach = nach;
}

// The edges by weight; an edge whose ends lie in different components joins
// them, until the tree has n - 1 edges.
template <class Beobachter>
void Kruskal(const TGraph& G, TKruskalzustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Liste.Anzahl = 0;
    const std::int32_t n = GenutzteKnoten(G);
    G.Adjazenzmatrix(Z.M);
    Spannkanten(G, Z.M, Z.Kanten);
    Z.Status.Fill(TKantenstatus::Offen);
    for (std::int32_t i = 1; i <= n; ++i)
        Z.Komponente[i] = i;
    Z.Genommen = 0;
    Z.Gewicht = 0;
    B.Sortiert();

    for (std::int32_t e = 1; e <= Z.Kanten.Anzahl && Z.Genommen < n - 1; ++e) {
        const TSpannkante& k = Z.Kanten.Kante[e];
        const std::int32_t a = Z.Komponente[k.Von];
        const std::int32_t b = Z.Komponente[k.Nach];
        if (a == b) {
            Z.Status[e] = TKantenstatus::Verworfen;
            B.Verworfen(e);
            continue;
        }
        const std::int32_t bleibt = a < b ? a : b;
        const std::int32_t geht = a < b ? b : a;
        for (std::int32_t i = 1; i <= n; ++i)
            if (Z.Komponente[i] == geht)
                Z.Komponente[i] = bleibt;
        Z.Status[e] = TKantenstatus::Genommen;
        ++Z.Genommen;
        Z.Gewicht += k.Gewicht;
        Spannkante(Liste, G.Knoten[k.Von], G.Knoten[k.Nach]);
        B.Genommen(e);
    }
}

// From node 1 the lightest edge from the tree to a new node, ties to the
// lower new node, then to the lower tree node; where none is left, a new
// tree at the first node outside. One pass per node.
template <class Beobachter>
void Prim(const TGraph& G, TPrimzustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Liste.Anzahl = 0;
    const std::int32_t n = GenutzteKnoten(G);
    G.Adjazenzmatrix(Z.M);
    for (std::int32_t i = 1; i <= n; ++i) {
        Z.Abstand[i] = Unendlich;
        Z.Vorgaenger[i] = 0;
        Z.ImBaum[i] = false;
    }
    Z.Gewicht = 0;

    for (std::int32_t pass = 1; pass <= n; ++pass) {
        std::int32_t v = 0;
        for (std::int32_t i = 1; i <= n; ++i)
            if (!Z.ImBaum[i] && Z.Abstand[i] < Unendlich && (v == 0 || Z.Abstand[i] < Z.Abstand[v]))
                v = i;
        if (v == 0) {
            for (v = 1; Z.ImBaum[v]; ++v) {
            }
            Z.Abstand[v] = 0;
            Z.ImBaum[v] = true;
            B.Wurzel(v);
        } else {
            Z.ImBaum[v] = true;
            Z.Gewicht += Z.Abstand[v];
            Spannkante(Liste, G.Knoten[Z.Vorgaenger[v]], G.Knoten[v]);
            B.Aufnahme(v);
        }
        for (std::int32_t j = 1; j <= n; ++j) {
            if (Z.ImBaum[j] || !IstMatrixkante(Z.M[v][j]))
                continue;
            const std::int32_t w = Z.M[v][j];
            const bool besser = w < Z.Abstand[j] || (w == Z.Abstand[j] && v < Z.Vorgaenger[j]);
            if (besser) {
                Z.Abstand[j] = w;
                Z.Vorgaenger[j] = v;
            }
            B.Angebot(v, j, besser);
        }
    }
}

} // namespace beobachtet

// The plain runs, unobserved.
void Kruskal(const TGraph& G, TKantenliste& Liste);
void Prim(const TGraph& G, TKantenliste& Liste);

// The box's text, ANSI: the pairs in the list's order, each followed by "-",
// when the list spans every node with an edge; else a sentence, which for a
// graph that falls apart (or has no node) is KeinSpannbaum.
inline constexpr const char* KeinSpannbaum = "Es gibt keinen Spannbaum";
std::string SpannbaumText(const TGraph& G, const TKantenliste& Liste);

// A path over the edges that Kruskal took, by node numbers: from a to b,
// both included; 0 entries when b cannot be reached from a.
struct TBaumweg {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Knoten{};
    // The heaviest weight on it.
    std::int32_t Schwerste = 0;
};
TBaumweg Baumweg(const TKruskalzustand& Z, std::int32_t a, std::int32_t b);

// True when another tree (or forest) of the same least weight exists: some
// edge left out weighs as much as the heaviest on the tree's path between
// its ends, and could take that one's place.
bool MehrereMinimaleSpannbaeume(const TGraph& G);
