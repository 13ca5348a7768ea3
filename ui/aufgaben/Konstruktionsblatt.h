#pragma once

#include "graph/konstruktion/Konstruktion.h"

class QIODevice;
class QPagedPaintDevice;
class QString;

// A sheet of construction tasks on A4 (RichteBlatt): a page for each task
// with its question and an empty frame to draw in, then a page for each key
// with the found graph's picture, its lists and that other graphs are as
// right. Its own few pages, so the worksheet's layout of forms stays as it is.
bool MaleKonstruktionsblatt(QPagedPaintDevice& seite, const TKonstruktionsblatt& blatt);
bool SchreibeKonstruktionsblattPdf(QIODevice& ziel, const TKonstruktionsblatt& blatt);
// Takes the name datei only when complete (throws rtl::Exception then).
void SpeichereKonstruktionsblatt(const QString& datei, const TKonstruktionsblatt& blatt);
