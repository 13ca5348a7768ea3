#pragma once

#include "graph/verfahren/Eulerkreis.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// An Euler path is a walk that uses every edge of the table exactly once,
// open or closed. Like the circuit it goes by names: every listed edge
// counts, also one between names that no node line has, and every name at an
// edge's end is a place of the walk. A node without edges is no obstacle; the
// walk need not come there.
//
// A place's degree is the number of edge ends there: a loop adds 2, as both
// its ends lie at its node, so loops never decide whether a path exists.
// (The circuit's degree test counts a loop once; taken over, that would deny
// a path to the single loop AA, which "Finde Eulerkreis" walks.)
//
// A path exists when all edges hang together and no place or exactly two
// places have an odd degree. With two, it runs from the one of the lower
// number to the other. With none, it is closed: the circuit of "Finde
// Eulerkreis" when node 1 has an edge, else one from the first place that has.
//
// In a directed graph a path follows the arcs. It exists when all arcs hang
// together, taken without their direction, and every place has as many arcs
// in as out (a closed path), or exactly one has one more out (the start) and
// one has one more in (the end), all others balanced. A loop is one arc out
// and one in.
//
// The places are numbered: the names of the node list first, in its order (a
// name listed twice at its first line), then the names that no node line
// has, in the order the edge table first names them.

inline constexpr const char* KeinEulerweg = "Es gibt keinen Eulerweg!";

inline constexpr std::int32_t MaxOrte = MaxKnoten + 2 * MaxKanten;

using TFreieKanten = rtl::OneBasedArray<bool, MaxKanten>;

// What the edge table says about an Euler path before a step is taken.
struct TEulerweglage {
    // The graph's counts, a count outside the arrays taken at the nearest bound.
    std::int32_t Knoten = 0;
    std::int32_t Kanten = 0;

    // The places: name and degree of each; places 1 to Gelistet are names of
    // the node list.
    std::int32_t Orte = 0;
    std::int32_t Gelistet = 0;
    rtl::OneBasedArray<char, MaxOrte> Name{};
    rtl::OneBasedArray<std::int32_t, MaxOrte> Grad{};
    // Each edge's ends as places.
    rtl::OneBasedArray<std::int32_t, MaxKanten> Von{};
    rtl::OneBasedArray<std::int32_t, MaxKanten> Nach{};

    // Directed: arcs into and out of each place.
    bool Gerichtet = false;
    rtl::OneBasedArray<std::int32_t, MaxOrte> Ein{};
    rtl::OneBasedArray<std::int32_t, MaxOrte> Aus{};

    // How many places have an odd degree; directed, how many have more arcs
    // in than out or fewer.
    std::int32_t Ungerade = 0;
    // Directed with two such places: the one has exactly one arc more out,
    // the other one more in. Always so for an undirected graph.
    bool Gepaart = true;
    // Where a path would start and end: the two odd places (directed: the
    // one with more arcs out first), or twice the
    // start of a closed one (which "Finde Eulerkreis" may show turned). With
    // more odd places Anfang is the first of them. 0 when there is no edge.
    std::int32_t Anfang = 0;
    std::int32_t Ende = 0;
    // The first edge that cannot be reached from Anfang; 0 when all can.
    std::int32_t Abgetrennt = 0;

    // The degrees allow a path, whether or not the edges hang together.
    bool GradePassen() const { return Ungerade == 0 || (Ungerade == 2 && Gepaart); }
    bool Existiert() const { return GradePassen() && Abgetrennt == 0; }
    // The path is closed and place 1 is node 1 with an edge: the path is the
    // circuit that "Finde Eulerkreis" walks from there.
    bool IstKreisVomErsten() const { return Existiert() && Ungerade == 0 && Anfang == 1 && Knoten >= 1; }
};

TEulerweglage Eulerweglage(const TGraph& G);

// True when free edge k at place ort is the last link over the free edges
// between its two ends. Directed: when, with arc k taken, some other free arc
// no longer hangs together with k's end over the free arcs (their direction
// aside), so no walk from there could take it.
bool IstBruecke(const TEulerweglage& L, const TFreieKanten& frei, std::int32_t k, std::int32_t ort);

namespace beobachtet {

// Leaves Liste empty when there is no path. The open path is Fleury's walk:
// at each place it takes, of the free edges there, the lowest-numbered one
// that is no bridge of the free edges; a bridge only when nothing else is
// left there. Burning no bridge early keeps every free edge reachable, so the
// walk never strands one.
template <class Beobachter>
TEulerweglage FindeEulerweg(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    const TEulerweglage L = Eulerweglage(G);
    Liste.Anzahl = 0;
    if (!L.Existiert() || L.Kanten == 0)
        return L;

    if (L.IstKreisVomErsten()) {
        // The circuit's own construction, on counts within the arrays.
        TGraph H = G;
        H.KnotenAnzahl = L.Knoten;
        H.KantenAnzahl = L.Kanten;
        FindeEulerkreis(H, Liste, B);
        return L;
    }

    TFreieKanten frei;
    frei.Fill(false);
    for (std::int32_t k = 1; k <= L.Kanten; ++k)
        frei[k] = true;
    std::int32_t ort = L.Anfang;
    for (std::int32_t schritt = 1; schritt <= L.Kanten; ++schritt) {
        std::int32_t kandidaten = 0;
        // The free edges at ort; directed, the free arcs out of it.
        const auto freiHier = [&](std::int32_t k) {
            return frei[k] && (L.Von[k] == ort || (!L.Gerichtet && L.Nach[k] == ort));
        };
        for (std::int32_t k = 1; k <= L.Kanten; ++k) {
            if (freiHier(k))
                ++kandidaten;
        }
        std::int32_t gewaehlt = 0;
        std::int32_t bruecke = 0;
        for (std::int32_t k = 1; k <= L.Kanten && gewaehlt == 0; ++k) {
            if (!freiHier(k))
                continue;
            if (kandidaten > 1 && IstBruecke(L, frei, k, ort)) {
                if (bruecke == 0)
                    bruecke = k;
                B.Bruecke(k);
                continue;
            }
            gewaehlt = k;
        }
        if (gewaehlt == 0)
            gewaehlt = bruecke;
        if (gewaehlt == 0) {
            // Not when a path exists; ends the walk all the same.
            B.Festgefahren();
            return L;
        }

        // Directed, ort is the arc's start.
        const std::int32_t naechster = L.Von[gewaehlt] == ort ? L.Nach[gewaehlt] : L.Von[gewaehlt];
        ++Liste.Anzahl;
        Liste.Kanten[Liste.Anzahl].Von = L.Name[ort];
        Liste.Kanten[Liste.Anzahl].Nach = L.Name[naechster];
        frei[gewaehlt] = false;
        B.Schritt(gewaehlt, L.Name[ort], L.Name[naechster]);
        ort = naechster;
    }
    return L;
}

} // namespace beobachtet
