#pragma once

#include "graph/bild/Zeichnung.h"

#include <string>

// A task's picture as the PNG bytes that a Moodle question embeds: painted
// by the one paint function, 300 pixels across as shown, twice that in the
// file, as an export gives it, in a table of colours, which keeps a pool of
// hundreds of questions small.
std::string Moodlepng(const TZeichnung& Z);
