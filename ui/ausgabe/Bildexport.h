#pragma once

#include "graph/datei/Bildformat.h"
#include "graph/bild/Zeichnung.h"

#include <QImage>

#include <functional>

class QIODevice;
class QMimeData;
class QPagedPaintDevice;
class QString;

// The drawing as files, on paper and on the clipboard, each painted by the
// drawing's one paint function. gezeigteBreite is how many pixels across the
// window shows the picture.

// White, twice as large as shown, with its resolution for print.
QImage Rasterbild(const TZeichnung& Z, double gezeigteBreite);
// Texts stay texts; the description says what the picture shows.
void SchreibeSvg(QIODevice& ziel, const TZeichnung& Z);
// One A4 page with the picture centred and fitted.
bool SchreibePdf(QIODevice& ziel, const TZeichnung& Z);

// Writes a file through a temporary one that takes the name's place only
// when schreibe has written it all and says so; throws rtl::Exception with
// the German message when anything fails, and the file stays as it was.
void SchreibeSicher(const QString& datei, const std::function<bool(QIODevice&)>& schreibe);

// Writes the file through a temporary one that takes the name's place only
// when complete, so a file of that name stays as it was when anything fails.
// Throws rtl::Exception with the German message then.
void Exportiere(const QString& datei, TBildformat format, const TZeichnung& Z, double gezeigteBreite);
// Any format of the export: a picture as above, or the graph G as TikZ, DOT
// or GraphML, written the same safe way. Z is the drawing of G.
void Exportiere(const QString& datei, TExportformat format, const TGraph& G, const TZeichnung& Z, double gezeigteBreite);

// Margins, and upright or sideways as the picture fits the page better.
void RichteSeite(QPagedPaintDevice& seite);
// The picture fitted into the page's printable part; false when the device
// refuses to be painted on.
bool MaleSeite(QPagedPaintDevice& seite, const TZeichnung& Z);

// The picture as an image and as SVG, for the clipboard.
QMimeData* Zwischenablagedaten(const TZeichnung& Z, double gezeigteBreite);
