#pragma once

#include "graph/ablauf/Arbeitsstand.h"

class QMimeData;

// A table of the working state for the clipboard, as text and as HTML.
QMimeData* Tafeldaten(const TTafel& tafel);
