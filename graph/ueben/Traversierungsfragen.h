#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The traversals: which node is visited next; for the stack and the queue
// also which node is taken off. The first node, named by the start, is not
// asked.
void FragenTraversierung(const TAblauf& A, std::vector<TFrage>& fragen);

// Why the answer is not the step's, in the search's terms.
std::string HinweisTraversierung(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
