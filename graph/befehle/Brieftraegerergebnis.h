#pragma once

#include "graph/befehle/Ergebnis.h"
#include "graph/verfahren/Brieftraeger.h"

#include <cstdint>
#include <string>

// The postman's round: the walk with its length, or why there is none; the
// facts name the odd nodes, the paths between them, the pairing and the
// lines walked twice.

void ErgebnisBrieftraeger(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenBrieftraeger(const TGraph& G, const TErgebnis& E);
