#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Rundreise.h"

#include <cstdint>

// The round-trip heuristics, observable: a greedy rule builds one round trip
// in n steps instead of searching them all, and may miss the shortest or get
// stuck where a search would back up. Edges are the round trips' matrix
// edges (IstMatrixkante), so on a directed graph the walk follows the arcs.

struct TNachbarbeobachter {
    // The walk goes from von to nach over an edge of weight gewicht; gleich
    // other unvisited neighbours were as near (the tie rule took nach).
    void Schritt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
    // The last node goes back to node 1.
    void Zurueck(std::int32_t, std::int32_t) {}
    // The walk stands at a node without a way on (unvisited neighbour) or,
    // with every node visited, without the way back.
    void Steckt(std::int32_t) {}
};

// The caller's working state: the matrix, the walk so far from node 1, and
// how it ended.
struct TNachbarzustand {
    TAdjazenzmatrix M;
    beobachtet::TPfad Pfad{};
    std::int32_t Laenge = 0;
    rtl::OneBasedArray<bool, MaxKnoten> Besucht{};
    // The total weight of the walk, with the way back once closed.
    std::int64_t Gewicht = 0;
    bool Geschlossen = false;
    // Where it got stuck; 0 when closed or when there is no node.
    std::int32_t Steckt = 0;
};

namespace beobachtet {

// The unvisited neighbour of k over the lightest edge, the lowest number
// among equals; 0 for none. gleich counts the others as light.
inline std::int32_t NaechsterNachbar(const TAdjazenzmatrix& M, const rtl::OneBasedArray<bool, MaxKnoten>& besucht,
                                     std::int32_t n, std::int32_t k, std::int32_t& gleich)
{
    std::int32_t beste = 0;
    gleich = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (besucht[i] || !IstMatrixkante(M[k][i]))
            continue;
        if (beste == 0 || M[k][i] < M[k][beste]) {
            beste = i;
            gleich = 0;
        } else if (M[k][i] == M[k][beste]) {
            ++gleich;
        }
    }
    return beste;
}

// Nearest neighbour from node 1: always on to the nearest unvisited node,
// at the end back to node 1. Without a node (or beyond the capacity) the
// walk is empty and neither closed nor stuck.
template <class Beobachter>
void NaechsterNachbar(const TGraph& G, TNachbarzustand& Z, Beobachter& B)
{
    Z = TNachbarzustand{};
    if (!HatSuchbareKnoten(G.KnotenAnzahl))
        return;
    const std::int32_t n = G.KnotenAnzahl;
    G.Adjazenzmatrix(Z.M);
    std::int32_t k = 1;
    Z.Pfad[Z.Laenge = 1] = 1;
    Z.Besucht[1] = true;
    while (Z.Laenge < n) {
        std::int32_t gleich = 0;
        const std::int32_t i = NaechsterNachbar(Z.M, Z.Besucht, n, k, gleich);
        if (i == 0) {
            Z.Steckt = k;
            B.Steckt(k);
            return;
        }
        Z.Gewicht += Z.M[k][i];
        Z.Pfad[++Z.Laenge] = i;
        Z.Besucht[i] = true;
        B.Schritt(k, i, Z.M[k][i], gleich);
        k = i;
    }
    // One node closes only over a loop, as in the exhaustive search.
    if (!IstMatrixkante(Z.M[k][1])) {
        Z.Steckt = k;
        B.Steckt(k);
        return;
    }
    Z.Gewicht += Z.M[k][1];
    Z.Geschlossen = true;
    B.Zurueck(k, Z.M[k][1]);
}

} // namespace beobachtet
