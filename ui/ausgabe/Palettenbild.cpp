#include "ui/ausgabe/Palettenbild.h"

#include "ui/ausgabe/Grossbild.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int Tabellengroesse = 256;

int Abstand(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// A value for each colour, in one flat table with open addressing: a
// picture has a few thousand colours, met hundreds of thousands of times.
// 0 marks a free place; no colour is 0, since each has its alpha set.
template <typename Wert>
class TFarbtafel {
public:
    Wert& operator[](QRgb farbe)
    {
        std::size_t i = Platz(farbe);
        if (plaetze_[i].farbe == 0) {
            if (2 * (belegt_ + 1) > plaetze_.size()) {
                Verdopple();
                i = Platz(farbe);
            }
            plaetze_[i].farbe = farbe;
            ++belegt_;
        }
        return plaetze_[i].wert;
    }

    // Only for a colour that is in the table.
    const Wert& Von(QRgb farbe) const { return plaetze_[Platz(farbe)].wert; }

    template <typename F>
    void FuerJede(F&& f) const
    {
        for (const auto& p : plaetze_)
            if (p.farbe != 0)
                f(p.farbe, p.wert);
    }

    std::size_t Anzahl() const { return belegt_; }

private:
    struct TPlatz {
        QRgb farbe = 0;
        Wert wert{};
    };

    // The colour's place, or the free place where it belongs.
    std::size_t Platz(QRgb farbe) const
    {
        const std::size_t maske = plaetze_.size() - 1;
        std::size_t i = (farbe * 0x9E3779B1u) >> 8 & maske;
        while (plaetze_[i].farbe != farbe && plaetze_[i].farbe != 0)
            i = (i + 1) & maske;
        return i;
    }

    void Verdopple()
    {
        std::vector<TPlatz> alt(plaetze_.size() * 2);
        alt.swap(plaetze_);
        for (const auto& p : alt)
            if (p.farbe != 0)
                plaetze_[Platz(p.farbe)] = p;
    }

    std::vector<TPlatz> plaetze_ = std::vector<TPlatz>(4096);
    std::size_t belegt_ = 0;
};

bool Gleich8(const QRgb* p, QRgb farbe)
{
    QRgb anders = 0;
    for (int i = 0; i < 8; ++i)
        anders |= p[i] ^ farbe;
    return anders == 0;
}

// Calls f(colour, x, y, length) for each run of equal pixels in the lines
// von to bis - 1; areas of one colour make most of the picture, so the runs
// are long.
template <typename F>
void Laeufe(const QImage& bild, int von, int bis, F&& f)
{
    const int breite = bild.width();
    for (int y = von; y < bis; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int x = 0;
        while (x < breite) {
            const QRgb farbe = zeile[x];
            const int anfang = x;
            // Eight pixels at a time, which the compiler compares at once.
            while (x + 8 <= breite && Gleich8(zeile + x, farbe))
                x += 8;
            while (x < breite && zeile[x] == farbe)
                ++x;
            f(farbe | 0xFF000000u, anfang, y, x - anfang);
        }
    }
}

} // namespace

QImage Palettenbild(const QImage& vorlage)
{
    const QImage bild = vorlage.convertToFormat(QImage::Format_RGB32);
    const int breite = bild.width(), hoehe = bild.height();

    // Counted strip by strip, on several cores, and then added up.
    std::vector<TFarbtafel<std::int64_t>> teile(static_cast<std::size_t>(Streifenzahl(breite, hoehe)));
    Streifenweise(breite, hoehe, [&](int nummer, int von, int bis) {
        auto& anzahl = teile[static_cast<std::size_t>(nummer)];
        Laeufe(bild, von, bis, [&](QRgb farbe, int, int, int laenge) { anzahl[farbe] += laenge; });
    });
    TFarbtafel<std::int64_t> anzahl;
    for (const auto& teil : teile)
        teil.FuerJede([&](QRgb farbe, std::int64_t n) { anzahl[farbe] += n; });

    std::vector<std::pair<QRgb, std::int64_t>> farben;
    farben.reserve(anzahl.Anzahl());
    anzahl.FuerJede([&](QRgb farbe, std::int64_t n) { farben.emplace_back(farbe, n); });
    std::sort(farben.begin(), farben.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<QRgb> tabelle;
    TFarbtafel<std::uint8_t> index;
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

    QImage ergebnis = Grossbild(breite, hoehe, QImage::Format_Indexed8);
    if (ergebnis.isNull())
        return ergebnis;
    ergebnis.setColorTable(tabelle);
    ergebnis.setDotsPerMeterX(bild.dotsPerMeterX());
    ergebnis.setDotsPerMeterY(bild.dotsPerMeterY());
    uchar* bits = ergebnis.bits();
    const qsizetype zeilenlaenge = ergebnis.bytesPerLine();
    Streifenweise(breite, hoehe, [&](int, int von, int bis) {
        Laeufe(bild, von, bis, [&](QRgb farbe, int x, int y, int laenge) {
            std::fill_n(bits + y * zeilenlaenge + x, laenge, index.Von(farbe));
        });
    });
    return ergebnis;
}
