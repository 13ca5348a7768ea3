#pragma once

#include "graph/modell/U_Graph.h"

// Runs G through every algorithm and holds each to the properties that are
// true of any graph, also one filled beyond its capacity or with negative
// counts, which the operations read as filled up to the capacity or empty.
void CheckEveryAlgorithm(const TGraph& G);

// A graph that saves must open again as the same graph; a save may refuse
// only a count beyond the capacity or a byte that a line cannot carry.
void CheckSavedGraphOpensAgain(const TGraph& G);
