#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// The colourings: for each node in its turn, the colour it takes, typed into
// its row's cell "Farbe".
void FragenFaerbung(const TAblauf& A, std::vector<TFrage>& fragen);

std::string HinweisFarbe(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
