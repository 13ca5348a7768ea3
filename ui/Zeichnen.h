#pragma once

#include "graph/bild/Zeichnung.h"

#include <QRectF>
#include <QTransform>

class QPainter;

// Maps the drawing's units, the reference square with the caption strip
// below it, into ziel: as large as fits, centred, never distorted.
QTransform Bildabbildung(const QRectF& ziel);

// Paints Z into ziel. Reads nothing but its arguments, so a widget, an
// image, an SVG or PDF file and a printer get the same picture; sizes are
// in the drawing's units and scale with it.
void ZeichneGraph(QPainter& painter, const TZeichnung& Z, const QRectF& ziel);
