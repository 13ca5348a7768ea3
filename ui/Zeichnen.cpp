#include "ui/Zeichnen.h"

#include "ui/AnsiText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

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
    // Lightness falls from one state to the next in even steps, so that
    // each reads as its own grey; text stays dark on all.
    case TKnotenzustand::Wartend:
        return {0xFF, 0xDE, 0x8A};
    case TKnotenzustand::Markiert:
        return {0xF5, 0xAE, 0x80};
    case TKnotenzustand::Besucht:
        return {0x72, 0xA8, 0xDA};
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

// Centred on mitte. Drawing at a point skips the layout that a text in a
// rectangle goes through, which is most of a label's cost.
void Mittig(QPainter& p, const QPointF& mitte, const QString& text)
{
    const QFontMetricsF m(p.font());
    p.drawText(QPointF(mitte.x() - m.horizontalAdvance(text) / 2, mitte.y() + (m.ascent() - m.descent()) / 2), text);
}

// Flat caps: line ends lie under the nodes, and Qt's rasteriser draws
// straight lines with flat caps by far the fastest.
QPen Stift(const TBildkante& linie)
{
    QPen pen(Farbe::Kante, 3, Qt::SolidLine, Qt::FlatCap);
    if (linie.Markiert) {
        pen.setColor(linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt);
        pen.setWidthF(9);
        if (linie.Zustand == TKantenzustand::Aktuell)
            pen.setDashPattern({2.5, 1.2});
    } else if (linie.Art != TKantenart::Kante) {
        pen.setColor(Farbe::KeineKante);
        pen.setDashPattern({4, 3});
    }
    return pen;
}

// Whether the curve's controls lie on the line between its ends.
bool Gerade(const TKurve& k)
{
    const TPunkt d = k.B - k.A;
    const auto abseits = [&](TPunkt c) { return std::abs(d.X * (c.Y - k.A.Y) - d.Y * (c.X - k.A.X)) > 1e-6 * (1 + Laenge(d)); };
    return Laenge(d) > 0 && !abseits(k.C1) && !abseits(k.C2);
}

// The part of a straight line between the circles of its nodes; empty when
// they overlap. Only that part shows, and each row of a line costs the
// rasteriser time.
QLineF Sichtbar(const TKurve& k)
{
    const TPunkt rand = Richtung(k.B - k.A) * Knotenradius;
    if (Laenge(k.B - k.A) <= 2 * Knotenradius)
        return {};
    return {Punkt(k.A + rand), Punkt(k.B - rand)};
}

void Linien(QPainter& p, const TZeichnung& Z)
{
    // The plain straight lines share one pen and go to the rasteriser at once.
    QVarLengthArray<QLineF, MaxKanten> gerade;
    for (const TBildkante& linie : Z.Kanten)
        if (!linie.Markiert && linie.Art == TKantenart::Kante && Gerade(linie.Kurve))
            if (const QLineF l = Sichtbar(linie.Kurve); !l.isNull())
                gerade.append(l);
    p.setPen(QPen(Farbe::Kante, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(gerade.constData(), static_cast<int>(gerade.size()));

    // Marked lines over the others, what is looked at now on top.
    for (int lage = 0; lage < 3; ++lage) {
        for (const TBildkante& linie : Z.Kanten) {
            const int eigene = !linie.Markiert ? 0 : linie.Zustand == TKantenzustand::Gewaehlt ? 1 : 2;
            if (eigene != lage)
                continue;
            const bool gerade = Gerade(linie.Kurve);
            if (lage == 0 && linie.Art == TKantenart::Kante && gerade)
                continue;
            p.setPen(Stift(linie));
            if (gerade) {
                if (const QLineF l = Sichtbar(linie.Kurve); !l.isNull())
                    p.drawLine(l);
                continue;
            }
            QPainterPath pfad(Punkt(linie.Kurve.A));
            pfad.cubicTo(Punkt(linie.Kurve.C1), Punkt(linie.Kurve.C2), Punkt(linie.Kurve.B));
            p.strokePath(pfad, p.pen());
        }
    }
}

// A disc with a rim: two filled circles paint much faster than a stroked one.
void Scheibe(QPainter& p, TPunkt mitte, double radius, double rand, const QColor& randfarbe, const QColor& fuellung)
{
    p.setPen(Qt::NoPen);
    p.setBrush(randfarbe);
    p.drawEllipse(Punkt(mitte), radius + rand / 2, radius + rand / 2);
    p.setBrush(fuellung);
    p.drawEllipse(Punkt(mitte), radius - rand / 2, radius - rand / 2);
}

// A box with a frame, as two filled rectangles. Upright edges need no
// smoothing, and without it they fill fastest.
void Kasten(QPainter& p, const QRectF& feld, double rand, const QColor& randfarbe)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(feld, randfarbe);
    p.fillRect(feld.adjusted(rand, rand, -rand, -rand), Farbe::Hintergrund);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void Etiketten(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Gewichtsschrift));
    for (const TBildkante& linie : Z.Kanten) {
        // A picture for a question that counts no weights leaves them out.
        if (linie.Gewicht.empty())
            continue;
        const QRectF feld = Rechteck(linie.Etikett);
        // A marked edge's weight is framed in its colour, so that it can be
        // told which line it belongs to.
        if (linie.Markiert)
            Kasten(p, feld, 3, linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt);
        else
            Kasten(p, feld, 1.5, Farbe::Etikettrand);
        p.setPen(linie.Art == TKantenart::Kante ? Farbe::Text : Farbe::Kante);
        Mittig(p, feld.center(), Text(linie.Gewicht));
    }
}

void Nummer(QPainter& p, TPunkt ort, std::int32_t nummer, const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(Punkt(ort), Nummernradius, Nummernradius);
    p.setPen(Farbe::Hintergrund);
    Mittig(p, Punkt(ort), QString::number(nummer));
}

void Knoten(QPainter& p, const TZeichnung& Z)
{
    const QFont name = Schrift(Namensschrift, true);
    const QFont nummer = Schrift(Nummernschrift, true);
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        // A second ring: the start shows without colour.
        if (k.Marke.Start)
            Scheibe(p, k.Ort, Knotenradius + 9, 4, Farbe::Umriss, Farbe::Hintergrund);
        if (k.Knoten == 0) {
            QPen pen(Farbe::PlatzhalterUmriss, 3);
            pen.setDashPattern({3, 2});
            p.setPen(pen);
            p.setBrush(Farbe::Platzhalter);
            p.drawEllipse(Punkt(k.Ort), Knotenradius, Knotenradius);
        } else if (k.Marke.Aktuell) {
            Scheibe(p, k.Ort, Knotenradius, 8, Farbe::Aktuell, Fuellung(k.Marke.Zustand));
        } else {
            Scheibe(p, k.Ort, Knotenradius, k.Marke.Zustand == TKnotenzustand::Markiert ? 6 : 3, Farbe::Umriss,
                    Fuellung(k.Marke.Zustand));
        }
        p.setFont(name);
        p.setPen(k.Knoten == 0 ? Farbe::PlatzhalterUmriss : Farbe::Text);
        Mittig(p, Punkt(k.Ort), Text(k.Anzeige));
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
        Kasten(p, feld, 2, Farbe::Umriss);
        p.setPen(Farbe::Text);
        Mittig(p, feld.center(), Text(k.Marke.Wert));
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
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(ziel, Farbe::Hintergrund);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(Bildabbildung(ziel), true);
    Linien(painter, Z);
    Etiketten(painter, Z);
    Knoten(painter, Z);
    Werte(painter, Z);
    Nummern(painter, Z);
    Unterschrift(painter, Z);
    painter.restore();
}
