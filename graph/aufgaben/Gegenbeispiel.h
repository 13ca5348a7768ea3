#pragma once

#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/U_Graph.h"
#include "graph/modell/Zufallsgraph.h"

#include <cstdint>
#include <string>

// Counterexamples on demand: for a claim that pupils often believe, the
// smallest of a fixed number of seeded random graphs on which it fails,
// with a sentence saying what goes wrong there.

enum class TBehauptung : std::uint8_t {
    // The nearest neighbour finds the shortest round trip.
    NaechsterNachbar,
    // The greedy colouring needs only the chromatic number of colours.
    Greedyfarben,
    // Dijkstra is right with negative weights too.
    DijkstraNegativ,
    // The recursive depth-first search reaches every node by fewest edges.
    TiefensucheKuerzeste,
};

struct TBehauptungsart {
    TBehauptung Behauptung;
    // The claim as the menu says it, UTF-8.
    const char* Satz;
    // The weights of the graphs tried.
    std::int32_t GewichtVon;
    std::int32_t GewichtBis;
};

inline constexpr TBehauptungsart Behauptungen[] = {
    {TBehauptung::NaechsterNachbar, "Der nächste Nachbar findet die kürzeste Rundreise.", 1, 9},
    {TBehauptung::Greedyfarben, "Das gierige Färben braucht nur so viele Farben wie die chromatische Zahl.", 1, 1},
    {TBehauptung::DijkstraNegativ, "Dijkstra rechnet auch mit negativen Gewichten richtig.", -3, 9},
    {TBehauptung::TiefensucheKuerzeste, "Die Tiefensuche erreicht jeden Knoten über die wenigsten Kanten.", 1, 1},
};

// The drawing window's item, UTF-8.
inline constexpr const char* Gegenbeispielbefehl = "&Gegenbeispiel suchen";

// So many graphs are tried for each claim, whatever the machine.
inline constexpr std::int32_t Gegenbeispielversuche = 400;

struct TGegenbeispiel {
    bool Gefunden = false;
    TListen Listen;
    // UTF-8: what goes wrong on the graph ("Der nächste Nachbar: 23,
    // kürzeste Rundreise: 19."), or that none of the graphs tried refutes
    // the claim.
    std::string Satz;
};

// The settings of graph versuch (from 0) of the search for the claim.
TZufallsvorgabe Gegenbeispielvorgabe(TBehauptung behauptung, std::int32_t versuch);

// Whether the claim fails on G, and the sentence that says how; empty when
// it holds there.
std::string Widerlegung(TBehauptung behauptung, const TGraph& G);

// The smallest graph found that refutes the claim: fewest nodes, then
// edges, then total weight, then the first in the order of the search.
// The same on every machine.
TGegenbeispiel SucheGegenbeispiel(TBehauptung behauptung);
