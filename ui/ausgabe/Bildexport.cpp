#include "ui/ausgabe/Bildexport.h"

#include "graph/datei/Dateifehler.h"
#include "graph/datei/Fremdformate.h"
#include "graph/bild/Zeichnungstexte.h"
#include "rtl/Exceptions.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/ausgabe/Grossbild.h"
#include "ui/ausgabe/Palettenbild.h"
#include "ui/ausgabe/Pngdatei.h"
#include "ui/bild/Zeichnen.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <functional>
#include <memory>
#include <new>
#include <optional>

namespace {

const QRectF Bildflaeche(0, 0, Bildseite, Bildhoehe);

// What stands in the way before anything is written. A read-only file stays
// even for a user whom the system would let replace it.
std::optional<TSchreibhindernis> Hindernis(const QFileInfo& datei)
{
    const QFileInfo ordner(datei.absolutePath());
    if (!ordner.exists())
        return TSchreibhindernis::OrdnerFehlt;
    if (!ordner.isDir())
        return TSchreibhindernis::KeinOrdner;
    if (datei.isDir())
        return TSchreibhindernis::IstOrdner;
    if (datei.exists() && !datei.isFile())
        return TSchreibhindernis::KeineDatei;
    if (datei.exists() && !datei.permissions().testFlag(QFileDevice::WriteOwner))
        return TSchreibhindernis::Schreibgeschuetzt;
    return std::nullopt;
}

// What went wrong once writing began.
TSchreibhindernis Nachher(const QSaveFile& ziel, const QFileInfo& datei)
{
    if (ziel.error() == QFileDevice::ResourceError)
        return TSchreibhindernis::KeinPlatz;
    if (!QFileInfo(datei.absolutePath()).isWritable())
        return TSchreibhindernis::KeinRecht;
    return TSchreibhindernis::Sonstiges;
}

rtl::Exception Fehler(TSchreibhindernis grund, const QFileInfo& datei, const QString& systemtext)
{
    return rtl::Exception(Schreibfehler(grund, datei.absoluteFilePath().toStdString(),
                                        datei.absolutePath().toStdString(), systemtext.toStdString()),
                          Schreibfehlererklaerung());
}

// QSvgGenerator writes title and description as they come, so "&" or "<"
// in a node's name would leave the file unreadable; one that escapes them
// itself must not get them twice.
QString FuerSvg(const QString& text)
{
    static const bool schreibtRoh = [] {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&probe);
        svg.setDescription(QStringLiteral("&"));
        QPainter(&svg).end();
        return !probe.data().contains("&amp;");
    }();
    return schreibtRoh ? text.toHtmlEscaped() : text;
}

} // namespace

void SchreibeSicher(const QString& name, const std::function<bool(QIODevice&)>& schreibe)
{
    const QFileInfo datei(name);
    if (const auto grund = Hindernis(datei))
        throw Fehler(*grund, datei, {});
    QSaveFile ziel(name);
    // Never in place: a failure must not leave a half written file.
    ziel.setDirectWriteFallback(false);
    // Without commit the temporary file goes when ziel does.
    if (!ziel.open(QIODevice::WriteOnly) || !schreibe(ziel) || !ziel.commit())
        throw Fehler(Nachher(ziel, datei), datei, ziel.errorString());
}

QImage Rasterbild(const TZeichnung& Z, double gezeigteBreite)
{
    const TRastermass mass = Rastermass(gezeigteBreite);
    QImage bild = Grossbild(mass.Breite, mass.Hoehe, QImage::Format_RGB32);
    if (bild.isNull())
        throw std::bad_alloc();
    bild.setDotsPerMeterX(PunkteJeMeter(mass.Breite));
    bild.setDotsPerMeterY(PunkteJeMeter(mass.Breite));
    // Painted at once: strips on several cores would clip the lines each
    // its own way and change their smoothed edges.
    QPainter painter(&bild);
    ZeichneGraph(painter, Z, bild.rect());
    return bild;
}

void SchreibeSvg(QIODevice& ziel, const TZeichnung& Z)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(Bildflaeche.size().toSize());
    svg.setViewBox(Bildflaeche);
    // Dots per inch, for the width in millimetres that the file states.
    svg.setResolution(qRound(PunkteJeMeter(static_cast<int>(Bildseite)) * 0.0254));
    svg.setTitle(FuerSvg(QString::fromUtf8(Bildtitel)));
    svg.setDescription(FuerSvg(Text(Bildbeschreibung(Z))));
    QPainter painter(&svg);
    ZeichneGraph(painter, Z, Bildflaeche);
}

bool SchreibePdf(QIODevice& ziel, const TZeichnung& Z)
{
    QPdfWriter pdf(&ziel);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    RichteSeite(pdf);
    pdf.setTitle(QString::fromUtf8(Bildtitel));
    pdf.setCreator(QCoreApplication::applicationName());
    return MaleSeite(pdf, Z);
}

void Exportiere(const QString& datei, TBildformat format, const TZeichnung& Z, double gezeigteBreite)
{
    // Painted first: an image there is no memory for leaves the file alone.
    const QImage bild = format == TBildformat::Png ? Palettenbild(Rasterbild(Z, gezeigteBreite)) : QImage();
    if (format == TBildformat::Png && bild.isNull())
        throw std::bad_alloc();
    SchreibeSicher(datei, [&](QIODevice& ziel) {
        switch (format) {
        case TBildformat::Png:
            break;
        case TBildformat::Svg:
            SchreibeSvg(ziel, Z);
            return true;
        case TBildformat::Pdf:
            return SchreibePdf(ziel, Z);
        }
        return SchreibePng(ziel, bild);
    });
}

void Exportiere(const QString& datei, TExportformat format, const TGraph& G, const TZeichnung& Z, double gezeigteBreite)
{
    if (const std::optional<TBildformat> bild = Bildformat(format)) {
        Exportiere(datei, *bild, Z, gezeigteBreite);
        return;
    }
    const std::string text = Exporttext(format, G, Z);
    SchreibeSicher(datei, [&](QIODevice& ziel) {
        return ziel.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

void RichteSeite(QPagedPaintDevice& seite)
{
    QPageLayout layout = seite.pageLayout();
    const QSizeF hoch = layout.pageSize().size(QPageSize::Millimeter);
    layout.setOrientation(LieberQuer(hoch.width(), hoch.height()) ? QPageLayout::Landscape : QPageLayout::Portrait);
    layout.setUnits(QPageLayout::Millimeter);
    // A printer that cannot print that close to the edge keeps its own margins.
    layout.setMargins(QMarginsF(Seitenrand_mm, Seitenrand_mm, Seitenrand_mm, Seitenrand_mm));
    seite.setPageLayout(layout);
}

bool MaleSeite(QPagedPaintDevice& seite, const TZeichnung& Z)
{
    QPainter painter;
    if (!painter.begin(&seite))
        return false;
    ZeichneGraph(painter, Z, QRectF(0, 0, seite.width(), seite.height()));
    return painter.end();
}

QMimeData* Zwischenablagedaten(const TZeichnung& Z, double gezeigteBreite)
{
    auto daten = std::make_unique<QMimeData>();
    daten->setImageData(Rasterbild(Z, gezeigteBreite));
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    SchreibeSvg(svg, Z);
    daten->setData(QStringLiteral("image/svg+xml"), svg.data());
    return daten.release();
}
