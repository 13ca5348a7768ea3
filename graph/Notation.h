#pragma once

#include "graph/U_Graph.h"

#include <string>
#include <string_view>

// The text form of one node or one edge per line, shared by the edit lists
// and the graph file. Lines are ANSI bytes without their line end.

// The name is the line's first character; the rest is ignored. The line
// must not be empty.
char LiesKnotenzeile(std::string_view zeile);

// "AB,1": Von, Nach, a separator that is not examined, and from the fourth
// character a weight text of at most ten characters. Raises EConvertError
// when the weight text is no integer, so a line shorter than four
// characters fails with an empty weight text.
TKante LiesKantenzeile(std::string_view zeile);

std::string Knotenzeile(char name);
// Von, Nach, "," and the weight in decimal.
std::string Kantenzeile(const TKante& kante);
