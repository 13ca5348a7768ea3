#pragma once

#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <span>
#include <string>

// The box's texts (ANSI) of the topological sorting and the strong
// components.

inline constexpr const char* KeineSortierung = "Es gibt keine topologische Sortierung";

// The order as its nodes, "A, C, B, D"; KeineSortierung when sortiert is
// false; a sentence for a graph without nodes.
std::string TopologischText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& reihenfolge,
                            bool sortiert);

// The whole text of the sorting on a graph without arcs, UTF-8.
std::string NurFuerGerichtete(const char* befehlsname);

// The components as sets, by their first node ("{A, B} {C} {D, E}"),
// teil[i] numbering them that way; that the graph is strongly connected
// when there is one. On a graph without arcs the parts' text.
std::string StarkText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil, std::int32_t teile);

// A closed walk by node numbers, its first node again at the end, UTF-8:
// "B → C → D → B".
std::string Kreisfolge(const TGraph& G, std::span<const std::int32_t> knoten);
