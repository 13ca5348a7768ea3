#pragma once

#include "graph/U_Graph.h"

// TGraph::Dijkstra(Start, Liste) fills Liste with one entry per node other
// than the start, in the order of the node list: the node's name and the
// name of its predecessor on a shortest path from the start. Weights are
// added as the matrix holds them and summed without overflow, so weights
// outside 0 to Unendlich give what exact arithmetic gives. A node at
// distance Unendlich or more counts as not reached.
//
// A start number outside 1 to GenutzteKnoten leaves Liste empty; the command
// refuses such a number first with PruefeStartknoten.

// Stands as the predecessor of a node that the start does not reach.
inline constexpr char KeinVorgaenger = '?';

// Refuses a start number outside 1 to GenutzteKnoten with a message that names
// the number and the valid range.
void PruefeStartknoten(const TGraph& G, std::int32_t Start);
