#pragma once

#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

// TGraph::Dijkstra(Start, Liste) fills Liste with one entry per node other
// than the start, in the order of the node list: the node's name and the
// name of its predecessor on a shortest path from the start. Weights are
// added as the matrix holds them and summed without overflow, so weights
// outside 0 to Unendlich give what exact arithmetic gives. A node at
// distance Unendlich or more counts as not reached.
//
// A start number outside 1 to GenutzteKnoten leaves Liste empty; the command
// refuses such a number first with PruefeStartknoten.

// Stands as the predecessor of a node that the start does not reach.
inline constexpr char KeinVorgaenger = '?';

// Refuses a start number outside 1 to GenutzteKnoten with a message that names
// the number and the valid range, and below it which number is which node.
void PruefeStartknoten(const TGraph& G, std::int32_t Start);

// The start number the user typed, in UTF-8, converted as the runtime
// converts: a text that is no integer raises EConvertError with the
// runtime's message, and below it that the start is asked by its number.
std::int32_t Startnummer(const TGraph& G, const std::string& antwortUtf8);

// Dijkstra, observable. The events carry the pass, the node it finishes and
// each offer it makes, with the distances the algorithm computes.
struct TDijkstrabeobachter {
    // Pass number pass begins and finishes node d; d is -1 when no
    // unfinished node stands below Unendlich, and the pass does nothing.
    void Durchgang(std::int32_t, std::int32_t) {}
    // From the finished node d, the unfinished node j is offered the
    // distance angebot (Abstand[d] + M[d][j]); besser when it is strictly
    // less than j's distance and so replaces it, with d as predecessor.
    void Angebot(std::int32_t, std::int32_t, std::int64_t, bool) {}
};

namespace beobachtet {

template <class Beobachter>
void Dijkstra(const TGraph& G, std::int32_t Start, TKantenliste& Liste, Beobachter& B)
{
    Liste.Anzahl = 0;
    const int n = GenutzteKnoten(G);
    if (Start < 1 || Start > n)
        return;

    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);

    // Distances in 64 bits: a distance never rises above Unendlich, and a
    // finished node's distance is a sum of at most MaxKnoten weights, so a
    // distance plus any 32-bit weight cannot overflow.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Abstand;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger;
    rtl::OneBasedArray<bool, MaxKnoten> Fertig;
    for (int i = 1; i <= n; ++i) {
        Abstand[i] = Unendlich;
        Vorgaenger[i] = -1;
        Fertig[i] = false;
    }
    Abstand[Start] = 0;

    // The unfinished node with the least distance below Unendlich, the lowest
    // number of several; -1 when there is none.
    const auto NaechsterKnoten = [&]() -> std::int32_t {
        std::int64_t bester = Unendlich;
        std::int32_t knoten = -1;
        for (int i = 1; i <= n; ++i) {
            if (Abstand[i] < bester && !Fertig[i]) {
                knoten = i;
                bester = Abstand[i];
            }
        }
        return knoten;
    };

    // Exactly one pass per node, also once no node is left to finish.
    for (int pass = 1; pass <= n; ++pass) {
        const std::int32_t d = NaechsterKnoten();
        B.Durchgang(pass, d);
        if (d == -1)
            continue;
        Fertig[d] = true;
        for (int j = 1; j <= n; ++j) {
            if (Fertig[j])
                continue;
            // A missing edge adds Unendlich and so never lowers a distance;
            // an equal offer keeps the earlier predecessor.
            const std::int64_t angebot = Abstand[d] + M[d][j];
            const bool besser = angebot < Abstand[j];
            if (besser) {
                Abstand[j] = angebot;
                Vorgaenger[j] = d;
            }
            B.Angebot(d, j, angebot, besser);
        }
    }

    for (int i = 1; i <= n; ++i) {
        if (i == Start)
            continue;
        ++Liste.Anzahl;
        Liste.Kanten[Liste.Anzahl].Von = G.Knoten[i];
        Liste.Kanten[Liste.Anzahl].Nach = Vorgaenger[i] == -1 ? KeinVorgaenger : G.Knoten[Vorgaenger[i]];
    }
}

} // namespace beobachtet
