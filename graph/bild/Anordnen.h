#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildgeometrie.h"
#include "graph/bild/Zeichnung.h"

// Spreads the nodes of Z out: a force layout that starts from the circle,
// keeps joined nodes together and every two nodes apart by at least
// Mindestabstand where the square has room. The same drawing always gives
// the same places; all of them are set.
inline constexpr double Mindestabstand = 4 * Knotenradius;
TAnordnung Anordnen(const TZeichnung& Z);
