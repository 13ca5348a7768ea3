#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Traversierung.h"

#include <cstdint>
#include <utility>

// The structure questions, observable: the parts of the graph and whether
// its nodes fall into two sides. Both are one breadth-first search that
// starts each part at the lowest node not reached yet; the test of two
// sides gives each node reached the side opposite its predecessor's and
// stops at the first edge between two nodes of one side. The empty hooks
// make an unobserved run the plain loop.
struct TStrukturbeobachter {
    // A new part starts at node i, on side 1; i is in the queue.
    void Wurzel(std::int32_t) {}
    // Node p left the queue's front, to have its neighbours looked at.
    void Heraus(std::int32_t) {}
    // Entry (von, nach) appended: nach is reached, in the part (on the side
    // opposite von's) and at the back of the queue.
    void Baumkante(std::int32_t, std::int32_t) {}
    // The test of two sides: von and nach lie on the same side (a loop when
    // they are one node); the list now holds the odd cycle.
    void Konflikt(std::int32_t, std::int32_t) {}
};

// A closed walk by node numbers, Knoten[1] == Knoten[Anzahl].
struct TKnotenkreis {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten + 1> Knoten{};
};

// The caller's state. Teil and Seite are 0 for a node not reached yet.
struct TStrukturzustand {
    TAdjazenzmatrix M;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Teil{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Seite{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger{};
    std::int32_t Teile = 0;
    // The queue, entries Vorn to Hinten; each node enters it once.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Queue{};
    std::int32_t Vorn = 1;
    std::int32_t Hinten = 0;
    // The two nodes of one side that an edge joins; 0 while there are none.
    std::int32_t KonfliktVon = 0;
    std::int32_t KonfliktNach = 0;
    // The odd cycle then, as its nodes, the first again at the end.
    TKnotenkreis Kreis;
};

namespace beobachtet {

// The odd cycle that the edge (p, j) between two nodes of one side closes,
// into Z.Kreis and the list: from the nodes' deepest common ancestor in the
// search's tree down to p, over the edge to j and back up. Both lie equally
// deep, so its length is odd.
inline void UngeraderKreis(const TGraph& G, TStrukturzustand& Z, std::int32_t p, std::int32_t j, TKantenliste& Liste)
{
    rtl::OneBasedArray<bool, MaxKnoten> ueberP{};
    for (std::int32_t v = p; v != 0; v = Z.Vorgaenger[v])
        ueberP[v] = true;
    std::int32_t oben = j;
    while (!ueberP[oben])
        oben = Z.Vorgaenger[oben];
    TKnotenkreis& K = Z.Kreis;
    K.Anzahl = 0;
    for (std::int32_t v = p; v != oben; v = Z.Vorgaenger[v])
        K.Knoten[++K.Anzahl] = v;
    K.Knoten[++K.Anzahl] = oben;
    // Read from oben down to p.
    for (std::int32_t a = 1, b = K.Anzahl; a < b; ++a, --b)
        std::swap(K.Knoten[a], K.Knoten[b]);
    for (std::int32_t v = j; v != oben; v = Z.Vorgaenger[v])
        K.Knoten[++K.Anzahl] = v;
    K.Knoten[++K.Anzahl] = oben;
    Liste.Anzahl = 0;
    for (std::int32_t k = 1; k < K.Anzahl; ++k)
        Anhaengen(Liste, G.Knoten[K.Knoten[k]], G.Knoten[K.Knoten[k + 1]]);
}

// Zweiseitig: the test of two sides, which stops at the first conflict and
// returns whether there was none.
template <bool Zweiseitig, class Beobachter>
bool Strukturbreitensuche(const TGraph& G, TStrukturzustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Z = {};
    Liste.Anzahl = 0;
    G.Adjazenzmatrix(Z.M);
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (Z.Teil[i] != 0)
            continue;
        Z.Teil[i] = ++Z.Teile;
        Z.Seite[i] = 1;
        Z.Queue[++Z.Hinten] = i;
        B.Wurzel(i);
        while (Z.Vorn <= Z.Hinten) {
            const std::int32_t p = Z.Queue[Z.Vorn++];
            B.Heraus(p);
            for (std::int32_t j = 1; j <= n; ++j) {
                if (!IstNachbar(Z.M, p, j))
                    continue;
                if (Z.Teil[j] == 0) {
                    Z.Teil[j] = Z.Teile;
                    Z.Seite[j] = 3 - Z.Seite[p];
                    Z.Vorgaenger[j] = p;
                    Z.Queue[++Z.Hinten] = j;
                    Anhaengen(Liste, G.Knoten[p], G.Knoten[j]);
                    B.Baumkante(p, j);
                } else if (Zweiseitig && Z.Seite[j] == Z.Seite[p]) {
                    Z.KonfliktVon = p;
                    Z.KonfliktNach = j;
                    UngeraderKreis(G, Z, p, j, Liste);
                    B.Konflikt(p, j);
                    return false;
                }
            }
        }
    }
    return true;
}

// The parts: Z.Teil numbers them from 1 in the order they are found; the
// list holds the search's tree edges.
template <class Beobachter>
void Zusammenhangskomponenten(const TGraph& G, TStrukturzustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Strukturbreitensuche<false>(G, Z, Liste, B);
}

// Two sides: true with Z.Seite 1 or 2 for every node and the tree edges in
// the list; false with the odd cycle in the list.
template <class Beobachter>
bool Bipartit(const TGraph& G, TStrukturzustand& Z, TKantenliste& Liste, Beobachter& B)
{
    return Strukturbreitensuche<true>(G, Z, Liste, B);
}

} // namespace beobachtet
