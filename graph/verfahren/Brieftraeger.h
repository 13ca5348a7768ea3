#pragma once

#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"

#include <cstdint>
#include <string>
#include <vector>

// The postman's round (Chinese postman): the shortest closed walk over every
// edge line. Edges and degrees are the Euler commands' (every line is an
// edge, a loop counts twice); the odd nodes are paired so that the shortest
// paths between partners, by Dijkstra's rule, weigh least; those paths are
// walked twice, and the program's Euler construction walks the enlarged graph.

struct TBrieftraegerbeobachter {
    // Node i has the odd degree grad.
    void Ungerade(std::int32_t, std::int32_t) {}
    // The shortest path between the odd nodes a and b weighs abstand.
    void Abstand(std::int32_t, std::int32_t, std::int64_t) {}
    // Pairing nummer (from 1) is complete in Partner; kosten is its weight,
    // beste when it is lighter than every one before.
    void Paarung(std::int32_t, std::int64_t, bool) {}
    // Line k of the graph is walked a second time.
    void Doppelt(std::int32_t) {}
};

enum class TBrieflage : std::uint8_t {
    // A closed walk over every line.
    Gefunden,
    // No edge line: nothing to walk.
    KeineKante,
    // Kante has a negative weight, or one too heavy for shortest paths.
    Negativ,
    Zuschwer,
    // Kante names a name that no node has.
    Fremd,
    // Kante cannot be reached from the others.
    Getrennt,
    // The doubled lines leave no room in the edge table.
    Zuviele,
};

using TPartner = rtl::OneBasedArray<std::int32_t, MaxKnoten>;
using TKnotenabstaende = rtl::OneBasedArray<rtl::OneBasedArray<std::int64_t, MaxKnoten>, MaxKnoten>;

struct TBrieftraegerzustand {
    TBrieflage Lage = TBrieflage::KeineKante;
    // The line a refusal names; 0 for none.
    std::int32_t Kante = 0;
    // The odd nodes in the order of the node list; each node's degree.
    std::int32_t UngeradeAnzahl = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Ungerade{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Grad{};
    // Between odd nodes, by node number: the shortest path's weight, and for
    // each start its Dijkstra predecessors.
    TKnotenabstaende Abstand{};
    rtl::OneBasedArray<rtl::OneBasedArray<std::int32_t, MaxKnoten>, MaxKnoten> Vorgaenger{};
    // The pairing being built, and the lightest complete one: each odd
    // node's partner, 0 for the others.
    TPartner Partner{};
    TPartner Beste{};
    std::int32_t Paarungen = 0;
    std::int64_t BesteKosten = 0;
    // The graph with the doubled lines appended, and for each of its lines
    // the line of G it copies.
    TGraph Erweitert;
    rtl::OneBasedArray<std::int32_t, MaxKanten> Herkunft{};
    // The walk: by names, and each entry as the line of G with its ends.
    TKantenliste Liste;
    rtl::OneBasedArray<TErgebniskante, MaxKanten> Kanten{};
    // The weight of the lines once, and of the walk.
    std::int64_t Kantengewicht = 0;
    std::int64_t Laenge = 0;
};

// The checks before the walk: no edge, a weight the shortest paths cannot
// take, a name without a node, lines that do not hang together. Sets Lage,
// Kante, the degrees and the odd nodes; true when the walk can be built.
bool BrieftraegerMoeglich(const TGraph& G, TBrieftraegerzustand& Z);

// The shortest paths between the odd nodes, by the program's Dijkstra;
// false, with Lage Zuschwer, where a path weighs so much that Dijkstra
// counts its end as not reached.
bool Ungeradeabstaende(const TGraph& G, TBrieftraegerzustand& Z);

// The lines of the shortest path from a to b (odd nodes of Z), from a on;
// their number.
std::int32_t Wegkanten(const TGraph& G, const TBrieftraegerzustand& Z, std::int32_t a, std::int32_t b,
                       rtl::OneBasedArray<std::int32_t, MaxKanten>& kanten);

// The enlarged graph and the Euler walk over it, once Beste is set.
void Brieftraegerweg(const TGraph& G, TBrieftraegerzustand& Z);

namespace beobachtet {

template <class Beobachter>
void Paare(TBrieftraegerzustand& Z, Beobachter& B, std::int64_t kosten)
{
    std::int32_t erster = 0;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl && erster == 0; ++i)
        if (Z.Partner[Z.Ungerade[i]] == 0)
            erster = Z.Ungerade[i];
    if (erster == 0) {
        const bool beste = Z.Paarungen == 0 || kosten < Z.BesteKosten;
        ++Z.Paarungen;
        if (beste) {
            Z.BesteKosten = kosten;
            Z.Beste = Z.Partner;
        }
        B.Paarung(Z.Paarungen, kosten, beste);
        return;
    }
    // The first unpaired node with each later one in turn, so that of
    // equal pairings the first in this order stays.
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t b = Z.Ungerade[i];
        if (b == erster || Z.Partner[b] != 0 || b < erster)
            continue;
        Z.Partner[erster] = b;
        Z.Partner[b] = erster;
        Paare(Z, B, kosten + Z.Abstand[erster][b]);
        Z.Partner[erster] = Z.Partner[b] = 0;
    }
}

template <class Beobachter>
void Brieftraeger(const TGraph& G, TBrieftraegerzustand& Z, Beobachter& B)
{
    Z = TBrieftraegerzustand{};
    if (!BrieftraegerMoeglich(G, Z))
        return;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i)
        B.Ungerade(Z.Ungerade[i], Z.Grad[Z.Ungerade[i]]);
    if (!Ungeradeabstaende(G, Z))
        return;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i)
        for (std::int32_t j = i + 1; j <= Z.UngeradeAnzahl; ++j)
            B.Abstand(Z.Ungerade[i], Z.Ungerade[j], Z.Abstand[Z.Ungerade[i]][Z.Ungerade[j]]);
    if (Z.UngeradeAnzahl > 0)
        Paare(Z, B, 0);
    Brieftraegerweg(G, Z);
    if (Z.Lage != TBrieflage::Gefunden)
        return;
    for (std::int32_t k = GenutzteKanten(G) + 1; k <= Z.Erweitert.KantenAnzahl; ++k)
        B.Doppelt(Z.Herkunft[k]);
}

} // namespace beobachtet

// UTF-8: why there is no walk, for the box and the step run.
std::string KeinBriefweg(const TGraph& G, const TBrieftraegerzustand& Z);

// "B–D" and "B–C–D": a pairing's pair, a shortest path by its nodes.
std::string Paarwort(const TGraph& G, std::int32_t a, std::int32_t b);
std::string Wegwort(const TGraph& G, const TBrieftraegerzustand& Z, std::int32_t a, std::int32_t b);
// "B–D + E–F", the pairs of Z.Partner (or Z.Beste) in the order of the odd nodes.
std::string Paarungswort(const TGraph& G, const TBrieftraegerzustand& Z, const TPartner& partner);

// Every pairing of the odd nodes in the order they are tried, with its cost;
// Z is the whole run's state.
struct TPaarung {
    TPartner Partner;
    std::int64_t Kosten = 0;
};
std::vector<TPaarung> AllePaarungen(const TGraph& G, TBrieftraegerzustand& Z);
