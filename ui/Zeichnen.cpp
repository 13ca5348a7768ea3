#include "ui/Zeichnen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Fills and lines differ in lightness as well as in hue, so that a grey
// print keeps them apart; order is shown by numbers, never by colour alone.
namespace Farbe {
const QColor Hintergrund(0xFF, 0xFF, 0xFF);
const QColor Text(0x1A, 0x1A, 0x1A);
const QColor Kante(0x5A, 0x5A, 0x5A);
const QColor KeineKante(0xA0, 0xA0, 0xA0);
const QColor Gewaehlt(0xD5, 0x5E, 0x00);
const QColor Aktuell(0x00, 0x5A, 0x9C);
const QColor Umriss(0x30, 0x30, 0x30);
const QColor Platzhalter(0xF0, 0xF0, 0xF0);
const QColor PlatzhalterUmriss(0x80, 0x80, 0x80);
const QColor Etikettrand(0xB0, 0xB0, 0xB0);
} // namespace Farbe

QColor Fuellung(TKnotenzustand zustand)
{
    switch (zustand) {
    case TKnotenzustand::Normal:
        break;
    case TKnotenzustand::Wartend:
        return {0xFF, 0xE7, 0xA0};
    case TKnotenzustand::Markiert:
        return {0xF7, 0xB5, 0x8A};
    case TKnotenzustand::Besucht:
        return {0x7F, 0xB8, 0xE6};
    case TKnotenzustand::Fertig:
        return {0x4F, 0x86, 0xC0};
    }
    return Farbe::Hintergrund;
}

QFont Schrift(double groesse, bool fett = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(groesse));
    font.setBold(fett);
    return font;
}

QPointF Punkt(TPunkt p)
{
    return {p.X, p.Y};
}

QRectF Rechteck(const TRechteck& r)
{
    return {r.Mitte.X - r.HalbeBreite, r.Mitte.Y - r.HalbeHoehe, 2 * r.HalbeBreite, 2 * r.HalbeHoehe};
}

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QPen Stift(const TBildkante& linie)
{
    if (linie.Markiert) {
        QPen pen(linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt, 9);
        pen.setCapStyle(Qt::RoundCap);
        if (linie.Zustand == TKantenzustand::Aktuell)
            pen.setDashPattern({2.5, 1.2});
        return pen;
    }
    if (linie.Art != TKantenart::Kante) {
        QPen pen(Farbe::KeineKante, 3);
        pen.setDashPattern({4, 3});
        return pen;
    }
    return {Farbe::Kante, 3};
}

void Linien(QPainter& p, const TZeichnung& Z)
{
    // Marked lines over the others, what is looked at now on top.
    for (int lage = 0; lage < 3; ++lage) {
        for (const TBildkante& linie : Z.Kanten) {
            const int eigene = !linie.Markiert ? 0 : linie.Zustand == TKantenzustand::Gewaehlt ? 1 : 2;
            if (eigene != lage)
                continue;
            QPainterPath pfad(Punkt(linie.Kurve.A));
            pfad.cubicTo(Punkt(linie.Kurve.C1), Punkt(linie.Kurve.C2), Punkt(linie.Kurve.B));
            p.strokePath(pfad, Stift(linie));
        }
    }
}

void Etiketten(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Gewichtsschrift));
    for (const TBildkante& linie : Z.Kanten) {
        const QRectF feld = Rechteck(linie.Etikett);
        // A marked edge's weight is framed in its colour, so that it can be
        // told which line it belongs to.
        if (linie.Markiert)
            p.setPen(QPen(linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt, 3));
        else
            p.setPen(QPen(Farbe::Etikettrand, 1.5));
        p.setBrush(Farbe::Hintergrund);
        p.drawRoundedRect(feld, 6, 6);
        p.setPen(linie.Art == TKantenart::Kante ? Farbe::Text : Farbe::Kante);
        p.drawText(feld, Qt::AlignCenter, Text(linie.Gewicht));
    }
}

void Nummer(QPainter& p, TPunkt ort, std::int32_t nummer, const QColor& farbe)
{
    p.setPen(QPen(Farbe::Hintergrund, 2.5));
    p.setBrush(farbe);
    p.drawEllipse(Punkt(ort), Nummernradius, Nummernradius);
    p.setPen(Farbe::Hintergrund);
    p.drawText(QRectF(ort.X - Nummernradius, ort.Y - Nummernradius, 2 * Nummernradius, 2 * Nummernradius),
               Qt::AlignCenter, QString::number(nummer));
}

void Knoten(QPainter& p, const TZeichnung& Z)
{
    const QFont name = Schrift(Namensschrift, true);
    const QFont nummer = Schrift(Nummernschrift, true);
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        const QPointF mitte = Punkt(k.Ort);
        if (k.Marke.Start) {
            // A second ring: the start shows without colour.
            p.setPen(QPen(Farbe::Umriss, 4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mitte, Knotenradius + 9, Knotenradius + 9);
        }
        if (k.Knoten == 0) {
            QPen pen(Farbe::PlatzhalterUmriss, 3);
            pen.setDashPattern({3, 2});
            p.setPen(pen);
            p.setBrush(Farbe::Platzhalter);
        } else if (k.Marke.Aktuell) {
            p.setPen(QPen(Farbe::Aktuell, 8));
            p.setBrush(Fuellung(k.Marke.Zustand));
        } else {
            p.setPen(QPen(Farbe::Umriss, k.Marke.Zustand == TKnotenzustand::Markiert ? 6 : 3));
            p.setBrush(Fuellung(k.Marke.Zustand));
        }
        p.drawEllipse(mitte, Knotenradius, Knotenradius);
        p.setFont(name);
        p.setPen(k.Knoten == 0 ? Farbe::PlatzhalterUmriss : Farbe::Text);
        p.drawText(QRectF(mitte.x() - Knotenradius, mitte.y() - Knotenradius, 2 * Knotenradius, 2 * Knotenradius),
                   Qt::AlignCenter, Text(k.Anzeige));
        if (k.Marke.Nummer > 0) {
            p.setFont(nummer);
            Nummer(p, k.Ort + TPunkt{0.75, -0.75} * Knotenradius, k.Marke.Nummer, Farbe::Umriss);
        }
    }
}

void Werte(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Wertschrift, true));
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        if (k.Marke.Wert.empty())
            continue;
        const QRectF feld = Rechteck(k.WertFeld);
        p.setPen(QPen(Farbe::Umriss, 2));
        p.setBrush(Farbe::Hintergrund);
        p.drawRoundedRect(feld, 6, 6);
        p.setPen(Farbe::Text);
        p.drawText(feld, Qt::AlignCenter, Text(k.Marke.Wert));
    }
}

void Nummern(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Nummernschrift, true));
    for (const TBildkante& linie : Z.Kanten)
        for (const TNummernschild& n : linie.Nummern)
            Nummer(p, n.Ort, n.Nummer, linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt);
}

void Unterschrift(QPainter& p, const TZeichnung& Z)
{
    if (Z.Unterschrift.empty())
        return;
    const QString text = Text(Z.Unterschrift);
    const QRectF streifen(10, Bildseite, Bildseite - 20, Unterschriftshoehe);
    // A long caption gets smaller type, down to a limit, and is cut after that.
    QFont font = Schrift(Unterschriftsschrift);
    const double breite = QFontMetricsF(font).horizontalAdvance(text);
    if (breite > streifen.width())
        font.setPixelSize(std::max(18, static_cast<int>(Unterschriftsschrift * streifen.width() / breite)));
    p.setFont(font);
    p.setPen(Farbe::Text);
    p.drawText(streifen, Qt::AlignCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, streifen.width()));
}

} // namespace

QTransform Bildabbildung(const QRectF& ziel)
{
    const double s = std::min(ziel.width() / Bildseite, ziel.height() / Bildhoehe);
    return QTransform(s, 0, 0, s, ziel.x() + (ziel.width() - s * Bildseite) / 2,
                      ziel.y() + (ziel.height() - s * Bildhoehe) / 2);
}

void ZeichneGraph(QPainter& painter, const TZeichnung& Z, const QRectF& ziel)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(ziel, Farbe::Hintergrund);
    painter.setTransform(Bildabbildung(ziel), true);
    Linien(painter, Z);
    Etiketten(painter, Z);
    Knoten(painter, Z);
    Werte(painter, Z);
    Nummern(painter, Z);
    Unterschrift(painter, Z);
    painter.restore();
}
