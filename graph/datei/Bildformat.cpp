#include "graph/datei/Bildformat.h"

#include "graph/bild/Bildgeometrie.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

struct TFormatangabe {
    const char* Name;
    const char* Endung;
};

constexpr TFormatangabe Formate[] = {{"PNG-Bild", "png"}, {"SVG-Grafik", "svg"}, {"PDF-Dokument", "pdf"}};

const TFormatangabe& Angabe(TBildformat format)
{
    return Formate[static_cast<int>(format)];
}

bool EndetMit(std::string_view name, std::string_view endung)
{
    if (name.size() < endung.size())
        return false;
    return std::equal(endung.begin(), endung.end(), name.end() - static_cast<std::ptrdiff_t>(endung.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

std::string Bildfilter()
{
    std::string filter;
    for (const TFormatangabe& f : Formate) {
        // Appended piece by piece: GCC 12 warns falsely on a chain of +.
        const std::string muster = std::string("*.").append(f.Endung);
        if (!filter.empty())
            filter += '|';
        filter.append(f.Name).append(" (").append(muster).append(")|").append(muster);
    }
    return filter;
}

TBildformat BildformatDerWahl(int wahl)
{
    return wahl >= 1 && wahl <= static_cast<int>(std::size(Formate)) ? static_cast<TBildformat>(wahl - 1)
                                                                     : TBildformat::Png;
}

std::string MitEndung(std::string name, TBildformat format)
{
    const std::string endung = std::string(".") + Angabe(format).Endung;
    if (!EndetMit(name, endung))
        name += endung;
    return name;
}

std::string VorgeschlagenerName(TBildformat format)
{
    return MitEndung("Zeichnung", format);
}

TRastermass Rastermass(double gezeigteBreite)
{
    const double doppelt = std::isfinite(gezeigteBreite) ? 2 * gezeigteBreite : 0;
    const int breite = static_cast<int>(std::lround(std::clamp(doppelt, double(Mindestbreite), double(Hoechstbreite))));
    return {breite, static_cast<int>(std::lround(breite * Bildhoehe / Bildseite))};
}

int PunkteJeMeter(int breite)
{
    return static_cast<int>(std::lround(breite * 1000.0 / Druckbreite_mm));
}

bool LieberQuer(double seitenbreite_mm, double seitenhoehe_mm)
{
    const double b = seitenbreite_mm - 2 * Seitenrand_mm, h = seitenhoehe_mm - 2 * Seitenrand_mm;
    const auto massstab = [](double breite, double hoehe) { return std::min(breite / Bildseite, hoehe / Bildhoehe); };
    return massstab(h, b) > massstab(b, h);
}
