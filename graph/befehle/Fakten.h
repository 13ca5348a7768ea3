#pragma once

#include "graph/befehle/Ergebnis.h"

#include <string>

// The facts behind a command's result, for the lines below its text: the
// numbers the command computed, and why there is no circuit where there is
// none. Each fact is taken by the rules the command itself follows: what
// counts as an edge, how a loop counts, which parts hang together.
// German sentences in UTF-8, one per line; empty when there are none.
std::string FaktenText(const TGraph& G, const TErgebnis& E);
