#include "ui/bild/Zeichnen.h"

#include "graph/bild/Farben.h"
#include "graph/bild/Palette.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// The core's colours as the painter takes them.
QColor Farbwert(TFarbe f)
{
    return {f.R, f.G, f.B};
}

namespace Farbe {
const QColor Hintergrund = Farbwert(Bildfarbe::Hintergrund);
const QColor Text = Farbwert(Bildfarbe::Text);
const QColor Kante = Farbwert(Bildfarbe::Kante);
const QColor KeineKante = Farbwert(Bildfarbe::KeineKante);
const QColor Gewaehlt = Farbwert(Bildfarbe::Gewaehlt);
const QColor Aktuell = Farbwert(Bildfarbe::Aktuell);
const QColor Umriss = Farbwert(Bildfarbe::Umriss);
const QColor Platzhalter = Farbwert(Bildfarbe::Platzhalter);
const QColor PlatzhalterUmriss = Farbwert(Bildfarbe::PlatzhalterUmriss);
const QColor Etikettrand = Farbwert(Bildfarbe::Etikettrand);
} // namespace Farbe

// A colouring's colour stands over the node's state.
TFarbe Fuellfarbe(const TKnotenmarke& m)
{
    return m.Farbe > 0 ? Palettenfarbe(m.Farbe) : Fuellfarbe(m.Zustand);
}

QColor Fuellung(const TKnotenmarke& m)
{
    return Farbwert(Fuellfarbe(m));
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
    QPen pen(Farbe::Kante, Linienbreite, Qt::SolidLine, Qt::FlatCap);
    if (linie.Markiert) {
        pen.setColor(linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt);
        pen.setWidthF(MarkierteLinienbreite);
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
// rasteriser time. An arc's line ends under its head.
QLineF Sichtbar(const TBildkante& linie, double kreisradius)
{
    const TKurve& k = linie.Kurve;
    const TPunkt rand = Richtung(k.B - k.A) * kreisradius;
    if (Laenge(k.B - k.A) <= 2 * kreisradius)
        return {};
    return {Punkt(k.A + rand), Punkt(linie.Pfeil ? Kurvenpunkt(k, linie.Pfeil->Ansatz) : k.B - rand)};
}

// Filled in the line's colour, without an outline that would blunt its tip.
void Spitze(QPainter& p, const TBildkante& linie, const QColor& farbe)
{
    if (!linie.Pfeil)
        return;
    const QPointF ecken[] = {Punkt(linie.Pfeil->Spitze), Punkt(linie.Pfeil->Links), Punkt(linie.Pfeil->Rechts)};
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(ecken, 3);
}

// The plain straight lines share one pen and go to the rasteriser at once.
bool Schlicht(const TBildkante& linie)
{
    return !linie.Markiert && linie.Art == TKantenart::Kante && Gerade(linie.Kurve);
}

void Linien(QPainter& p, const TZeichnung& Z)
{
    QVarLengthArray<QLineF, MaxKanten> gerade;
    for (const TBildkante& linie : Z.Kanten)
        if (Schlicht(linie))
            if (const QLineF l = Sichtbar(linie, Z.Kreisradius()); !l.isNull())
                gerade.append(l);
    p.setPen(QPen(Farbe::Kante, Linienbreite, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(gerade.constData(), static_cast<int>(gerade.size()));
    if (Z.Gerichtet)
        for (const TBildkante& linie : Z.Kanten)
            if (Schlicht(linie))
                Spitze(p, linie, Farbe::Kante);

    // Marked lines over the others, what is looked at now on top.
    for (int lage = 0; lage < 3; ++lage) {
        for (const TBildkante& linie : Z.Kanten) {
            const int eigene = !linie.Markiert ? 0 : linie.Zustand == TKantenzustand::Gewaehlt ? 1 : 2;
            if (eigene != lage)
                continue;
            if (Schlicht(linie))
                continue;
            const bool gerade = Gerade(linie.Kurve);
            const QPen stift = Stift(linie);
            p.setPen(stift);
            if (gerade) {
                if (const QLineF l = Sichtbar(linie, Z.Kreisradius()); !l.isNull())
                    p.drawLine(l);
            } else {
                const TKurve k = linie.Pfeil ? Teilkurve(linie.Kurve, 0, linie.Pfeil->Ansatz) : linie.Kurve;
                QPainterPath pfad(Punkt(k.A));
                pfad.cubicTo(Punkt(k.C1), Punkt(k.C2), Punkt(k.B));
                p.strokePath(pfad, p.pen());
            }
            Spitze(p, linie, stift.color());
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
// smoothing, and without it they fill fastest. Both go to whole pixels of
// the device, each side of the frame at least one wide: a frame thinner
// than a pixel would lose a side wherever it falls between two.
void Kasten(QPainter& p, const QRectF& feld, double rand, const QColor& randfarbe)
{
    // The painter's own device coordinates, whatever it is redirected to.
    const QTransform t = p.combinedTransform();
    if (t.type() > QTransform::TxScale) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(feld, randfarbe);
        p.fillRect(feld.adjusted(rand, rand, -rand, -rand), Farbe::Hintergrund);
        p.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    const QRectF geraet = t.mapRect(feld);
    const QRect aussen(QPoint(qRound(geraet.left()), qRound(geraet.top())),
                       QPoint(qRound(geraet.right()) - 1, qRound(geraet.bottom()) - 1));
    const int breite = std::max(1, qRound(rand * std::min(std::abs(t.m11()), std::abs(t.m22()))));
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(aussen, randfarbe);
    p.fillRect(aussen.adjusted(breite, breite, -breite, -breite), Farbe::Hintergrund);
    p.restore();
}

void Etiketten(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Gewichtsschrift * Z.Schriftmass));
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

void Nummer(QPainter& p, TPunkt ort, const QString& nummer, double radius, const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(Punkt(ort), radius, radius);
    p.setPen(Farbe::Hintergrund);
    Mittig(p, Punkt(ort), nummer);
}

void Knoten(QPainter& p, const TZeichnung& Z)
{
    const double mass = Z.Schriftmass;
    const QFont name = Schrift(Z.Namensgroesse(), true);
    const QFont nummer = Schrift(Nummernschrift * mass, true);
    const double radius = Z.Kreisradius();
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        // A second ring: the start shows without colour.
        if (k.Marke.Start)
            Scheibe(p, k.Ort, radius + Startabstand, Startrand, Farbe::Umriss, Farbe::Hintergrund);
        if (k.Knoten == 0) {
            QPen pen(Farbe::PlatzhalterUmriss, Knotenrand);
            pen.setDashPattern({3, 2});
            p.setPen(pen);
            p.setBrush(Farbe::Platzhalter);
            p.drawEllipse(Punkt(k.Ort), radius, radius);
        } else if (k.Marke.Aktuell) {
            Scheibe(p, k.Ort, radius, AktuellerKnotenrand, Farbe::Aktuell, Fuellung(k.Marke));
        } else {
            Scheibe(p, k.Ort, radius, k.Marke.Zustand == TKnotenzustand::Markiert ? MarkierterKnotenrand : Knotenrand,
                    Farbe::Umriss, Fuellung(k.Marke));
        }
        p.setFont(name);
        p.setPen(k.Knoten == 0 ? Farbe::PlatzhalterUmriss : Farbwert(Schriftfarbe(Fuellfarbe(k.Marke))));
        Mittig(p, Punkt(k.Ort), Text(k.Anzeige));
        if (k.Marke.Nummer > 0) {
            p.setFont(nummer);
            Nummer(p, Knotennummernort(k, mass, radius), QString::number(k.Marke.Nummer), Nummernradius * mass, Farbe::Umriss);
        }
    }
}

void Werte(QPainter& p, const TZeichnung& Z)
{
    p.setFont(Schrift(Wertschrift * Z.Schriftmass, true));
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
    p.setFont(Schrift(Nummernschrift * Z.Schriftmass, true));
    for (const TBildkante& linie : Z.Kanten)
        for (const TNummernschild& n : linie.Nummern)
            Nummer(p, n.Ort, QString::number(n.Nummer), Nummernradius * Z.Schriftmass,
                   linie.Zustand == TKantenzustand::Aktuell ? Farbe::Aktuell : Farbe::Gewaehlt);
}

void Unterschrift(QPainter& p, const TZeichnung& Z)
{
    if (Z.Unterschrift.empty())
        return;
    const QString text = Text(Z.Unterschrift);
    const QRectF streifen(10, Bildseite, Bildseite - 20, Unterschriftshoehe);
    // A long caption gets smaller type, down to a limit, and is cut after that.
    const double groesse = Unterschriftsschrift * Z.Schriftmass;
    QFont font = Schrift(groesse);
    const double breite = QFontMetricsF(font).horizontalAdvance(text);
    if (breite > streifen.width())
        font.setPixelSize(std::max(18, static_cast<int>(groesse * streifen.width() / breite)));
    p.setFont(font);
    p.setPen(Farbe::Text);
    p.drawText(streifen, Qt::AlignCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, streifen.width()));
}

// The size of a sign of the key in the drawing's units, as a box on the
// picture would have it.
TRechteck Zeichenfeld(const TLegendeneintrag& e)
{
    switch (e.Zeichen) {
    case TLegendenzeichen::Gewicht:
        return Etikettfeld({}, e.Muster, Gewichtsschrift);
    case TLegendenzeichen::Knotenwert:
        return Etikettfeld({}, e.Muster, Wertschrift);
    case TLegendenzeichen::Reihenfolge:
    case TLegendenzeichen::Knotennummer:
        break;
    }
    return {{}, Nummernradius, Nummernradius};
}

// The tallest sign, a box, fills the height.
double Zeichenmass(double hoch)
{
    return hoch / (2 * Etikettfeld({}, "0", Gewichtsschrift).HalbeHoehe);
}

} // namespace

double Legendenzeichenbreite(const TLegendeneintrag& e, double hoch)
{
    return 2 * Zeichenmass(hoch) * Zeichenfeld(e).HalbeBreite;
}

void ZeichneLegendenzeichen(QPainter& p, const TLegendeneintrag& e, double links, double mitte, double hoch)
{
    const TRechteck feld = Zeichenfeld(e);
    const double s = Zeichenmass(hoch);
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate(links + s * feld.HalbeBreite, mitte);
    p.scale(s, s);
    const QString muster = Text(e.Muster);
    const QRectF kasten = Rechteck(feld);
    switch (e.Zeichen) {
    case TLegendenzeichen::Gewicht:
        Kasten(p, kasten, 1.5, Farbe::Etikettrand);
        p.setFont(Schrift(Gewichtsschrift));
        p.setPen(Farbe::Text);
        Mittig(p, {}, muster);
        break;
    case TLegendenzeichen::Knotenwert:
        Kasten(p, kasten, 2, Farbe::Umriss);
        p.setFont(Schrift(Wertschrift, true));
        p.setPen(Farbe::Text);
        Mittig(p, {}, muster);
        break;
    case TLegendenzeichen::Reihenfolge:
    case TLegendenzeichen::Knotennummer:
        p.setFont(Schrift(Nummernschrift, true));
        Nummer(p, {}, muster, Nummernradius,
               e.Zeichen == TLegendenzeichen::Reihenfolge ? Farbe::Gewaehlt : Farbe::Umriss);
        break;
    }
    p.restore();
}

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
