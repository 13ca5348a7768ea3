#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>

// How many edges a graph may have for KommtZurueck here: its labelled
// picture costs the square of the lines; large graphs take the way back in
// the round-trip tests.
inline constexpr std::int32_t ZurueckBisKanten = 16;

// Z, the drawing of G, written by both writers and read back, gives the same
// lists with the same names, no renaming and every drawn node at its place;
// its TikZ is ASCII but for its comments.
void KommtZurueck(const TGraph& G, const TZeichnung& Z);
