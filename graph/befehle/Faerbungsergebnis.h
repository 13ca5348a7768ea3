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

// The chromatic number by the exact search, with a colouring that reaches
// it; its facts give the witness why fewer cannot do and what the greedy
// orders need.
struct TChromatisch;

// Why fewer colours than C's number cannot do, in one German sentence:
// a clique, an odd cycle, or the exact search's count; empty for none.
std::string Untergrenze(const TGraph& G, const TChromatisch& C);

void ErgebnisChromatisch(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenChromatisch(const TGraph& G, const TErgebnis& E);
