#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/modell/U_Graph.h"

#include <string>
#include <string_view>

// The graph in Graphviz's language DOT, UTF-8: a "graph" with one node
// statement per drawn node, its place as pos="x,y!" in points so that
// `neato -n` draws it where the drawing does, and one "--" statement per
// drawn line with the weight as its label. The result shows as colours and
// pen widths, its order as xlabel; placeholders, duplicates and copies carry
// the marks of Austauschgraph.h, and a comment says what they are. Z is the
// drawing of G (ZeichnungAus).
std::string Dotdatei(const TGraph& G, const TZeichnung& Z);

// Points of pos per unit of the drawing: the square is 500 points wide.
inline constexpr double DotPunkte = 0.5;

// Reads DOT as Graphviz reads it: comments, quoted strings with their
// escapes and "+", HTML strings, ports, attribute defaults, "strict".
// Weights from label, else from weight; places from pos. Refuses, with a
// German message that says why and where, a directed graph (digraph or
// "->"), subgraphs and { } groups, more than one graph, and whatever DOT's
// grammar does not allow; never reads beyond its bytes, never recurses.
TFremdgraph LiesDot(std::string_view bytes);
