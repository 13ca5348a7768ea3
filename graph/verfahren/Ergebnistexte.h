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

// The parts of the graph, numbered from 1 (teil[i] for node i): "Der Graph
// zerfällt in 2 Teile: {A, B, C} {D, E}", or that it hangs together.
std::string KomponentenText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil,
                            std::int32_t teile);

inline constexpr const char* NichtBipartit = "Nein, der Graph ist nicht bipartit.";

// The test of two sides: yes with the sides (seite[i] 1 or 2), or no.
std::string BipartitText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& seite, bool bipartit);
