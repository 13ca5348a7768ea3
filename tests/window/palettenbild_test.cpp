#include "core/TestGraphs.h"

#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/ausgabe/Palettenbild.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

namespace {

// White with a red block; along the bottom a ramp of 200 reds, two pixels
// each, and the first of them once more with a green a step apart, which are
// the rarest colours of all.
QImage Vorlage(int nachbarn)
{
    QImage bild(400, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setDotsPerMeterX(12000);
    bild.setDotsPerMeterY(12000);
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 60; ++x)
            bild.setPixel(x, y, qRgb(0xD5, 0x5E, 0x00));
    for (int x = 0; x < 200; ++x) {
        bild.setPixel(x, 97, qRgb(x, 40, 0));
        bild.setPixel(x, 98, qRgb(x, 40, 0));
    }
    for (int x = 0; x < nachbarn; ++x)
        bild.setPixel(x, 99, qRgb(x, 41, 0));
    return bild;
}

// The colour table as first made, pixel by pixel with ordered maps: the
// faster one must give the same picture.
QImage Bisher(const QImage& vorlage)
{
    const QImage bild = vorlage.convertToFormat(QImage::Format_RGB32);
    const auto farbeBei = [&](int x, int y) { return reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] | 0xFF000000u; };
    // Looked up once for a run of one colour, only to save time.
    std::map<QRgb, std::int64_t> anzahl;
    std::int64_t* zuletzt = &anzahl[farbeBei(0, 0)];
    QRgb letzte = farbeBei(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (farbeBei(x, y) != letzte)
                zuletzt = &anzahl[letzte = farbeBei(x, y)];
            ++*zuletzt;
        }
    std::vector<std::pair<QRgb, std::int64_t>> farben(anzahl.begin(), anzahl.end());
    std::stable_sort(farben.begin(), farben.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QList<QRgb> tabelle;
    std::map<QRgb, int> index;
    for (const auto& [farbe, n] : farben) {
        if (tabelle.size() < 256) {
            index[farbe] = static_cast<int>(tabelle.size());
            tabelle << farbe;
            continue;
        }
        int best = 0, bestAbstand = std::numeric_limits<int>::max();
        for (int i = 0; i < tabelle.size(); ++i) {
            const int r = qRed(farbe) - qRed(tabelle[i]), g = qGreen(farbe) - qGreen(tabelle[i]),
                      b = qBlue(farbe) - qBlue(tabelle[i]);
            if (r * r + g * g + b * b < bestAbstand)
                best = i, bestAbstand = r * r + g * g + b * b;
        }
        index[farbe] = best;
    }
    QImage ergebnis(bild.size(), QImage::Format_Indexed8);
    ergebnis.setColorTable(tabelle);
    ergebnis.setDotsPerMeterX(bild.dotsPerMeterX());
    ergebnis.setDotsPerMeterY(bild.dotsPerMeterY());
    letzte = farbeBei(0, 0);
    int i = index[letzte];
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (farbeBei(x, y) != letzte)
                i = index[letzte = farbeBei(x, y)];
            ergebnis.scanLine(y)[x] = static_cast<uchar>(i);
        }
    return ergebnis;
}

// Large enough to be counted in strips on several cores: runs of a few
// thousand colours, of every length, some across a strip's border, and
// colours that differ only in the alpha the format ignores.
QImage Bunt()
{
    QImage bild(2501, 1800, QImage::Format_RGB32);
    Zufall z(7);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width();) {
            const QRgb farbe = z.Bis(4) == 0 ? 0xFFFFFFFFu : qRgb(z.Bis(40) * 6, z.Bis(30) * 8, z.Bis(3) * 100);
            const int laenge = std::min(bild.width() - x, 1 + z.Bis(z.Bis(2) ? 4 : 3000));
            for (int i = 0; i < laenge; ++i, ++x)
                zeile[x] = z.Bis(50) == 0 ? farbe & 0x00FFFFFFu : farbe;
        }
    }
    return bild;
}

} // namespace

class PalettenbildTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryColourOrTheNearest_data()
    {
        QTest::addColumn<int>("nachbarn");
        QTest::addColumn<int>("fehler"); // the largest change of a channel
        QTest::newRow("256 colours: exact") << 54 << 0;
        QTest::newRow("more: the rare ones take the nearest") << 200 << 1;
    }

    void keepsEveryColourOrTheNearest()
    {
        QFETCH(int, nachbarn);
        QFETCH(int, fehler);
        const QImage vorlage = Vorlage(nachbarn);
        const QImage bild = Palettenbild(vorlage);
        QCOMPARE(bild.format(), QImage::Format_Indexed8);
        QVERIFY(bild.colorCount() <= 256);
        QCOMPARE(bild.size(), vorlage.size());
        QCOMPARE(bild.dotsPerMeterX(), 12000);
        QCOMPARE(bild.dotsPerMeterY(), 12000);
        int groesster = 0;
        for (int y = 0; y < vorlage.height(); ++y)
            for (int x = 0; x < vorlage.width(); ++x) {
                const QRgb a = vorlage.pixel(x, y), b = bild.pixel(x, y);
                groesster = std::max({groesster, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
            }
        QCOMPARE(groesster, fehler);
        // The areas, which are what the eye sees, never change.
        QCOMPARE(bild.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(bild.pixel(30, 30), qRgb(0xD5, 0x5E, 0x00));
    }

    void keepsThePictureItAlwaysMade_data()
    {
        QTest::addColumn<QImage>("vorlage");
        QTest::newRow("256 colours") << Vorlage(54);
        QTest::newRow("more") << Vorlage(200);
        QTest::newRow("a few thousand colours in strips") << Bunt();
        const TGraph G = VollstaendigerGraph();
        QTest::newRow("an export in strips")
            << Rasterbild(ZeichnungAus(G, {}, HervorhebungAus(FuehreAus(TBefehl::TSP, G), G)), 1100);
    }

    void keepsThePictureItAlwaysMade()
    {
        QFETCH(QImage, vorlage);
        const QImage bild = Palettenbild(vorlage);
        const QImage bisher = Bisher(vorlage);
        QCOMPARE(bild.colorTable(), bisher.colorTable());
        QVERIFY(bild == bisher);
    }
};

QTEST_MAIN(PalettenbildTest)
#include "palettenbild_test.moc"
