#pragma once

#include "graph/befehle/Ergebnis.h"

#include <cstdint>
#include <string>

// Warshall's and Floyd's results: the whole matrix as text in the box, a row
// per start and a column per end. Floyd on a cycle of negative weight names
// the cycle instead of distances, which would then mean nothing.
void ErgebnisFloyd(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisWarshall(const TGraph& G, std::int32_t Start, TErgebnis& E);

// Floyd: the paths from node 1 by the next matrix, and which edges count;
// Warshall: the nodes that reach themselves, and which edges count.
std::string FaktenFloyd(const TGraph& G, const TErgebnis& E);
std::string FaktenWarshall(const TGraph& G, const TErgebnis& E);
