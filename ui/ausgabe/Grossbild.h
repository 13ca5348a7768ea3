#pragma once

#include <QImage>

#include <functional>

// The large pictures of the export: their memory, and their work split into
// strips of lines for the cores.

// An image, null when there is no memory for it. Painting a fresh picture of
// tens of megabytes spent more time in the system, faulting its pages in
// one by one, than in painting; on Linux such a picture's memory comes in
// huge pages instead, where the system has them.
QImage Grossbild(int breite, int hoehe, QImage::Format format);

// How many strips Streifenweise makes of a picture of that size: 1 for a
// small one, where starting threads would cost more than they save.
int Streifenzahl(int breite, int hoehe);

// Calls arbeit(nummer, von, bis) for each strip, numbered from 0, of the
// lines von to bis - 1, all at once on threads of their own but the first.
// An exception from a strip comes out here once all strips are done.
void Streifenweise(int breite, int hoehe, const std::function<void(int nummer, int von, int bis)>& arbeit);
