#pragma once

#include "graph/modell/U_Graph.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text form of one node or one edge per line, shared by the edit lists
// and the graph file. Lines are ANSI bytes without their line end.

// The graph file's line between its nodes and its edges, and before the
// places of its nodes.
inline constexpr const char* Trennzeile = "---------------------";

// The name is the line's first character; the rest is ignored. The line
// must not be empty.
char LiesKnotenzeile(std::string_view zeile);

// "AB,1": Von, Nach, a separator that is not examined, and from the fourth
// character a weight text of at most ten characters. Raises EConvertError
// when the weight text is no integer, so a line shorter than four
// characters fails with an empty weight text.
TKante LiesKantenzeile(std::string_view zeile);

// The characters of an edge line that hold its weight: from the fourth, at
// most GewichtLaenge of them; empty when the line is shorter.
std::string_view Gewichtstext(std::string_view zeile);
inline constexpr std::size_t GewichtAb = 3; // zero-based: the fourth character
inline constexpr std::size_t GewichtLaenge = 10;
// Of an edge line, the characters after the weight field are not read.
inline constexpr std::size_t KantenzeileGenutzt = GewichtAb + GewichtLaenge;

// The refusal of a weight text too long for that field, quoted as `zitat`,
// the weight of `wessen` (empty or beginning with a blank); none when it fits.
// Typed weights and read ones obey the one rule.
std::optional<std::string> GewichtZuLang(std::string_view text, const std::string& zitat, const std::string& wessen = {});

std::string Knotenzeile(char name);
// Von, Nach, "," and the weight in decimal.
std::string Kantenzeile(const TKante& kante);
