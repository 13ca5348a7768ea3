#pragma once

#include "graph/U_Graph.h"

#include <string>

// The text of "Finde Eulerkreis" for the list that FindeEulerkreis filled.
std::string EulerkreisText(const TGraph& G, const TKantenliste& Liste);
