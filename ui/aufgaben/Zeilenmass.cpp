/*
 * Measures text in millimetres on one paint device and breaks it into lines, remembering fonts,
 * words and finished breaks. Schrift finds or makes a font's entry, and Breite and Umbruch draw on
 * the word widths kept there. Nothing is ever dropped from these stores, so they grow with the
 * text measured.
 */
#include "ui/aufgaben/Zeilenmass.h"

#include <QPaintDevice>

namespace {

// How far a line's measured width may lie from the sum of its parts, in em
// per join: kerning and shaping across a space move it by far less.
constexpr double Fuge = 0.25;

} // namespace

// Device units per millimetre: at 254 dpi this is 10, and widths are divided by it.
TZeilenmass::TZeilenmass(QPaintDevice& geraet)
    : geraet_(geraet), mm_(geraet.logicalDpiX() / 25.4)
{
}

// References into a std::map stay valid as entries are added, so callers may hold on to the
// result.
TZeilenmass::TSchrift& TZeilenmass::Schrift(const QFont& font)
{
    const QString schluessel = font.key();
    auto it = schriften_.find(schluessel);
    if (it == schriften_.end()) {
        const QFontMetricsF metrik(font, &geraet_);
        const TSchrift neu{metrik, metrik.lineSpacing() / mm_, metrik.height() / mm_,
                           metrik.horizontalAdvance(QStringLiteral(" ")) / mm_, {}};
        it = schriften_.emplace(schluessel, neu).first;
    }
    return it->second;
}

double TZeilenmass::Hoehe(const QFont& font)
{
    return Schrift(font).Hoehe;
}

double TZeilenmass::Breite(const QFont& font, const QString& text)
{
    return Breite(Schrift(font), text);
}

double TZeilenmass::Breite(TSchrift& S, const QString& text) const
{
    const auto it = S.Worte.constFind(text);
    if (it != S.Worte.constEnd())
        return *it;
    const double b = S.Metrik.horizontalAdvance(text) / mm_;
    S.Worte.insert(text, b);
    return b;
}

QStringList TZeilenmass::Umbruch(const QFont& font, const QString& text, double breite)
{
    // With 17 digits two different widths never share a key.
    const QString schluessel = font.key() + u'\n' + QString::number(breite, 'g', 17) + u'\n' + text;
    if (const auto it = umbrueche_.constFind(schluessel); it != umbrueche_.constEnd())
        return *it;
    TSchrift& S = Schrift(font);
    QStringList zeilen;
    QString zeile;
    // The line's width, measured or reckoned, and the joins reckoned since
    // it was last measured.
    double bisher = 0;
    int fugen = 0;
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word wider than breite still gets a line of its own; words are not split.
        if (zeile.isEmpty()) {
            zeile = wort;
            bisher = Breite(S, wort);
            fugen = 0;
            continue;
        }
        const QString laenger = zeile + u' ' + wort;
        double b = bisher + S.Leerzeichen + Breite(S, wort);
        // Each new word adds two joins, one on either side of the space. With Em 4 and no joins
        // reckoned yet this is 2 mm: at breite 100 a sum of 97 fits, 103 breaks, and 99 is
        // measured.
        const double spiel = Fuge * S.Em * (fugen + 2);
        const bool nah = b > breite - spiel && b <= breite + spiel;
        if (nah)
            b = S.Metrik.horizontalAdvance(laenger) / mm_;
        if (b > breite) {
            zeilen << zeile;
            zeile = wort;
            bisher = Breite(S, wort);
            fugen = 0;
        } else {
            zeile = laenger;
            bisher = b;
            // A measured line carries no reckoning error, so the count starts again at 0.
            fugen = nah ? 0 : fugen + 2;
        }
    }
    // Empty text gives one empty line, never an empty list.
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen << zeile;
    umbrueche_.insert(schluessel, zeilen);
    return zeilen;
}
