#pragma once

#include "graph/befehle/Ergebnis.h"

#include <cstdint>
#include <string>

// The greedy colourings' results, each node with its colour number in the
// style of the traversals' lists, "A1, B2, C1, ", and the count below it.
void ErgebnisGreedy(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisWelshPowell(const TGraph& G, std::int32_t Start, TErgebnis& E);

// Their facts: the fewest colours possible beside the ones used, with why
// fewer cannot do (a clique, an odd cycle, or the exact search's count).
std::string FaktenFaerbung(const TGraph& G, const TErgebnis& E);
