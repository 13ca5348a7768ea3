#pragma once

#include "graph/befehle/Ergebnis.h"
#include "graph/verfahren/Heuristik.h"

#include <cstdint>
#include <optional>
#include <string>

// The round-trip heuristics' results and facts: the tour a greedy rule
// builds, or where it gets stuck, and beside it the shortest round trip
// (Held and Karp), so that the facts say how far the rule is off.

void ErgebnisNaechsterNachbar(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenNaechsterNachbar(const TGraph& G, const TErgebnis& E);
void ErgebnisEinfuegen(const TGraph& G, std::int32_t Start, TErgebnis& E);
std::string FaktenEinfuegen(const TGraph& G, const TErgebnis& E);


// "Die kürzeste Rundreise ist 31 lang; der nächste Nachbar liegt 6 darüber
// (19 %)." for a heuristic's tour of the given length, or where it has none,
// whether a round trip exists at all. wer names the rule ("der nächste
// Nachbar"). UTF-8.
std::string Vergleich(const TGraph& G, const char* wer, std::optional<std::int64_t> laenge);
