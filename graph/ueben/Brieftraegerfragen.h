#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The postman: which pairing of the odd nodes is the cheapest, a choice
// among a few, when there are more pairings than one.
void FragenBrieftraeger(const TAblauf& A, std::vector<TFrage>& fragen);

std::string HinweisPaarung(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
