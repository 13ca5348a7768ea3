#pragma once

#include <QImage>

// The picture with a table of at most 256 colours. The drawing has few
// colours and their smoothed edges, and libpng writes such a picture many
// times faster than one in true colour, which it filters row by row five
// ways. Up to 256 colours stay exact; beyond that the most frequent are
// kept and the rest, rare edge pixels, take the nearest of them.
QImage Palettenbild(const QImage& bild);
