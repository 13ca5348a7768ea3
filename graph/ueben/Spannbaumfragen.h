#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// Kruskal: for each edge of the sorted table, taken or left out (the step
// shown then names the circle it would close). Prim: the edge by which the
// next node joins the tree, then the distances to the tree that its edges
// change.
void FragenKruskal(const TAblauf& A, std::vector<TFrage>& fragen);
void FragenPrim(const TAblauf& A, std::vector<TFrage>& fragen);

std::string HinweisPrim(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
