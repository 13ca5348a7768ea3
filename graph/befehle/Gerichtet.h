#pragma once

#include "graph/modell/U_Graph.h"

#include <string>

// What a command makes of a directed graph; its row in the command table says.
enum class TPfeile {
    // Reads every arc as an edge both ways, and says so below its result.
    AlsUngerichtet,
    // Follows the arcs.
    Folgt,
    // Is made for undirected graphs only: says so and gives no result.
    NurUngerichtet,
};

// The graph as a command with that rule reads it: a directed graph's arcs
// become edges where the command does not follow them.
TGraph WieGelesen(TPfeile pfeile, const TGraph& G);

// German sentences in UTF-8 for the lines below a command's result on a
// directed graph.
// "Der Graph ist gerichtet; „Tiefensuche“ liest jeden Pfeil hier als Kante in beide Richtungen."
std::string LiestAlsUngerichtet(const char* befehlsname);
// The whole text of a command that is for undirected graphs only.
std::string NurFuerUngerichtete(const char* befehlsname);

// In- and out-degrees, sources and sinks, and whether the arcs hang together
// strongly, weakly or not at all. An arc counts when both its names are
// nodes of the list (the first node of a name twice), a loop once out and
// once in; parallel arcs each count.
std::string FaktenGerichtet(const TGraph& G);

// The arcs as FaktenGerichtet counts them, for tests and pictures: whether
// every node reaches every other along the arcs, and along arcs and their
// reverse.
bool StarkZusammenhaengend(const TGraph& G);
bool SchwachZusammenhaengend(const TGraph& G);
