/*
 * Lays out a sheet of construction tasks and paints it on any paged device, be it a printer or a
 * PDF. Saving runs from SpeichereKonstruktionsblatt through SchreibeKonstruktionsblattPdf to
 * MaleKonstruktionsblatt, which lets TKonstruktionssatz paint page after page. Positions are
 * reckoned in millimetres from the top left of the printable area and turned into device units
 * only when drawing or measuring. A failure comes back as false along the same way, up to
 * SchreibeSicher.
 */
#include "ui/aufgaben/Konstruktionsblatt.h"

#include "graph/aufgaben/Arbeitsblatt.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/bild/Zeichnen.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Millimetres, and points for type, as on the worksheet.
constexpr double Luft = 4;
// The strip kept free at the foot: the footer takes its lower 6 mm, the upper 4 stay as a gap.
constexpr double Fussraum = 10;
constexpr double Titelschrift = 15, Kopfschrift = 12, Frageschrift = 10.5, Fussschrift = 7.5;
const QColor Tinte(0x1A, 0x1A, 0x1A);
const QColor Linie(0x50, 0x50, 0x50);

// Holds references only, so device, painter and sheet must outlive it, and the painter must be
// active on that device before Setze is called.
class TKonstruktionssatz {
public:
    // mm_ is device units per millimetre: at 1200 dpi it is 1200 / 25.4, about 47.2. The
    // horizontal resolution serves both directions, which keeps squares square in device units.
    TKonstruktionssatz(QPagedPaintDevice& geraet, QPainter& p, const TKonstruktionsblatt& blatt)
        : geraet_(geraet), p_(p), blatt_(blatt), mm_(geraet.logicalDpiX() / 25.4)
    {
        const QRectF flaeche = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
        breite_ = flaeche.width();
        hoehe_ = flaeche.height();
    }

    bool Setze()
    {
        const std::size_t n = blatt_.Aufgaben.size();
        // One run for the tasks and one for the solutions. With n = 3 the fifth pass has i = 4,
        // which is 4 % 3 = 1 and not below n: the solution of the second task.
        for (std::size_t i = 0; i < 2 * n; ++i)
            if (!Seite(i % n, i >= n, i == 0))
                return false;
        return true;
    }

private:
    QRectF D(const QRectF& r) const { return {r.x() * mm_, r.y() * mm_, r.width() * mm_, r.height() * mm_}; }

    static QFont Schrift(double pt, bool fett = false)
    {
        QFont font;
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(pt);
        font.setBold(fett);
        return font;
    }

    // A paragraph at y across the page; its height.
    double Absatz(const QFont& font, const QString& text, double y, QColor farbe = Tinte)
    {
        const QRectF feld(0, y, breite_, hoehe_ - y);
        // Measured with the device's own metrics, because those of the screen could wrap the lines
        // elsewhere and give a wrong height.
        const QRectF noetig = QFontMetricsF(font, &geraet_).boundingRect(D(feld), Qt::TextWordWrap, text);
        p_.setFont(font);
        p_.setPen(farbe);
        p_.drawText(D(feld), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return noetig.height() / mm_;
    }

    bool Seite(std::size_t i, bool loesung, bool erste)
    {
        // The painter's begin already opened the first page; a newPage there would leave it blank.
        if (!erste && !geraet_.newPage())
            return false;
        const TKonstruktionsaufgabe& a = blatt_.Aufgaben[i];
        const std::string nummer = std::to_string(i + 1);
        // y runs down the page in millimetres, and each paragraph adds the height it really took.
        double y = Absatz(Schrift(Titelschrift, true), Text(blatt_.Titel), 0) + Luft;
        y += Absatz(Schrift(Kopfschrift, true),
                    Text((loesung ? "Lösung zu Aufgabe " : "Aufgabe ") + nummer + ": " + a.Titel), y) + 1;
        y += Absatz(Schrift(Frageschrift), Text(Aufgabentext(a.Bedingungen)), y) + Luft;
        const double unten = hoehe_ - Fussraum;
        // Loesungen runs parallel to Aufgaben and needs an entry for each task, an empty one where
        // no solution is known.
        const std::optional<TLoesung>& l = blatt_.Loesungen[i];
        if (loesung) {
            const QString satz = Text(Loesungssatz(blatt_, i));
            const QRectF satzfeld(0, 0, breite_, hoehe_);
            const double satzhoehe =
                QFontMetricsF(Schrift(Frageschrift), &geraet_).boundingRect(D(satzfeld), Qt::TextWordWrap, satz).height() /
                mm_;
            // The sentence goes below the picture, so its height is taken off first. With a width
            // of 170, unten at 247, y at 60 and a sentence of 20, the side is 247 - 60 - 20 - 4 =
            // 163, and the sentence ends at 247, just above the foot.
            const double seite = std::min(breite_, unten - y - satzhoehe - Luft);
            // Without a solution, or with 20 mm or less to draw in, the picture is left out and
            // the sentence stands alone.
            if (l && seite > 20)
                ZeichneGraph(p_, Konstruktionsbild(*l), D(QRectF((breite_ - seite) / 2, y, seite, seite)));
            // A long question can make seite negative; the max keeps the sentence from sliding up
            // into it.
            Absatz(Schrift(Frageschrift), satz, y + std::max(0.0, seite) + Luft);
        } else {
            // Room to draw in, a square as the pictures are.
            const double seite = std::min(breite_, unten - y);
            p_.setPen(QPen(Linie, 0.3 * mm_));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(D(QRectF(0, y, breite_, seite)));
        }
        p_.setFont(Schrift(Fussschrift));
        p_.setPen(Linie);
        p_.drawText(D(QRectF(0, hoehe_ - Fussraum + 4, breite_, Fussraum - 4)), Qt::AlignLeft | Qt::AlignBottom,
                    Text(Konstruktionsfusszeile(blatt_)));
        return true;
    }

    QPagedPaintDevice& geraet_;
    QPainter& p_;
    const TKonstruktionsblatt& blatt_;
    const double mm_;
    double breite_ = 0;
    double hoehe_ = 0;
};

} // namespace

bool MaleKonstruktionsblatt(QPagedPaintDevice& seite, const TKonstruktionsblatt& blatt)
{
    QPainter painter;
    // An empty sheet is refused before the painter begins, so nothing is painted on the device.
    if (blatt.Aufgaben.empty() || !painter.begin(&seite))
        return false;
    TKonstruktionssatz satz(seite, painter, blatt);
    const bool gemalt = satz.Setze();
    // end stands first so that it runs even after a failed page; the sheet counts as painted only
    // when both succeed.
    return painter.end() && gemalt;
}

bool SchreibeKonstruktionsblattPdf(QIODevice& ziel, const TKonstruktionsblatt& blatt)
{
    QPdfWriter pdf(&ziel);
    // Must come before the painting, since the page's size is read once, when TKonstruktionssatz
    // is made.
    RichteBlatt(pdf);
    pdf.setTitle(Text(blatt.Titel));
    pdf.setCreator(QCoreApplication::applicationName());
    return MaleKonstruktionsblatt(pdf, blatt);
}

void SpeichereKonstruktionsblatt(const QString& datei, const TKonstruktionsblatt& blatt)
{
    SchreibeSicher(datei, [&blatt](QIODevice& ziel) { return SchreibeKonstruktionsblattPdf(ziel, blatt); });
}
