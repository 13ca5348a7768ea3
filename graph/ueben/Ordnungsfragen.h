#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The sorting: which node the queue gives next, and how many arcs lead into
// a node once one of them is taken away. The strong components:
// which node the first search finishes next, and at which node the second
// starts the next component.
void FragenTopologisch(const TAblauf& A, std::vector<TFrage>& fragen);
void FragenStark(const TAblauf& A, std::vector<TFrage>& fragen);

// Why the answer is not the step's, in the algorithm's terms.
std::string HinweisSortierknoten(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
std::string HinweisKomponente(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
std::string HinweisEingrad(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
