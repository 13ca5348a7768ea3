#pragma once

#include "graph/U_Graph.h"

#include <string>
#include <vector>

// A graph as its two lists of lines, the node lines and the edge lines, in
// the ANSI code page and without line ends.
using Zeilen = std::vector<std::string>;

// A new graph from the two lists. Refuses lists longer than the graph can
// hold and empty lines, naming the list and the line; a weight that does
// not convert raises EConvertError.
TGraph GraphAusZeilen(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen);

Zeilen KnotenZeilen(const TGraph& G);
Zeilen KantenZeilen(const TGraph& G);

// The names of the two lists as the user sees them.
inline constexpr const char* ListeDerKnoten = "Liste der Knoten";
inline constexpr const char* ListeDerKanten = "Liste der Kanten";
