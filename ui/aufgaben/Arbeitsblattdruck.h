#pragma once

#include "graph/aufgaben/Arbeitsblatt.h"

#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QString;

// The worksheet on paper, laid out in millimetres on A4: first a page for
// each task with its question, its picture and the empty form, then a page
// for each task's answer key in the same layout, filled in, the picture with
// the result. A task that does not fit one page goes on to the next. The
// pictures are painted by the drawing's one paint function; everything else
// is black on white with grey lines, so a grey copy keeps all of it.

// A4 upright with the sheet's margins.
void RichteBlatt(QPagedPaintDevice& seite);

// Paints the sheet onto a device made ready by RichteBlatt; false when the
// device refuses to be painted on.
bool MaleArbeitsblatt(QPagedPaintDevice& seite, const TArbeitsblatt& blatt);

// The sheet as a PDF with its fonts in it, into ziel or as the file datei,
// which takes its name only when complete (throws rtl::Exception then).
bool SchreibeArbeitsblattPdf(QIODevice& ziel, const TArbeitsblatt& blatt);
void SpeichereArbeitsblatt(const QString& datei, const TArbeitsblatt& blatt);

// Several sheets, such as the versions of one (Fassung.h), one after the
// other, each numbering its own pages.
bool MaleArbeitsblaetter(QPagedPaintDevice& seite, const std::vector<TArbeitsblatt>& blaetter);
bool SchreibeArbeitsblaetterPdf(QIODevice& ziel, const std::vector<TArbeitsblatt>& blaetter);
void SpeichereArbeitsblaetter(const QString& datei, const std::vector<TArbeitsblatt>& blaetter);
