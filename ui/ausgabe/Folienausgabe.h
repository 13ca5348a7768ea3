#pragma once

#include "graph/bild/Folien.h"

class QIODevice;

// The slides of a step run as a PDF: the title slide, then one page per
// step named, 16:9 or A4 landscape. Every picture goes through the one paint
// function; QPdfWriter embeds the fonts. False when the device refuses.
bool SchreibeFolien(QIODevice& ziel, const TAblauf& A, const TAnordnung& orte,
                    const std::vector<TSchrittnummer>& schritte, bool breitbild);
