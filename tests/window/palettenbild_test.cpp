#include "ui/Palettenbild.h"

#include <QTest>

#include <cstdlib>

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
};

QTEST_MAIN(PalettenbildTest)
#include "palettenbild_test.moc"
