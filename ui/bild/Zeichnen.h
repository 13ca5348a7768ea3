#pragma once

#include "graph/bild/Legende.h"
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

// A sign of the picture's key as the picture draws it, hoch high in the
// painter's units, its left edge at links and its middle at mitte.
void ZeichneLegendenzeichen(QPainter& painter, const TLegendeneintrag& eintrag, double links, double mitte, double hoch);
// How wide that sign is.
double Legendenzeichenbreite(const TLegendeneintrag& eintrag, double hoch);
