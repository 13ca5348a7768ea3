#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildgeometrie.h"
#include "graph/modell/Listenbearbeitung.h"
#include "rtl/Zufall.h"

#include <cstdint>
#include <utility>
#include <vector>

// The graphs of the exercises are drawn as a teacher draws them on paper:
// nodes spread over the picture, straight edges that cross none and pass no
// other node, so that the picture reads at a glance. All of it is whole
// numbers and rtl::TZufall, so a seed gives the same graph everywhere.

// The size of a task's graph.
struct TGroesse {
    std::int32_t Knoten = 5;
    std::int32_t KantenVon = 6;
    std::int32_t KantenBis = 7;
    std::int32_t GewichtVon = 1;
    std::int32_t GewichtBis = 9;

    friend bool operator==(const TGroesse&, const TGroesse&) = default;
};

// Nodes 0 to n - 1, named A, B, ... from left to right, at whole-number
// points of the picture; and every edge between two of them that may be
// drawn: no edge crosses a shorter one, passes close by a third node or runs
// close along another edge at the same node. Pairs (a, b) with a < b.
struct TGeruest {
    std::int32_t Knoten = 0;
    std::vector<TPunkt> Orte;
    std::vector<std::pair<std::int32_t, std::int32_t>> Moeglich;
};

using TKantenwahl = std::vector<std::pair<std::int32_t, std::int32_t>>;

// n nodes (2 to MaxKnoten), each the best of several draws, the one farthest
// from those placed before.
TGeruest Geruest(rtl::TZufall& zufall, std::int32_t n);

// m edges of the frame that join every node: a random tree and more edges;
// empty when the frame has too few.
TKantenwahl Zusammenhaengend(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m);

// m edges of the frame at random, which need not join every node; empty
// when the frame has too few.
TKantenwahl Zerfallend(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m);

// m edges of the frame with a circuit through every node among them; empty
// when the frame has no such circuit or too few edges.
TKantenwahl MitRundreise(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t m);

// Edges of the frame that join every node, each node's degree even, from
// von to bis of them; empty when this draw has fewer or more. The frame's
// circuits, a random choice of them taken together edge by edge, give
// such graphs at once where drawn edges would seldom have even degrees.
TKantenwahl MitGeradenGraden(rtl::TZufall& zufall, const TGeruest& geruest, std::int32_t von, std::int32_t bis);

// The edges as arcs, each pair (from, to): along a random order of the n
// nodes, which leaves no cycle, or each its own way at random.
TKantenwahl Ausgerichtet(rtl::TZufall& zufall, TKantenwahl kanten, std::int32_t n, bool azyklisch);

// The chosen edges as the two lists, in the order of their pairs, each with a
// weight drawn from von to bis; the places as the frame has them.
TListen Listen(rtl::TZufall& zufall, const TGeruest& geruest, TKantenwahl kanten, std::int32_t von, std::int32_t bis);
TAnordnung Orte(const TGeruest& geruest);
