#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The round-trip heuristics: the node the tour takes next, at every step
// that adds one.
void FragenNaechsterNachbar(const TAblauf& A, std::vector<TFrage>& fragen);

std::string HinweisNaechster(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);

// Farthest insertion: the node inserted next, at every step that inserts one.
void FragenEinfuegen(const TAblauf& A, std::vector<TFrage>& fragen);
std::string HinweisEinfuegen(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
