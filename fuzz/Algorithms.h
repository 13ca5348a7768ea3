#pragma once

#include "graph/modell/U_Graph.h"

#include <cstddef>
#include <cstdint>

// Runs G through every algorithm and holds each to the properties that are
// true of any graph, also one filled beyond its capacity or with negative
// counts, which the operations read as filled up to the capacity or empty.
// The commands as the window runs them and their step runs cost the most:
// auswahl picks which of them an input takes, so that each input stays cheap
// and the inputs together take all.
void CheckEveryAlgorithm(const TGraph& G, std::uint64_t auswahl);

// The same bytes give the same choice.
std::uint64_t Auswahl(const std::uint8_t* data, std::size_t size);

// A graph that saves must open again as the same graph; a save may refuse
// only a count beyond the capacity or a byte that a line cannot carry.
void CheckSavedGraphOpensAgain(const TGraph& G);
