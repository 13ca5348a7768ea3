#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"

#include <cstdint>
#include <string>

// TGraph::Dijkstra(Start, Liste) fills Liste with one entry per node other
// than the start, in the order of the node list: the node's name and the
// name of its predecessor on a shortest path from the start. The edges are
// the matrix entries below Unendlich (IstDijkstrakante); their weights are
// added as the matrix holds them and summed without overflow, so negative
// weights give what exact arithmetic gives. A node at distance Unendlich or
// more counts as not reached.
//
// A start number outside 1 to GenutzteKnoten leaves Liste empty; the command
// refuses such a number first with PruefeStartknoten.

// Stands as the predecessor of a node that the start does not reach.
inline constexpr char KeinVorgaenger = '?';

// The entry of node i, reached over its predecessor vor: the edge between
// them, in a directed graph the arc from vor to i.
inline TErgebniskante Vorgaengereintrag(const TGraph& G, std::int32_t i, std::int32_t vor)
{
    return {G.Gerichtet ? Matrixkante(G, vor, i) : Matrixkante(G, i, vor), i, vor};
}

// Dijkstra's working state. The caller hands it in, the algorithm writes it,
// and an observer reads it at each event; entries 1 to GenutzteKnoten are set.
struct TDijkstrazustand {
    TAdjazenzmatrix M;
    // In 64 bits: a distance never rises above Unendlich, and a finished
    // node's distance is a sum of at most MaxKnoten weights, so a distance
    // plus any 32-bit weight cannot overflow.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Abstand;
    // The node before this one on the shortest path found so far; -1 while
    // there is none.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger;
    rtl::OneBasedArray<bool, MaxKnoten> Fertig;
};

// Dijkstra, observable. The events say what the algorithm just did to the
// state; an observer reads the rest from it.
struct TDijkstrabeobachter {
    // Pass number pass has finished node d; d is -1 when no unfinished node
    // stands below Unendlich, and the pass does nothing.
    void Durchgang(std::int32_t, std::int32_t) {}
    // From the finished node d, the unfinished node j was offered the
    // distance angebot (Abstand[d] + M[d][j]) over the edge between them;
    // besser when it was strictly less than j's distance and so replaced it,
    // with d as predecessor. A pair without an edge offers nothing.
    void Angebot(std::int32_t, std::int32_t, std::int64_t, bool) {}
    // Node vorgabe is to be finished next, the lowest number at the least
    // distance; an observer may name another unfinished node at the same
    // distance instead (the state says which there are). The default keeps
    // the lower number.
    std::int32_t Waehle(std::int32_t vorgabe) { return vorgabe; }
};

namespace beobachtet {

template <class Beobachter>
void Dijkstra(const TGraph& G, std::int32_t Start, TDijkstrazustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Liste.Anzahl = 0;
    const int n = GenutzteKnoten(G);
    if (Start < 1 || Start > n)
        return;

    G.Adjazenzmatrix(Z.M);
    for (int i = 1; i <= n; ++i) {
        Z.Abstand[i] = Unendlich;
        Z.Vorgaenger[i] = -1;
        Z.Fertig[i] = false;
    }
    Z.Abstand[Start] = 0;

    // The unfinished node with the least distance below Unendlich, the lowest
    // number of several; -1 when there is none.
    const auto NaechsterKnoten = [&]() -> std::int32_t {
        std::int64_t bester = Unendlich;
        std::int32_t knoten = -1;
        for (int i = 1; i <= n; ++i) {
            if (Z.Abstand[i] < bester && !Z.Fertig[i]) {
                knoten = i;
                bester = Z.Abstand[i];
            }
        }
        return knoten;
    };

    // Exactly one pass per node, also once no node is left to finish.
    for (int pass = 1; pass <= n; ++pass) {
        std::int32_t d = NaechsterKnoten();
        if (d != -1) {
            d = B.Waehle(d);
            Z.Fertig[d] = true;
        }
        B.Durchgang(pass, d);
        if (d == -1)
            continue;
        for (int j = 1; j <= n; ++j) {
            // A pair without an edge makes no offer: added to a distance
            // below 0, its Unendlich would come out below Unendlich.
            if (Z.Fertig[j] || !IstDijkstrakante(Z.M[d][j]))
                continue;
            // An equal offer keeps the earlier predecessor.
            const std::int64_t angebot = Z.Abstand[d] + Z.M[d][j];
            const bool besser = angebot < Z.Abstand[j];
            if (besser) {
                Z.Abstand[j] = angebot;
                Z.Vorgaenger[j] = d;
            }
            B.Angebot(d, j, angebot, besser);
        }
    }

    for (int i = 1; i <= n; ++i) {
        if (i == Start)
            continue;
        ++Liste.Anzahl;
        Liste.Kanten[Liste.Anzahl].Von = G.Knoten[i];
        Liste.Kanten[Liste.Anzahl].Nach = Z.Vorgaenger[i] == -1 ? KeinVorgaenger : G.Knoten[Z.Vorgaenger[i]];
    }
}

} // namespace beobachtet
