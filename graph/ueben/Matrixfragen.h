#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <string>
#include <vector>

// Warshall's and Floyd's questions: for each pass that changes a cell, the
// column of the matrix with the most changes, as it stands after the pass,
// typed into the cells of the panel's matrix.
void FragenMatrix(const TAblauf& A, std::vector<TFrage>& fragen);

// The value of cell (i, F.Spalte) before the pass, what a cell left out keeps.
std::int64_t Matrixvorher(const TFrage& F, std::int32_t i);

std::string HinweisMatrix(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
