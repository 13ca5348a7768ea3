#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The parts: which node starts the next part (the first, node 1, is not
// asked) and which node joins the part next. The two sides: which side
// each node reached comes on.
void FragenKomponenten(const TAblauf& A, std::vector<TFrage>& fragen);
void FragenBipartit(const TAblauf& A, std::vector<TFrage>& fragen);

// Why the node named is not the step's, in the search's terms.
std::string HinweisTeil(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
