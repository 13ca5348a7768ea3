/*
 * Writes images as PNG through SchreibePng into memory and checks that Qt's own reader gives them
 * back unchanged. Each data row builds an image from a size, a colour count and a seed; the test
 * encodes it, decodes the bytes and compares the two. A last case checks that a failed write is
 * reported.
 */
#include "core/TestGraphs.h"

#include "ui/ausgabe/Pngdatei.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

namespace {

// An image with a colour table of n colours, its pixels at random from it.
QImage Tabellenbild(int breite, int hoehe, int n, std::uint64_t seed)
{
    QImage bild(breite, hoehe, QImage::Format_Indexed8);
    // qRgb sets alpha to 255, so the table is opaque. Red equals the index, which keeps the
    // colours distinct up to n = 256.
    QList<QRgb> tabelle;
    for (int i = 0; i < n; ++i)
        tabelle << qRgb(i, 255 - i, (i * 37) % 256);
    bild.setColorTable(tabelle);
    bild.setDotsPerMeterX(27307);
    bild.setDotsPerMeterY(27307);
    Zufall z(seed);
    // The constructor leaves the pixels uninitialised, so each one must be set here. With n = 5,
    // row 120 holds index 2 in columns 0 to 59 and noise in 60 to 96.
    for (int y = 0; y < hoehe; ++y) {
        uchar* zeile = bild.scanLine(y);
        // Runs, as a drawing has them, and noise, which compresses badly.
        for (int x = 0; x < breite; ++x)
            zeile[x] = static_cast<uchar>(x % 97 < 60 ? (y / 50) % n : z.Bis(n));
    }
    return bild;
}

QByteArray AlsPng(const QImage& bild)
{
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    // A failed write gives an empty array, which the signature check then rejects.
    if (!SchreibePng(ziel, bild))
        return {};
    return ziel.data();
}

QImage Gelesen(const QByteArray& png)
{
    QBuffer quelle;
    quelle.setData(png);
    quelle.open(QIODevice::ReadOnly);
    QImageReader reader(&quelle, "png");
    return reader.read();
}

} // namespace

class PngdateiTest : public QObject {
    Q_OBJECT

private slots:
    // libpng reads back every pixel, the table and the resolution, and
    // checks each chunk's CRC and the stream's Adler-32 on the way.
    void readsBackAsWritten_data()
    {
        QTest::addColumn<QImage>("bild");
        QTest::newRow("one pixel, one colour") << Tabellenbild(1, 1, 1, 1);
        QTest::newRow("lines not a multiple of four") << Tabellenbild(37, 23, 5, 2);
        QTest::newRow("full table") << Tabellenbild(300, 200, 256, 3);
        QTest::newRow("large, compressed in strips") << Tabellenbild(4095, 2200, 230, 4);
        QImage ohneAufloesung = Tabellenbild(64, 64, 16, 5);
        // Clearing X alone is enough to skip the comparison of both resolutions below.
        ohneAufloesung.setDotsPerMeterX(0);
        QTest::newRow("no resolution") << ohneAufloesung;
        QImage durchsichtig = Tabellenbild(64, 64, 16, 6);
        durchsichtig.setColor(3, qRgba(1, 2, 3, 100));
        QTest::newRow("a colour partly transparent") << durchsichtig;
        QTest::newRow("true colour") << Tabellenbild(640, 480, 200, 7).convertToFormat(QImage::Format_RGB32);
    }

    void readsBackAsWritten()
    {
        QFETCH(QImage, bild);
        const QByteArray png = AlsPng(bild);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage gelesen = Gelesen(png);
        QVERIFY(!gelesen.isNull());
        QCOMPARE(gelesen.size(), bild.size());
        if (bild.format() == QImage::Format_Indexed8) {
            QCOMPARE(gelesen.format(), QImage::Format_Indexed8);
            QCOMPARE(gelesen.colorTable(), bild.colorTable());
        }
        // Formats may differ after reading, as for true colour, so both sides are converted before
        // their pixels are compared.
        QCOMPARE(gelesen.convertToFormat(QImage::Format_ARGB32), bild.convertToFormat(QImage::Format_ARGB32));
        if (bild.dotsPerMeterX() > 0) {
            QCOMPARE(gelesen.dotsPerMeterX(), bild.dotsPerMeterX());
            QCOMPARE(gelesen.dotsPerMeterY(), bild.dotsPerMeterY());
        }
    }

    void aDeviceThatRefusesGivesFalse()
    {
        QBuffer zu;
        zu.open(QIODevice::ReadOnly);
        // The buffer is open for reading only, so it accepts no bytes.
        QVERIFY(!SchreibePng(zu, Tabellenbild(300, 200, 20, 8)));
    }
};

QTEST_MAIN(PngdateiTest)
#include "pngdatei_test.moc"
