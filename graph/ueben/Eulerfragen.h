#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <cstdint>
#include <string>
#include <vector>

// Euler circuit and path: which edge the walk takes next.
void FragenEuler(const TAblauf& A, std::vector<TFrage>& fragen);

// The edge of the table the answer names: the clicked one, or of the edges
// between the typed names the one the step takes, else a free one at the
// current node, else a free one, else any; 0 when none joins them.
std::int32_t GenannteKante(const TGraph& G, const TFrage& F, const TAntwort& a);

std::string HinweisEuler(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
