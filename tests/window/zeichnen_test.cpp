/*
 * Paints small graphs into an in-memory image through ZeichneGraph and compares single pixels with
 * the expected colours. Each test builds a highlight or result, turns it into a TZeichnung with
 * ZeichnungAus, has Gemalt render it, and samples points found from the drawing's own geometry.
 * Node numbers start at 1, so the slot at index 0 is skipped throughout. Colours are compared
 * exactly, and a change to the painted palette has to be repeated here.
 */
#include "ZeichnungTestSupport.h"

#include "graph/bild/Palette.h"
#include "graph/bild/Zeichnung.h"
#include "graph/befehle/Ergebnis.h"
#include "ui/bild/Zeichnen.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace window;

namespace {

// One node in each state, and a placeholder.
TZeichnung Zustaende()
{
    THervorhebung H;
    // The order matters: entry i - 1 becomes the state of node i, and the test's list of expected
    // colours is indexed the same way.
    const TKnotenzustand zustaende[] = {TKnotenzustand::Normal, TKnotenzustand::Wartend, TKnotenzustand::Markiert,
                                        TKnotenzustand::Besucht, TKnotenzustand::Fertig};
    for (int i = 1; i <= 5; ++i)
        H.Knoten[i].Zustand = zustaende[i - 1];
    H.Unterschrift = "Zustände";
    // The list has no X, so the edge CX brings in the placeholder as node 6, after the five listed
    // nodes.
    return ZeichnungAus(MakeGraph("ABCDE", {"AB,1", "CX,2"}), {}, H);
}

// An omitted ziel is a null rectangle and stands for the whole image. Sizes and ziel are in
// logical units: 640 x 700 at ratio 2 gives 1280 x 1400 pixels, while the painter still works in
// 640 x 700.
QImage Gemalt(const TZeichnung& Z, QSize groesse, qreal pixelverhaeltnis = 1, QRectF ziel = {})
{
    QImage bild(groesse * pixelverhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    // Black shows up whatever the painter leaves untouched, so the tests can tell the target's
    // white from the surroundings.
    bild.fill(Qt::black);
    QPainter painter(&bild);
    ZeichneGraph(painter, Z, ziel.isNull() ? QRectF(QPointF(), QSizeF(groesse)) : ziel);
    return bild;
}

} // namespace

class ZeichnenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name without _data; the column names and types
    // must match the QFETCH lines there.
    void paintsEachNodeInTheColourOfItsState_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<qreal>("pixelverhaeltnis");
        QTest::addColumn<QRectF>("ziel");
        QTest::newRow("image") << QSize(1280, 900) << qreal(1) << QRectF(0, 0, 1280, 900);
        QTest::newRow("high dpi") << QSize(640, 700) << qreal(2) << QRectF(0, 0, 640, 700);
        // Only this row has a target away from the origin, so it alone reaches the check for black
        // outside the target.
        QTest::newRow("part of a page") << QSize(900, 900) << qreal(1) << QRectF(100, 200, 500, 600);
    }

    void paintsEachNodeInTheColourOfItsState()
    {
        QFETCH(QSize, groesse);
        QFETCH(qreal, pixelverhaeltnis);
        QFETCH(QRectF, ziel);
        const TZeichnung Z = Zustaende();
        const QImage bild = Gemalt(Z, groesse, pixelverhaeltnis, ziel);

        const QColor erwartet[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xDE, 0x8A), QColor(0xF5, 0xAE, 0x80),
                                   QColor(0x72, 0xA8, 0xDA), QColor(0x4F, 0x86, 0xC0), QColor(0xF0, 0xF0, 0xF0)};
        std::vector<int> grau;
        for (int i = 1; i <= 6; ++i) {
            const QColor farbe = Fuellung(bild, Z, i, ziel);
            QCOMPARE(farbe, erwartet[i - 1]);
            // The placeholder stays out of the grey comparison: its 240 is only 15 away from the
            // white of a normal node. The five states give 255, 220, 191, 157 and 124, the closest
            // pair being 29 apart.
            if (i <= 5)
                grau.push_back(qGray(farbe.rgb()));
        }
        // Apart in a grey print, too: any two states a clear step of grey.
        for (std::size_t a = 0; a < grau.size(); ++a)
            for (std::size_t b = a + 1; b < grau.size(); ++b)
                QVERIFY2(std::abs(grau[a] - grau[b]) >= 28, qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));

        // The picture stays inside its target, filled white.
        const auto pixel = [&](QPointF p) { return bild.pixelColor((p * pixelverhaeltnis).toPoint()); };
        // pixelColor counts device pixels, hence the scaling in the lambda: at ratio 2 the point
        // (2, 2) is read at (4, 4).
        QCOMPARE(pixel(ziel.topLeft() + QPointF(2, 2)), QColor(Qt::white));
        if (ziel.left() > 0)
            QCOMPARE(pixel(ziel.topLeft() - QPointF(2, 2)), QColor(Qt::black));
    }

    void marksTheResultInItsColour()
    {
        THervorhebung H;
        // Marks the edge AB only; BC has to keep the plain line colour.
        H.Kanten.push_back({1, 1, 2, TKantenzustand::Gewaehlt, 1});
        const TZeichnung Z = ZeichnungAus(MakeGraph("ABC", {"AB,1", "BC,2"}), {}, H);
        const QRectF ziel(0, 0, 1000, 1070);
        const QImage bild = Gemalt(Z, ziel.size().toSize());
        // A quarter along each line, clear of labels and nodes.
        const auto farbe = [&](const TBildkante& linie) {
            const TPunkt p = Kurvenpunkt(linie.Kurve, 0.25);
            return bild.pixelColor(Bildabbildung(ziel).map(QPointF(p.X, p.Y)).toPoint());
        };
        QCOMPARE(farbe(Z.Kanten[0]), QColor(0xD5, 0x5E, 0x00));
        QCOMPARE(farbe(Z.Kanten[1]), QColor(0x5A, 0x5A, 0x5A));
    }

    // An arc's head shows beside its line just outside the target's circle,
    // in the line's colour, plain or marked, at any angle; nothing of the
    // kind at its start, nor on an undirected edge.
    void paintsArrowheadsAtTheTarget_data()
    {
        QTest::addColumn<double>("winkel");
        QTest::addColumn<bool>("markiert");
        for (const double winkel : {0.0, 0.8, 2.0, 3.6, 5.1})
            for (const bool markiert : {false, true})
                QTest::addRow("%.1f %s", winkel, markiert ? "marked" : "plain") << winkel << markiert;
    }

    void paintsArrowheadsAtTheTarget()
    {
        QFETCH(double, winkel);
        QFETCH(bool, markiert);
        TAnordnung A;
        // Node 2 lies 320 units from node 1 in the given direction, at (820, 500) for angle 0. The
        // distance is never zero, which the division by the line's length below relies on.
        const TPunkt von{500, 500}, nach{500 + 320 * std::cos(winkel), 500 + 320 * std::sin(winkel)};
        A.Setze(1, von);
        A.Setze(2, nach);
        THervorhebung H;
        if (markiert)
            H.Kanten.push_back({1, 1, 2, TKantenzustand::Gewaehlt, 0});
        TGraph G = MakeGraph("AB", {"AB,1"});
        const QColor farbe = markiert ? QColor(0xD5, 0x5E, 0x00) : QColor(0x5A, 0x5A, 0x5A);
        // At this size the drawing's units are used directly as pixel coordinates below; another
        // size would need Bildabbildung, as in the test above.
        const QRectF ziel(0, 0, 1000, 1070);
        // Pixels of the line's colour in a ring just outside a node's circle,
        // clear of the line itself.
        const auto beiDerLinie = [&](const QImage& bild, const TZeichnung& Z, std::int32_t knoten) {
            const TPunkt mitte = Z.Knoten[knoten].Ort, p = Z.Knoten[1].Ort, q = Z.Knoten[2].Ort;
            const double radius = Z.Kreisradius(), halbeLinie = (markiert ? 9 : 3) / 2.0;
            int anzahl = 0;
            // The square has to enclose the ring tested below; a wider ring or larger circle may
            // need more than 70.
            for (int y = static_cast<int>(mitte.Y) - 70; y <= mitte.Y + 70; ++y) {
                for (int x = static_cast<int>(mitte.X) - 70; x <= mitte.X + 70; ++x) {
                    // Half a pixel is added to measure from the pixel's centre.
                    const double dx = x + 0.5 - mitte.X, dy = y + 0.5 - mitte.Y;
                    const double r = std::hypot(dx, dy);
                    // Distance from the line through both nodes: the cross product divided by the
                    // line's length. At angle 0, a centre 6 units below the line gives 320 * 6 /
                    // 320 = 6.
                    const double quer = std::abs((q.X - p.X) * (y + 0.5 - p.Y) - (q.Y - p.Y) * (x + 0.5 - p.X))
                                        / std::hypot(q.X - p.X, q.Y - p.Y);
                    // The margins keep out the circle's rim and the line's own edge: a marked line
                    // needs more than 4.5 + 1.5 = 6, a plain one more than 3. Blended pixels at an
                    // edge differ in colour and don't count.
                    if (r > radius + 3 && r < radius + 30 && quer > halbeLinie + 1.5 && bild.pixelColor(x, y) == farbe)
                        ++anzahl;
                }
            }
            return anzahl;
        };
        // Set before ZeichnungAus, which builds the drawing from the graph; each direction setting
        // therefore gets its own drawing.
        G.Gerichtet = true;
        const TZeichnung gerichtet = ZeichnungAus(G, A, H);
        const QImage pfeil = Gemalt(gerichtet, ziel.size().toSize());
        QVERIFY2(beiDerLinie(pfeil, gerichtet, 2) > (markiert ? 40 : 15), qPrintable(QString::number(beiDerLinie(pfeil, gerichtet, 2))));
        QCOMPARE(beiDerLinie(pfeil, gerichtet, 1), 0);
        G.Gerichtet = false;
        const TZeichnung ungerichtet = ZeichnungAus(G, A, H);
        QCOMPARE(beiDerLinie(Gemalt(ungerichtet, ziel.size().toSize()), ungerichtet, 2), 0);
    }

    // A colouring fills each node with its number's colour over its state,
    // writes the number beside it in a box, and the name in a colour that
    // reads on the fill: so a grey copy still tells the colours by number.
    void paintsAColouringWithItsNumbers()
    {
        const TGraph G = MakeGraph("ABCDEFGHIJ", {});
        TErgebnis E;
        E.Befehl = TBefehl::Tiefensuche;
        E.MitFarben = true;
        E.Farben = 10;
        for (int i = 1; i <= 10; ++i)
            E.Farbe[i] = i;
        // Colour 0 means none, so node 10 tests the uncoloured case although Farben stays at 10.
        E.Farbe[10] = 0;
        THervorhebung H = HervorhebungAus(E, G);
        // Gives node 2 a state with a fill of its own, so the loop below proves that the colour
        // wins over it.
        H.Knoten[2].Zustand = TKnotenzustand::Fertig;
        const TZeichnung Z = ZeichnungAus(G, {}, H);
        const QRectF ziel(0, 0, 1000, 1070);
        const QImage bild = Gemalt(Z, ziel.size().toSize());
        for (int i = 1; i <= 9; ++i) {
            const TFarbe f = Palettenfarbe(i);
            QCOMPARE(Fuellung(bild, Z, i, ziel), QColor(f.R, f.G, f.B));
            QCOMPARE(QString::fromStdString(Z.Knoten[i].Marke.Wert), QString::number(i));
            // The box beside the node holds its number in dark type on white.
            const TRechteck& feld = Z.Knoten[i].WertFeld;
            // The box is stored as centre and half extents in drawing units; it is mapped to
            // pixels and shrunk by 3 on each side so that its frame isn't counted as type.
            const QRect kasten = Bildabbildung(ziel).mapRect(QRectF(feld.Mitte.X - feld.HalbeBreite, feld.Mitte.Y - feld.HalbeHoehe,
                                                                     2 * feld.HalbeBreite, 2 * feld.HalbeHoehe))
                                     .toRect()
                                     .adjusted(3, 3, -3, -3);
            int dunkel = 0;
            for (int y = kasten.top(); y <= kasten.bottom(); ++y)
                for (int x = kasten.left(); x <= kasten.right(); ++x)
                    dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
            // Asks only for some dark pixels, not a certain shape, so the check doesn't hang on
            // one font.
            QVERIFY2(dunkel > 5, qPrintable(QString::number(i)));
        }
        // No colour: the node keeps its white.
        QCOMPARE(Fuellung(bild, Z, 10, ziel), QColor(Qt::white));
        QVERIFY(Z.Knoten[10].Marke.Wert.empty());
        QCOMPARE(QString::fromStdString(Z.Knotenwerte), QString::fromUtf8(Farbwort));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(ZeichnenTest)
#include "zeichnen_test.moc"
