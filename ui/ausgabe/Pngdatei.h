#pragma once

#include <QImage>

class QIODevice;

// The image as PNG. A picture with a colour table, as the export makes,
// is compressed in strips on several cores, each strip a piece of the one
// zlib stream; any other goes through Qt's writer. False when the device
// refuses the bytes or there is no memory.
bool SchreibePng(QIODevice& ziel, const QImage& bild);
