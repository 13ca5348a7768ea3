#pragma once

#include "graph/U_Graph.h"

// Refuses a start number outside 1 to KnotenAnzahl with a message that names
// the number and the valid range.
void PruefeStartknoten(const TGraph& G, std::int32_t Start);
