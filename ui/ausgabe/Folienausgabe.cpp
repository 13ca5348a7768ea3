/*
 * Lays out slides with a QPainter and writes them page by page to a PDF. SchreibeFolien fixes
 * resolution and page size, begins one painter for the whole document and hands each slide to
 * ZeichneFolie. That splits the page into a title line, a middle and a sentence at the foot; the
 * middle holds the picture and, on step slides, the tables of ZeichneTafeln beside it. All sizes
 * are in device pixels, so the font metrics are taken for the painter's device.
 */
#include "ui/ausgabe/Folienausgabe.h"

#include "graph/befehle/Befehle.h"
#include "ui/bild/Zeichnen.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The working state's tables in the slide's right half, one below the
// other; a table that would run off the slide is cut with "…".
void ZeichneTafeln(QPainter& p, const TArbeitsstand& stand, QRectF feld)
{
    QFont schrift = p.font();
    schrift.setPointSizeF(9);
    p.setFont(schrift);
    const QFontMetricsF m(schrift, p.device());
    const double zeile = m.height() * 1.3;
    double y = feld.top();
    // Holds y by reference, so each call tests the position reached so far.
    const auto passt = [&](double hoehe) { return y + hoehe <= feld.bottom(); };
    for (const std::string& angabe : stand.Angaben) {
        if (!passt(zeile))
            return;
        p.drawText(QRectF(feld.left(), y, feld.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter, Text(angabe));
        y += zeile;
    }
    for (const TTafel& t : stand.Tafeln) {
        // Room for the title and the head row together, so that a title never stands at the bottom
        // without its table.
        if (!passt(2 * zeile))
            return;
        QFont fett = schrift;
        fett.setBold(true);
        p.setFont(fett);
        p.drawText(QRectF(feld.left(), y, feld.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter, Text(t.Titel));
        y += zeile;
        // The longest row sets the number of columns, since rows may have more cells than the
        // head.
        std::size_t spalten = t.Kopf.size();
        for (const auto& z : t.Zeilen)
            spalten = std::max(spalten, z.size());
        if (spalten == 0)
            continue;
        const double breite = feld.width() / static_cast<double>(spalten);
        // Paints one row at y and moves y below it; text and markiert let head strings and table
        // cells share the code.
        const auto reihe = [&](const auto& zellen, auto text, auto markiert) {
            for (std::size_t i = 0; i < zellen.size(); ++i) {
                const QRectF r(feld.left() + breite * static_cast<double>(i), y, breite, zeile);
                p.setFont(markiert(zellen[i]) ? fett : schrift);
                p.drawRect(r);
                p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                           m.elidedText(Text(text(zellen[i])), Qt::ElideRight, r.width() - 4));
            }
            y += zeile;
        };
        reihe(t.Kopf, [](const std::string& s) { return s; }, [](const std::string&) { return true; });
        for (const auto& z : t.Zeilen) {
            // No line is left for the mark, so it goes at the right of the last row painted; the
            // tables after this one are left out.
            if (!passt(zeile)) {
                p.setFont(schrift);
                p.drawText(QRectF(feld.left(), y - zeile, feld.width(), zeile), Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("…"));
                return;
            }
            reihe(z, [](const TZelle& c) { return c.Text; }, [](const TZelle& c) { return c.Markiert; });
        }
        p.setFont(schrift);
        y += zeile / 2;
    }
}

void ZeichneFolie(QPainter& p, const TFolie& F, const QRectF& seite, bool titel)
{
    const double rand = seite.height() * 0.05;
    const QRectF innen = seite.adjusted(rand, rand, -rand, -rand);
    QFont kopf = p.font();
    kopf.setPointSizeF(titel ? 24 : 16);
    kopf.setBold(true);
    p.setFont(kopf);
    const double kopfhoehe = QFontMetricsF(kopf, p.device()).height() * 1.4;
    p.drawText(QRectF(innen.left(), innen.top(), innen.width(), kopfhoehe), Qt::AlignLeft | Qt::AlignVCenter,
               Text(F.Titel));
    QFont satz = kopf;
    satz.setBold(false);
    satz.setPointSizeF(titel ? 14 : 11);
    p.setFont(satz);
    // Room for three wrapped lines. Like the title's height it depends on the font, not on the
    // text, so a long sentence does not shrink the picture.
    const double satzhoehe = QFontMetricsF(satz, p.device()).height() * 3.2;
    const QRectF unten(innen.left(), innen.bottom() - satzhoehe, innen.width(), satzhoehe);
    p.drawText(unten, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Text(F.Satz));
    const QRectF mitte(innen.left(), innen.top() + kopfhoehe, innen.width(),
                       innen.height() - kopfhoehe - satzhoehe - rand / 2);
    if (titel) {
        ZeichneGraph(p, F.Bild, mitte);
        return;
    }
    const QRectF bild(mitte.left(), mitte.top(), mitte.width() * 0.5, mitte.height());
    ZeichneGraph(p, F.Bild, bild);
    ZeichneTafeln(p, F.Stand, QRectF(bild.right() + rand / 2, mitte.top(), mitte.width() * 0.5 - rand / 2,
                                     mitte.height()));
}

} // namespace

bool SchreibeFolien(QIODevice& ziel, const TAblauf& A, const TAnordnung& orte,
                    const std::vector<TSchrittnummer>& schritte, bool breitbild)
{
    QPdfWriter pdf(&ziel);
    pdf.setResolution(300);
    const QPageSize format = breitbild ? QPageSize(QSizeF(254, 142.875), QPageSize::Millimeter, QStringLiteral("16:9"))
                                       : QPageSize(QPageSize::A4);
    // The 16:9 size is already wider than tall and stays as given; A4 is defined upright and has
    // to be turned.
    pdf.setPageLayout(QPageLayout(format, breitbild ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF()));
    pdf.setTitle(Text(Befehlsname(A.Befehl())));
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    // Painting starts at the corner of the printable area, hence the origin 0, 0. At 300 dots per
    // inch, 254 mm are 3000 pixels.
    const QRectF seite(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    ZeichneFolie(p, Titelfolie(A, orte), seite, true);
    // The steps are replayed in pieces, so a long run is never held whole.
    constexpr std::size_t stueck = 64;
    // 150 steps make pieces of 64, 64 and 22; with no steps the title slide stands alone.
    for (std::size_t i = 0; i < schritte.size(); i += stueck) {
        const std::vector<TSchrittnummer> teil(schritte.begin() + static_cast<std::ptrdiff_t>(i),
                                               schritte.begin() + static_cast<std::ptrdiff_t>(std::min(i + stueck, schritte.size())));
        for (const TSchritt& S : A.Schritte(teil)) {
            // begin has already opened the first page for the title, so each step asks for its
            // page before painting and no blank one is left at the end.
            if (!pdf.newPage())
                return false;
            ZeichneFolie(p, Folie(A, orte, S), seite, false);
        }
    }
    return p.end();
}
