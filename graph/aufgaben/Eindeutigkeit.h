#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

// When a task's answer is one answer: the command's run on the graph must
// not hang on a rule of ties that a pupil cannot know, and the question must
// have the answer it asks for. Each rule reads the command's own run, its
// observed algorithm or its result, never a second copy of it:
//
// - Dijkstra: every node is reached from the start; no pass finds two
//   unfinished nodes at the same least distance (the pass table would depend
//   on their numbers), and no offer equals the distance it is made to (the
//   predecessor would depend on the order of the offers).
// - The traversals: every node is reached from A; the neighbours' order is
//   the names', which the question states.
// - Prüfe Existenz: the edges hang together, so that the degrees alone
//   answer the question; no loop, which the test counts once and a textbook
//   twice.
// - Eulerkreis, Eulerweg: the graph has one, as the construction finds.
// - Hamilton: exactly one circuit through all nodes (Held and Karp count
//   each in both directions, along arcs a circuit and its reverse are two).
// - TSP: a round trip exists, and leaving out any edge of the shortest one
//   makes every round trip longer, so no other is as short.
// - Kruskal: the graph hangs together, and each edge that Kruskal looks at
//   weighs what no other edge weighs, so the order of the table is the
//   weights' alone (and with it the tree).
// - Prim: the graph hangs together, it has one minimum spanning tree, and no
//   step finds two nodes outside at the same least distance to the tree.
// - Bipartit?: the graph hangs together, so that node 1's side decides every
//   other's; any odd cycle answers no, and the key names the search's.
// - Zusammenhangskomponenten: the names tell the nodes apart; the order of
//   the parts is the question's.
// - Topologische Sortierung, Starke Zusammenhangskomponenten: the graph has
//   arcs and the names tell the nodes apart; the question names the rule of
//   ties (alphabetical) and the order of the components (by first node).
// - Färben (Greedy): no loop; the node list's order makes one answer.
// - Färben (Welsh-Powell): no loop, and where nodes share a degree, every
//   order of each such group gives the same colours, so that the tie rule
//   decides nothing.
// - Chromatische Zahl: no loop; the number is one answer, and the key says
//   that any colouring with as many colours is as right as its own.

// Why the task of befehl on G from start (a node number) is not a task with
// one answer, in German (UTF-8); empty when it is one. On a directed graph
// each rule reads the graph as its command does, and a command for
// undirected graphs only says that it is one.
std::string Einwand(TBefehl befehl, const TGraph& G, std::int32_t start);

