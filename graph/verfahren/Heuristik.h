#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Rundreise.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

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

// Farthest insertion. Start rule: node 1 and the neighbour j joined to it
// both ways whose way there and back, M[1][j] + M[j][1], is longest; then
// again and again the unvisited node whose nearest tour node is farthest
// (the distance of two nodes is the lighter of the edges between them, with
// no detours), inserted between the two neighbouring tour nodes where the
// tour grows least. Ties go to the lower number and the earlier place.

enum class TSteckgrund : std::uint8_t {
    Keiner,
    // Node 1 has no neighbour joined to it both ways.
    KeinPartner,
    // No unvisited node is joined to the tour.
    KeinNachbar,
    // No place of the tour has edges to and from the node to insert.
    KeinPlatz,
};

struct TEinfuegebeobachter {
    // The tour starts as node 1 there and back with j.
    void Anfang(std::int32_t) {}
    // Node v, at distance abstand from the tour, comes after place stelle of
    // the tour; the tour grows by zuwachs.
    void Einfuegen(std::int32_t, std::int32_t, std::int64_t, std::int64_t) {}
    // The rule gets stuck, for the reason given; v is the node it was at.
    void Steckt(std::int32_t, TSteckgrund) {}
};

struct TEinfuegezustand {
    TAdjazenzmatrix M;
    // The tour from node 1, closing back to it.
    beobachtet::TPfad Pfad{};
    std::int32_t Laenge = 0;
    rtl::OneBasedArray<bool, MaxKnoten> Besucht{};
    std::int64_t Gewicht = 0;
    bool Geschlossen = false;
    std::int32_t Steckt = 0;
    TSteckgrund Grund = TSteckgrund::Keiner;
};

namespace beobachtet {

// The lighter of the edges between a and b; -1 for none.
inline std::int64_t Nachbarabstand(const TAdjazenzmatrix& M, std::int32_t a, std::int32_t b)
{
    const bool hin = IstMatrixkante(M[a][b]), her = IstMatrixkante(M[b][a]);
    if (!hin && !her)
        return -1;
    return !her ? M[a][b] : !hin ? M[b][a] : std::min(M[a][b], M[b][a]);
}

// The distance of v to its nearest node of the tour; -1 when no edge joins
// them.
inline std::int64_t Tourabstand(const TAdjazenzmatrix& M, std::span<const std::int32_t> tour, std::int32_t v)
{
    std::int64_t naechster = -1;
    for (const std::int32_t t : tour) {
        const std::int64_t d = Nachbarabstand(M, t, v);
        if (d >= 0 && (naechster < 0 || d < naechster))
            naechster = d;
    }
    return naechster;
}

// The unvisited node whose nearest tour node is farthest; 0 for none.
// abstand is that distance.
inline std::int32_t Entferntester(const TEinfuegezustand& Z, std::int32_t n, std::int64_t& abstand)
{
    std::int32_t weitester = 0;
    abstand = -1;
    for (std::int32_t v = 1; v <= n; ++v) {
        if (Z.Besucht[v])
            continue;
        const std::int64_t naechster = Tourabstand(Z.M, {&Z.Pfad[1], static_cast<std::size_t>(Z.Laenge)}, v);
        if (naechster > abstand) {
            abstand = naechster;
            weitester = v;
        }
    }
    return abstand < 0 ? 0 : weitester;
}

// The place after which v makes the tour grow least; 0 for none.
inline std::int32_t Einfuegestelle(const TEinfuegezustand& Z, std::int32_t v, std::int64_t& zuwachs)
{
    std::int32_t beste = 0;
    for (std::int32_t s = 1; s <= Z.Laenge; ++s) {
        const std::int32_t a = Z.Pfad[s], b = Z.Pfad[s < Z.Laenge ? s + 1 : 1];
        if (!IstMatrixkante(Z.M[a][v]) || !IstMatrixkante(Z.M[v][b]))
            continue;
        const std::int64_t mehr = std::int64_t{Z.M[a][v]} + Z.M[v][b] - Z.M[a][b];
        if (beste == 0 || mehr < zuwachs) {
            beste = s;
            zuwachs = mehr;
        }
    }
    return beste;
}

template <class Beobachter>
void EntferntestesEinfuegen(const TGraph& G, TEinfuegezustand& Z, Beobachter& B)
{
    Z = TEinfuegezustand{};
    if (!HatSuchbareKnoten(G.KnotenAnzahl))
        return;
    const std::int32_t n = G.KnotenAnzahl;
    G.Adjazenzmatrix(Z.M);
    Z.Pfad[Z.Laenge = 1] = 1;
    Z.Besucht[1] = true;
    if (n == 1) {
        // One node closes only over a loop, as in the exhaustive search.
        Z.Geschlossen = IstMatrixkante(Z.M[1][1]);
        Z.Gewicht = Z.Geschlossen ? Z.M[1][1] : 0;
        if (!Z.Geschlossen) {
            Z.Steckt = 1;
            Z.Grund = TSteckgrund::KeinPartner;
            B.Steckt(1, Z.Grund);
        }
        return;
    }
    std::int32_t partner = 0;
    for (std::int32_t j = 2; j <= n; ++j)
        if (IstMatrixkante(Z.M[1][j]) && IstMatrixkante(Z.M[j][1]) &&
            (partner == 0 || std::int64_t{Z.M[1][j]} + Z.M[j][1] > std::int64_t{Z.M[1][partner]} + Z.M[partner][1]))
            partner = j;
    if (partner == 0) {
        Z.Steckt = 1;
        Z.Grund = TSteckgrund::KeinPartner;
        B.Steckt(1, Z.Grund);
        return;
    }
    Z.Pfad[Z.Laenge = 2] = partner;
    Z.Besucht[partner] = true;
    Z.Gewicht = std::int64_t{Z.M[1][partner]} + Z.M[partner][1];
    B.Anfang(partner);
    while (Z.Laenge < n) {
        std::int64_t abstand = 0, zuwachs = 0;
        const std::int32_t v = Entferntester(Z, n, abstand);
        if (v == 0) {
            Z.Grund = TSteckgrund::KeinNachbar;
            Z.Steckt = Z.Pfad[Z.Laenge];
            B.Steckt(Z.Steckt, Z.Grund);
            return;
        }
        const std::int32_t stelle = Einfuegestelle(Z, v, zuwachs);
        if (stelle == 0) {
            Z.Grund = TSteckgrund::KeinPlatz;
            Z.Steckt = v;
            B.Steckt(v, Z.Grund);
            return;
        }
        for (std::int32_t s = Z.Laenge; s > stelle; --s)
            Z.Pfad[s + 1] = Z.Pfad[s];
        Z.Pfad[stelle + 1] = v;
        ++Z.Laenge;
        Z.Besucht[v] = true;
        Z.Gewicht += zuwachs;
        B.Einfuegen(v, stelle, abstand, zuwachs);
    }
    Z.Geschlossen = true;
}

} // namespace beobachtet

// UTF-8: where farthest insertion got stuck, and why; empty when it did not.
std::string EinfuegenSteckt(const TGraph& G, const TEinfuegezustand& Z);
