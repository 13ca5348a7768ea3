#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

// Shown by "Finde Eulerkreis" when the construction is stuck or ends with a
// list that is no circuit.
inline constexpr const char* KeinEulerkreis = "Vom ersten Knoten aus gibt es keinen Eulerkreis durch alle Kanten!";

// True when entries 1 to Anzahl form a walk (each Nach is the next Von) that
// uses every edge of G exactly once, in either direction; in a directed graph
// every arc in its own.
bool IstEulerweg(const TGraph& G, const TKantenliste& Liste);

// True when entries 1 to Anzahl form a closed walk (each Nach is the next
// Von, the last Nach the first Von) that uses every edge of G exactly once,
// in either direction. The empty list is the circuit of a graph without edges.
bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste);

// The text of "Finde Eulerkreis" for the list that FindeEulerkreis filled:
// the pairs, each followed by "-", when they form a circuit, else KeinEulerkreis.
std::string EulerkreisText(const TGraph& G, const TKantenliste& Liste);

// The Euler operations, observable. The events carry what the construction
// has at hand: the edge number of a step and its ends in walking direction.
struct TEulerbeobachter {
    // The degree test counted node i. In a directed graph it first counted
    // the arcs into i and out of i; the degree is then their sum.
    void Pfeilgrade(std::int32_t, std::int32_t, std::int32_t) {}
    void Grad(std::int32_t, std::int32_t) {}
    // Entry Anzahl appended: edge k walked from von to nach.
    void Schritt(std::int32_t, char, char) {}
    // No free edge at the current node: the list turned by one entry.
    void Drehung() {}
    // Free edges remain, but none can be reached any more.
    void Festgefahren() {}
    // The Euler path passed over free edge k at the current node: taking it
    // would cut the free edges in two, and another free edge is there.
    void Bruecke(std::int32_t) {}
};

namespace beobachtet {

// A degree counts edge ends, as the handshake lemma does: a loop starts and
// ends at its node, so it adds 2.
inline std::int32_t Grad(const TGraph& G, std::int32_t i)
{
    const char name = G.Knoten[i];
    std::int32_t grad = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        grad += (G.Kanten[k].Von == name) + (G.Kanten[k].Nach == name);
    return grad;
}

// The arcs out of node i's name and into it; a loop is one of each.
inline void Pfeilgrade(const TGraph& G, std::int32_t i, std::int32_t& ein, std::int32_t& aus)
{
    const char name = G.Knoten[i];
    ein = aus = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        ein += G.Kanten[k].Nach == name;
        aus += G.Kanten[k].Von == name;
    }
}

// Undirected: every degree even. Directed: as many arcs into each node as
// out of it. Like the undirected test it looks at the degrees only.
template <class Beobachter>
bool ExistiertEulerkreis(const TGraph& G, Beobachter& B)
{
    bool gerade = true;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        if (G.Gerichtet) {
            std::int32_t ein = 0, aus = 0;
            Pfeilgrade(G, i, ein, aus);
            B.Pfeilgrade(i, ein, aus);
            B.Grad(i, ein + aus);
            gerade = gerade && ein == aus;
            continue;
        }
        const std::int32_t grad = Grad(G, i);
        B.Grad(i, grad);
        if (grad % 2 != 0)
            gerade = false;
    }
    return gerade;
}

template <class Beobachter>
void FindeEulerkreis(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    rtl::OneBasedArray<bool, MaxKanten> benutzt;
    benutzt.Fill(false);
    Liste.Anzahl = 0;
    char aktuell = G.Knoten[1];
    const std::int32_t kanten = GenutzteKanten(G);
    std::int32_t frei = kanten;
    // Rotations since the last step; after Anzahl of them the list and the
    // current node are back where they were, so no step can follow.
    std::int32_t drehungen = 0;

    while (frei > 0) {
        // Along the arcs only those that leave the current node; the same
        // rule among them.
        std::int32_t gewaehlt = 0;
        for (std::int32_t k = 1; k <= kanten; ++k) {
            if (!benutzt[k] && (G.Gerichtet ? G.Kanten[k].Von == aktuell : Beruehrt(G.Kanten[k], aktuell)))
                gewaehlt = k;
        }

        if (gewaehlt != 0) {
            const TKante& kante = G.Kanten[gewaehlt];
            const char naechster = G.Gerichtet || aktuell != kante.Nach ? kante.Nach : kante.Von;
            ++Liste.Anzahl;
            Liste.Kanten[Liste.Anzahl].Von = aktuell;
            Liste.Kanten[Liste.Anzahl].Nach = naechster;
            benutzt[gewaehlt] = true;
            --frei;
            B.Schritt(gewaehlt, aktuell, naechster);
            aktuell = naechster;
            drehungen = 0;
            continue;
        }

        // Stuck: either no step was ever possible from the first node, or a
        // full turn of rotations found no node with a free edge.
        const std::int32_t n = Liste.Anzahl;
        if (n == 0 || drehungen == n) {
            B.Festgefahren();
            return;
        }

        // An edge is still free, so n + 1 <= kanten: the scratch entry
        // lies within the list.
        Liste.Kanten[n + 1] = Liste.Kanten[1];
        for (std::int32_t i = 1; i <= n; ++i)
            Liste.Kanten[i] = Liste.Kanten[i + 1];
        aktuell = Liste.Kanten[n].Nach;
        ++drehungen;
        B.Drehung();
    }
}

} // namespace beobachtet
