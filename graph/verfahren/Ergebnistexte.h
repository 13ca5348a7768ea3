#pragma once

#include "graph/modell/U_Graph.h"

#include <string>
#include <string_view>

// The texts that the commands form from their results, in the ANSI code page.

// Each entry's Von and Nach, then the separator; the separator after the
// last pair stays. An empty list gives an empty text.
std::string PaarText(const TKantenliste& liste, std::string_view trenner);

// One line per node: its name, ":" and its neighbours in column order with
// their weights, as "A: B (1), C (2)"; a loop shows as the node itself.
std::string AdjazenzlisteText(const TGraph& G, const TAdjazenzmatrix& M);
