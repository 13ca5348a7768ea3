#pragma once

#include "graph/befehle/Ergebnis.h"

#include <cstdint>
#include <string>

// The topological sorting: the nodes in Kahn's order, each with its place;
// or, with a cycle, that there is none, the cycle's arcs in the list and
// the places of the nodes ordered before the queue ran empty. On a graph
// without arcs a sentence that the sorting is for directed graphs.
void ErgebnisTopologisch(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenTopologisch(const TGraph& G, const TErgebnis& E);

// The strong components by Kosaraju, numbered and named by their first
// node, each its colour; on a graph without arcs they are the parts, as
// „Zusammenhangskomponenten“ gives them.
void ErgebnisStark(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenStark(const TGraph& G, const TErgebnis& E);
