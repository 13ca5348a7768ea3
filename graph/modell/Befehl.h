#pragma once

#include <cstddef>

// The commands that run an algorithm on the graph, by name (Befehle.def).
// What each one is, is one row of the table in graph/befehle/Befehle.h, in
// this order.
enum class TBefehl {
#define GRAPHEN_BEFEHL(name) name,
#include "graph/modell/Befehle.def"
#undef GRAPHEN_BEFEHL
};

// How many there are: every table of commands has so many rows.
inline constexpr std::size_t BefehlAnzahl = 0
#define GRAPHEN_BEFEHL(name) +1
#include "graph/modell/Befehle.def"
#undef GRAPHEN_BEFEHL
    ;
