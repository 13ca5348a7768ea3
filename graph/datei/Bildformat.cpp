/*
 * Supplies the names, filter texts and sizes for the files a drawing is written to. The table
 * Formate holds names and extensions, and the enum values index it, so filters, choices and
 * extension lookup agree only while table and enums keep one order. Dialog choices count from 1,
 * enum values from 0; the functions here convert between them. The rest computes pixel sizes,
 * print resolution and page orientation, and nothing keeps state between calls.
 */
#include "graph/datei/Bildformat.h"

#include "graph/bild/Bildgeometrie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <iterator>

namespace {

struct TFormatangabe {
    const char* Name;
    // The first is the one added to a name.
    std::initializer_list<const char*> Endungen;
};

// In the order of TExportformat; the pictures first, in that of TBildformat.
constexpr TFormatangabe Formate[] = {
    {"PNG-Bild", {"png"}},
    {"SVG-Grafik", {"svg"}},
    {"PDF-Dokument", {"pdf"}},
    {"TikZ für LaTeX", {"tex"}},
    {"Graphviz-DOT", {"gv", "dot"}},
    {"GraphML für yEd und networkx", {"graphml"}},
};
// Bildfilter stops after this many entries and Bildformat tests against it. A further picture
// format has to stand before TikZ in the table and in TExportformat, and this number has to grow
// with it.
constexpr int Bildformate = 3;

const TFormatangabe& Angabe(TExportformat format)
{
    // Unchecked: a value outside the enumerators would read past the table.
    return Formate[static_cast<int>(format)];
}

TExportformat Als(TBildformat format)
{
    // Holds because Png, Svg and Pdf are 0, 1 and 2 in both enums.
    return static_cast<TExportformat>(format);
}

std::string Endung(TExportformat format)
{
    return std::string(".") + *Angabe(format).Endungen.begin();
}

// "Name (*.a *.b)|*.a;*.b" for each of the first anzahl formats.
std::string Filter(int anzahl)
{
    std::string filter;
    for (int i = 0; i < anzahl; ++i) {
        std::string muster, gezeigt;
        for (const char* endung : Formate[i].Endungen) {
            // Appended piece by piece: GCC 12 warns falsely on a chain of +.
            const std::string eines = std::string("*.").append(endung);
            muster.append(muster.empty() ? "" : ";").append(eines);
            gezeigt.append(gezeigt.empty() ? "" : " ").append(eines);
        }
        if (!filter.empty())
            filter += '|';
        // For DOT this gives "Graphviz-DOT (*.gv *.dot)|*.gv;*.dot".
        filter.append(Formate[i].Name).append(" (").append(gezeigt).append(")|").append(muster);
    }
    return filter;
}

bool EndetMit(std::string_view name, std::string_view endung)
{
    if (name.size() < endung.size())
        return false;
    // The cast matters: tolower is undefined for negative values, which UTF-8 bytes can be as
    // plain char.
    return std::equal(endung.begin(), endung.end(), name.end() - static_cast<std::ptrdiff_t>(endung.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

std::string Bildfilter()
{
    return Filter(Bildformate);
}

TBildformat BildformatDerWahl(int wahl)
{
    return wahl >= 1 && wahl <= Bildformate ? static_cast<TBildformat>(wahl - 1) : TBildformat::Png;
}

std::string MitEndung(std::string name, TBildformat format)
{
    // "a.PNG" stays as it is for Png, while "a.svg" becomes "a.svg.png".
    const std::string endung = Endung(Als(format));
    if (!EndetMit(name, endung))
        name += endung;
    return name;
}

std::string VorgeschlagenerName(TBildformat format)
{
    return MitEndung("Zeichnung", format);
}

std::string Exportfilter()
{
    return Filter(static_cast<int>(std::size(Formate)));
}

TExportformat ExportformatDerWahl(int wahl)
{
    return wahl >= 1 && wahl <= static_cast<int>(std::size(Formate)) ? static_cast<TExportformat>(wahl - 1)
                                                                     : TExportformat::Png;
}

int WahlDes(TExportformat format)
{
    return static_cast<int>(format) + 1;
}

std::optional<TBildformat> Bildformat(TExportformat format)
{
    if (static_cast<int>(format) >= Bildformate)
        return std::nullopt;
    return static_cast<TBildformat>(format);
}

std::optional<TExportformat> FormatDerEndung(std::string_view name)
{
    // The dot is compared too, so "agv" does not count as DOT.
    for (std::size_t i = 0; i < std::size(Formate); ++i)
        for (const char* endung : Formate[i].Endungen)
            if (EndetMit(name, std::string(".") + endung))
                return static_cast<TExportformat>(i);
    return std::nullopt;
}

TExportziel Exportziel(std::string name, int wahl)
{
    // With choice 1, "a.svg" stays an SVG file, but "a" becomes "a.png" and "a.txt" becomes
    // "a.txt.png".
    if (const auto format = FormatDerEndung(name))
        return {std::move(name), *format};
    const TExportformat format = ExportformatDerWahl(wahl);
    return {std::move(name) + Endung(format), format};
}

std::string VorgeschlagenerName(TExportformat format, std::string_view graphdatei)
{
    // Only the last extension goes: "x/a.b.txt" gives "a.b".
    std::string name = std::filesystem::path(graphdatei).stem().string();
    // A path that names a folder gives no name.
    if (name.empty() || name == "." || name == "..")
        name = "Zeichnung";
    return name + Endung(format);
}

TRastermass Rastermass(double gezeigteBreite)
{
    // NaN would pass through clamp into lround, so a width that is not finite counts as 0 and ends
    // at Mindestbreite. 1000 gives 2000, and 3000 is held at 4096.
    const double doppelt = std::isfinite(gezeigteBreite) ? 2 * gezeigteBreite : 0;
    const int breite = static_cast<int>(std::lround(std::clamp(doppelt, double(Mindestbreite), double(Hoechstbreite))));
    return {breite, static_cast<int>(std::lround(breite * Bildhoehe / Bildseite))};
}

int PunkteJeMeter(int breite)
{
    // 1600 pixels over 150 mm are 10667 to the metre.
    return static_cast<int>(std::lround(breite * 1000.0 / Druckbreite_mm));
}

bool LieberQuer(double seitenbreite_mm, double seitenhoehe_mm)
{
    const double b = seitenbreite_mm - 2 * Seitenrand_mm, h = seitenhoehe_mm - 2 * Seitenrand_mm;
    const auto massstab = [](double breite, double hoehe) { return std::min(breite / Bildseite, hoehe / Bildhoehe); };
    // An equal scale keeps the page upright. A4 leaves 180 by 267 mm within the borders.
    return massstab(h, b) > massstab(b, h);
}
