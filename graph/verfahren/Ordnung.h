#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"
#include "graph/verfahren/Traversierung.h"

#include <algorithm>
#include <cstdint>

// The order of a directed graph, observable: a topological sorting by
// Kahn's queue, and the strong components by Kosaraju's two depth-first
// searches. An arc from i to j is a cell M[i][j] of the matrix rule, a loop
// too (it is a cycle of one node). The empty hooks make an unobserved run
// the plain loop.

using TKnotenzahlen = rtl::OneBasedArray<std::int32_t, MaxKnoten>;

// The arc from von to nach as the matrix holds it: in a directed graph the
// last listed arc in that direction, as Adjazenzmatrix keeps it.
inline TErgebniskante Pfeileintrag(const TGraph& G, std::int32_t von, std::int32_t nach)
{
    if (!G.Gerichtet)
        return Matrixeintrag(G, von, nach);
    for (std::int32_t k = GenutzteKanten(G); k >= 1; --k)
        if (G.Kanten[k].Von == G.Knoten[von] && G.Kanten[k].Nach == G.Knoten[nach])
            return {k, von, nach};
    return {0, von, nach};
}

struct TTopobeobachter {
    // The nodes without an incoming arc are in the queue, ascending.
    void Anfang() {}
    // Node p left the queue's front and has its place in the order.
    void Heraus(std::int32_t) {}
    // The arc from p to j is taken away: j has one incoming arc less, and
    // when none is left it stands at the back of the queue.
    void Pfeil(std::int32_t, std::int32_t) {}
    // The queue is empty with nodes left: Kreis holds a cycle among them.
    void Kreis() {}
};

// A closed walk by node numbers, Knoten[1] == Knoten[Anzahl].
struct TPfeilkreis {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten + 1> Knoten{};
};

// The caller's state of the sorting.
struct TTopozustand {
    TAdjazenzmatrix M;
    // Each node's incoming arcs not yet taken away.
    TKnotenzahlen Eingrad{};
    // Each node's place in the order from 1; 0 while it has none.
    TKnotenzahlen Platz{};
    // The order so far.
    std::int32_t Geordnet = 0;
    TKnotenzahlen Reihenfolge{};
    // The queue, entries Vorn to Hinten; each node enters it once.
    TKnotenzahlen Queue{};
    std::int32_t Vorn = 1;
    std::int32_t Hinten = 0;
    // The cycle when not every node could be ordered.
    TPfeilkreis Kreis;
};

// The caller's state of the strong components.
struct TStarkzustand {
    TAdjazenzmatrix M;
    // 1 while the first search runs, 2 for the second on the reversed arcs.
    std::int32_t Durchgang = 1;
    TBesucht Besucht{};
    // The calls that have not returned, the first call at 1.
    TAufrufe Aufrufe;
    // The first search's finishing order.
    std::int32_t Beendet = 0;
    TKnotenzahlen Reihenfolge{};
    // Each node's component, numbered as the second search finds them; 0
    // while it has none.
    TKnotenzahlen Teil{};
    std::int32_t Teile = 0;
};

namespace beobachtet {

inline bool IstPfeil(const TAdjazenzmatrix& M, std::int32_t i, std::int32_t j)
{
    return IstMatrixkante(M[i][j]);
}

namespace detail {

// Depth-first from v among the nodes not ordered; true once an arc leads
// back to a node on the call stack, the cycle then in K.
inline bool SucheKreis(const TTopozustand& Z, std::int32_t n, std::int32_t v, TKnotenzahlen& farbe, TAufrufe& stapel,
                       TPfeilkreis& K)
{
    farbe[v] = 1;
    stapel.Knoten[++stapel.Anzahl] = v;
    for (std::int32_t j = 1; j <= n; ++j) {
        if (Z.Platz[j] != 0 || !IstPfeil(Z.M, v, j))
            continue;
        if (farbe[j] == 1) {
            std::int32_t ab = stapel.Anzahl;
            while (stapel.Knoten[ab] != j)
                --ab;
            K.Anzahl = 0;
            for (std::int32_t k = ab; k <= stapel.Anzahl; ++k)
                K.Knoten[++K.Anzahl] = stapel.Knoten[k];
            K.Knoten[++K.Anzahl] = j;
            return true;
        }
        if (farbe[j] == 0 && SucheKreis(Z, n, j, farbe, stapel, K))
            return true;
    }
    farbe[v] = 2;
    --stapel.Anzahl;
    return false;
}

} // namespace detail

// Kahn's algorithm; returns whether every node has its place. Without, the
// list holds the cycle's arcs that a depth-first search among the nodes left
// finds first, from the lowest of them, neighbours ascending.
template <class Beobachter>
bool TopologischeSortierung(const TGraph& G, TTopozustand& Z, TKantenliste& Liste, Beobachter& B)
{
    Z = {};
    Liste.Anzahl = 0;
    G.Adjazenzmatrix(Z.M);
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            Z.Eingrad[j] += IstPfeil(Z.M, i, j) ? 1 : 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (Z.Eingrad[i] == 0)
            Z.Queue[++Z.Hinten] = i;
    B.Anfang();
    while (Z.Vorn <= Z.Hinten) {
        const std::int32_t p = Z.Queue[Z.Vorn++];
        Z.Reihenfolge[++Z.Geordnet] = p;
        Z.Platz[p] = Z.Geordnet;
        B.Heraus(p);
        for (std::int32_t j = 1; j <= n; ++j) {
            if (!IstPfeil(Z.M, p, j))
                continue;
            if (--Z.Eingrad[j] == 0)
                Z.Queue[++Z.Hinten] = j;
            B.Pfeil(p, j);
        }
    }
    if (Z.Geordnet == n)
        return true;
    TKnotenzahlen farbe{};
    for (std::int32_t i = 1; i <= n; ++i) {
        TAufrufe stapel;
        if (Z.Platz[i] == 0 && farbe[i] == 0 && detail::SucheKreis(Z, n, i, farbe, stapel, Z.Kreis))
            break;
    }
    for (std::int32_t k = 1; k < Z.Kreis.Anzahl; ++k)
        Anhaengen(Liste, G.Knoten[Z.Kreis.Knoten[k]], G.Knoten[Z.Kreis.Knoten[k + 1]]);
    B.Kreis();
    return false;
}

} // namespace beobachtet

struct TStarkbeobachter {
    // A search's call for node v begins (v is on the call stack); in the
    // second, v joins the component Z.Teile.
    void Betrete(std::int32_t) {}
    // The call for v returns; in the first search v is appended to the
    // finishing order.
    void Verlasse(std::int32_t) {}
    // The second search starts component Z.Teile at root.
    void Neu(std::int32_t) {}
    // The first search is done; the second begins.
    void Umkehr() {}
};

namespace beobachtet {

namespace detail {

template <class Beobachter>
void Starksuche(TStarkzustand& Z, std::int32_t n, std::int32_t v, Beobachter& B)
{
    Z.Besucht[v] = true;
    Z.Aufrufe.Knoten[++Z.Aufrufe.Anzahl] = v;
    if (Z.Durchgang == 2)
        Z.Teil[v] = Z.Teile;
    B.Betrete(v);
    for (std::int32_t j = 1; j <= n; ++j) {
        const bool pfeil = Z.Durchgang == 1 ? IstPfeil(Z.M, v, j) : IstPfeil(Z.M, j, v);
        if (pfeil && !Z.Besucht[j])
            Starksuche(Z, n, j, B);
    }
    --Z.Aufrufe.Anzahl;
    if (Z.Durchgang == 1)
        Z.Reihenfolge[++Z.Beendet] = v;
    B.Verlasse(v);
}

} // namespace detail

// Kosaraju: a depth-first search along the arcs from each node not visited,
// ascending, notes the order in which the calls return; a second one along
// the reversed arcs, from the node finished last that has no component yet,
// gathers one component with each start. Z.Teil numbers them as found.
template <class Beobachter>
void StarkeKomponenten(const TGraph& G, TStarkzustand& Z, Beobachter& B)
{
    Z = {};
    G.Adjazenzmatrix(Z.M);
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t i = 1; i <= n; ++i)
        if (!Z.Besucht[i])
            detail::Starksuche(Z, n, i, B);
    Z.Durchgang = 2;
    Z.Besucht.Fill(false);
    B.Umkehr();
    for (std::int32_t k = n; k >= 1; --k) {
        const std::int32_t v = Z.Reihenfolge[k];
        if (Z.Besucht[v])
            continue;
        ++Z.Teile;
        B.Neu(v);
        detail::Starksuche(Z, n, v, B);
    }
}

// The components numbered by their first node in the node list, as the
// results name them: nummer[k] for the component found k-th.
inline TKnotenzahlen NachErstemKnoten(const TStarkzustand& Z, std::int32_t n)
{
    TKnotenzahlen nummer{};
    std::int32_t vergeben = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (Z.Teil[i] != 0 && nummer[Z.Teil[i]] == 0)
            nummer[Z.Teil[i]] = ++vergeben;
    return nummer;
}

} // namespace beobachtet
