#pragma once

#include "graph/befehle/Ergebnis.h"

#include <string>

// The facts behind a command's result, for the lines below its text: the
// numbers the command computed, and why there is no circuit where there is
// none. Each fact is taken by the rules the command itself follows: what
// counts as an edge, how a loop counts, which parts hang together.
// German sentences in UTF-8, one per line; empty when there are none.
// One function for each command's facts; the command table names them.
std::string FaktenExistenz(const TGraph& G, const TErgebnis& E);
std::string FaktenEulerkreis(const TGraph& G, const TErgebnis& E);
std::string FaktenEulerweg(const TGraph& G, const TErgebnis& E);
// The three traversals.
std::string FaktenTraversierung(const TGraph& G, const TErgebnis& E);
std::string FaktenHamilton(const TGraph& G, const TErgebnis& E);
std::string FaktenTSP(const TGraph& G, const TErgebnis& E);
std::string FaktenDijkstra(const TGraph& G, const TErgebnis& E);
// Kruskal and Prim.
std::string FaktenSpannbaum(const TGraph& G, const TErgebnis& E);
// The parts; the test of two sides.
std::string FaktenKomponenten(const TGraph& G, const TErgebnis& E);
std::string FaktenBipartit(const TGraph& G, const TErgebnis& E);
