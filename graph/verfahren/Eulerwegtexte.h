#pragma once

#include "graph/verfahren/Eulerweg.h"
#include "graph/modell/U_Graph.h"

#include <string>

// The texts of "Finde Eulerweg".

// ANSI, the box's text: the pairs, each followed by "-", when L says that a
// path exists; else KeinEulerweg.
std::string EulerwegText(const TEulerweglage& L, const TKantenliste& Liste);

// UTF-8, below it: why there is no path, or where the one shown runs.
std::string EulerwegFakten(const TEulerweglage& L);

// UTF-8, for "Prüfe Existenz": that an Euler path joins the two nodes of odd
// degree; empty unless such an open path exists.
std::string EulerwegSatz(const TGraph& G);
