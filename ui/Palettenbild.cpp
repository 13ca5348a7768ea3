/*
 * Turns a picture into one with 8 bits per pixel and a colour table of at most 256 entries. A
 * first pass over the runs counts how often each colour occurs; the most frequent colours get the
 * table entries, and each further colour is mapped to the nearest entry. A second pass writes the
 * table indices into the result.
 */
#include "ui/Palettenbild.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int Tabellengroesse = 256;

// Squared distance in RGB, which is enough for comparing; at most 3 * 255 * 255 = 195075, so an
// int holds it.
int Abstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// Calls f(colour, x, y, length) for each run of equal pixels; areas of one colour
// make most of the picture, so the runs are long.
template <typename F>
void Laeufe(const QImage& bild, F&& f)
{
    const int breite = bild.width(), hoehe = bild.height();
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int x = 0;
        while (x < breite) {
            const QRgb farbe = zeile[x];
            const int anfang = x;
            while (x < breite && zeile[x] == farbe)
                ++x;
            f(farbe, anfang, y, x - anfang);
        }
    }
}

} // namespace

QImage Palettenbild(const QImage& vorlage)
{
    const QImage bild = vorlage.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, std::int64_t> anzahl;
    // The top byte is set to FF here and again in the second pass, so that both use the same key.
    Laeufe(bild, [&](QRgb farbe, int, int, int laenge) { anzahl[farbe | 0xFF000000u] += laenge; });

    std::vector<std::pair<QRgb, std::int64_t>> farben(anzahl.begin(), anzahl.end());
    // Equal counts are ordered by colour value; otherwise the table would depend on the order of
    // the hash map.
    std::sort(farben.begin(), farben.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<QRgb> tabelle;
    std::unordered_map<QRgb, std::uint8_t> index;
    for (const auto& [farbe, n] : farben) {
        if (tabelle.size() < Tabellengroesse) {
            index[farbe] = static_cast<std::uint8_t>(tabelle.size());
            tabelle << farbe;
            continue;
        }
        int best = 0, bestAbstand = std::numeric_limits<int>::max();
        for (int i = 0; i < tabelle.size(); ++i)
            if (const int d = Abstand(farbe, tabelle[i]); d < bestAbstand)
                best = i, bestAbstand = d;
        index[farbe] = static_cast<std::uint8_t>(best);
    }

    QImage ergebnis(bild.size(), QImage::Format_Indexed8);
    // An empty picture or a failed allocation ends here, before any pixel is written.
    if (ergebnis.isNull())
        return ergebnis;
    ergebnis.setColorTable(tabelle);
    ergebnis.setDotsPerMeterX(bild.dotsPerMeterX());
    ergebnis.setDotsPerMeterY(bild.dotsPerMeterY());
    uchar* bits = ergebnis.bits();
    // Rows may be padded, so y is multiplied by this and not by the width.
    const qsizetype zeilenlaenge = ergebnis.bytesPerLine();
    Laeufe(bild, [&](QRgb farbe, int x, int y, int laenge) {
        std::fill_n(bits + y * zeilenlaenge + x, laenge, index[farbe | 0xFF000000u]);
    });
    return ergebnis;
}
