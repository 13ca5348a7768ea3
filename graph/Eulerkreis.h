#pragma once

#include "graph/U_Graph.h"

#include <string>

// Shown by "Finde Eulerkreis" when the construction is stuck or ends with a
// list that is no circuit.
inline constexpr const char* KeinEulerkreis = "Vom ersten Knoten aus gibt es keinen Eulerkreis durch alle Kanten!";

// True when entries 1 to Anzahl form a closed walk (each Nach is the next
// Von, the last Nach the first Von) that uses every edge of G exactly once,
// in either direction. The empty list is the circuit of a graph without edges.
bool IstEulerkreis(const TGraph& G, const TKantenliste& Liste);

// The text of "Finde Eulerkreis" for the list that FindeEulerkreis filled:
// the pairs, each followed by "-", when they form a circuit, else KeinEulerkreis.
std::string EulerkreisText(const TGraph& G, const TKantenliste& Liste);
