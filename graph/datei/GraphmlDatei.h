#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/modell/U_Graph.h"

#include <string>
#include <string_view>

// The graph as plain GraphML, UTF-8, undirected: one node per drawn node
// with the keys label, x and y (the drawing's units, y downwards), one edge
// per drawn line with weight and zeile (its edge line); the marks of
// Austauschgraph.h, the fill and start of nodes, the result's lines and
// order and the caption as keys of their own. No extension of yEd's: yEd and
// networkx read it as it is. Z is the drawing of G (ZeichnungAus).
std::string Graphmldatei(const TGraph& G, const TZeichnung& Z);

// Reads GraphML: its keys with their defaults, one graph, nodes and edges.
// Weights from a key named weight or gewicht, else label; places from x and
// y, else from the geometry yEd gives its nodes. XML as far as GraphML needs
// it: comments, CDATA, the five entities and character references, UTF-8
// (or ISO-8859-1 and Windows-1252, when the file says so). Refuses, with a
// German message that says why and where, a directed graph or edge, a graph
// within a node or an edge, hyperedges, more than one graph, an edge to a
// node the file does not have, and XML that is not well-formed; never reads
// beyond its bytes, never recurses, nests at most a few hundred deep.
TFremdgraph LiesGraphml(std::string_view bytes);
