#include "ui/ausgabe/Pngdatei.h"

#include "ui/ausgabe/Grossbild.h"

#include <QIODevice>
#include <QImageWriter>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace {

// zlib's level 3 of 9: about a quarter larger than the default, three
// times as fast, and a fraction of a true-colour file.
constexpr int Stufe = 3;

using TBytes = std::vector<unsigned char>;

void Zahl(TBytes& b, std::uint32_t n)
{
    b.insert(b.end(), {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                       static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
}

// A chunk: its length, type, data and the CRC of type and data.
bool Abschnitt(QIODevice& ziel, const char* typ, const unsigned char* daten, std::size_t laenge)
{
    TBytes kopf;
    Zahl(kopf, static_cast<std::uint32_t>(laenge));
    kopf.insert(kopf.end(), typ, typ + 4);
    uLong crc = crc32(0, kopf.data() + 4, 4);
    // Without data crc32_z would start afresh.
    if (laenge > 0)
        crc = crc32_z(crc, daten, laenge);
    TBytes ende;
    Zahl(ende, static_cast<std::uint32_t>(crc));
    const auto schreibe = [&](const unsigned char* p, std::size_t n) {
        return n == 0 || ziel.write(reinterpret_cast<const char*>(p), static_cast<qint64>(n)) == static_cast<qint64>(n);
    };
    return schreibe(kopf.data(), kopf.size()) && schreibe(daten, laenge) && schreibe(ende.data(), ende.size());
}

bool Abschnitt(QIODevice& ziel, const char* typ, const TBytes& daten)
{
    return Abschnitt(ziel, typ, daten.data(), daten.size());
}

// One strip's lines, each after its filter byte 0 (none), as raw deflate
// data that ends on a byte border and, but for the last strip, leaves the
// stream open; so the strips' data one after the other is one stream.
// adler is the Adler-32 of the strip's uncompressed bytes.
bool Presse(const QImage& bild, int von, int bis, bool letzter, TBytes& aus, uLong& adler)
{
    z_stream z{};
    if (deflateInit2(&z, Stufe, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto breite = static_cast<uInt>(bild.width());
    aus.resize(deflateBound(&z, (uLong{breite} + 1) * static_cast<uLong>(bis - von)) + 16);
    z.next_out = aus.data();
    z.avail_out = static_cast<uInt>(aus.size());
    adler = adler32(0, nullptr, 0);
    unsigned char filter = 0;
    bool gut = true;
    for (int y = von; y < bis && gut; ++y) {
        const auto* zeile = bild.constScanLine(y);
        adler = adler32(adler, &filter, 1);
        adler = adler32(adler, zeile, breite);
        z.next_in = &filter;
        z.avail_in = 1;
        gut = deflate(&z, Z_NO_FLUSH) == Z_OK;
        z.next_in = const_cast<Bytef*>(zeile);
        z.avail_in = breite;
        const int schluss = y + 1 < bis ? Z_NO_FLUSH : letzter ? Z_FINISH : Z_SYNC_FLUSH;
        gut = gut && deflate(&z, schluss) == (schluss == Z_FINISH ? Z_STREAM_END : Z_OK);
    }
    if (von == bis && letzter)
        gut = deflate(&z, Z_FINISH) == Z_STREAM_END;
    aus.resize(z.total_out);
    deflateEnd(&z);
    return gut;
}

bool Offen(const QImage& bild)
{
    for (const QRgb farbe : bild.colorTable())
        if (qAlpha(farbe) != 255)
            return false;
    return true;
}

} // namespace

bool SchreibePng(QIODevice& ziel, const QImage& bild)
{
    if (bild.format() != QImage::Format_Indexed8 || bild.isNull() || !Offen(bild)) {
        QImageWriter png(&ziel, "png");
        // Qt's quality 60 is zlib's level 3.
        png.setQuality(60);
        return png.write(bild);
    }
    const int breite = bild.width(), hoehe = bild.height();
    const int n = Streifenzahl(breite, hoehe);
    std::vector<TBytes> teile(static_cast<std::size_t>(n));
    std::vector<uLong> adler(static_cast<std::size_t>(n));
    std::vector<z_off_t> laenge(static_cast<std::size_t>(n));
    std::vector<char> gut(static_cast<std::size_t>(n), 0);
    Streifenweise(breite, hoehe, [&](int i, int von, int bis) {
        const auto s = static_cast<std::size_t>(i);
        gut[s] = Presse(bild, von, bis, i == n - 1, teile[s], adler[s]);
        laenge[s] = static_cast<z_off_t>((std::int64_t{breite} + 1) * (bis - von));
    });
    for (int i = 0; i < n; ++i)
        if (!gut[static_cast<std::size_t>(i)])
            return false;
    // The zlib stream: its header (deflate with a 32 KB window, level 3 in
    // the flags), the strips, and the Adler-32 of all, combined.
    teile.front().insert(teile.front().begin(), {0x78, 0x5E});
    uLong gesamt = adler32(0, nullptr, 0);
    for (int i = 0; i < n; ++i)
        gesamt = adler32_combine(gesamt, adler[static_cast<std::size_t>(i)], laenge[static_cast<std::size_t>(i)]);
    Zahl(teile.back(), static_cast<std::uint32_t>(gesamt));

    static const char signatur[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    if (ziel.write(signatur, sizeof signatur) != sizeof signatur)
        return false;
    TBytes kopf;
    Zahl(kopf, static_cast<std::uint32_t>(breite));
    Zahl(kopf, static_cast<std::uint32_t>(hoehe));
    // 8 bits per pixel, an index into the colour table; deflate, filters
    // named line by line (here none), not interlaced.
    kopf.insert(kopf.end(), {8, 3, 0, 0, 0});
    TBytes palette;
    for (const QRgb farbe : bild.colorTable())
        palette.insert(palette.end(), {static_cast<unsigned char>(qRed(farbe)), static_cast<unsigned char>(qGreen(farbe)),
                                       static_cast<unsigned char>(qBlue(farbe))});
    if (!Abschnitt(ziel, "IHDR", kopf) || !Abschnitt(ziel, "PLTE", palette))
        return false;
    if (bild.dotsPerMeterX() > 0 && bild.dotsPerMeterY() > 0) {
        TBytes aufloesung;
        Zahl(aufloesung, static_cast<std::uint32_t>(bild.dotsPerMeterX()));
        Zahl(aufloesung, static_cast<std::uint32_t>(bild.dotsPerMeterY()));
        aufloesung.push_back(1); // per metre
        if (!Abschnitt(ziel, "pHYs", aufloesung))
            return false;
    }
    for (const TBytes& teil : teile)
        if (!Abschnitt(ziel, "IDAT", teil))
            return false;
    return Abschnitt(ziel, "IEND", nullptr, 0);
}
