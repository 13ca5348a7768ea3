/*
 * Turns node places and the directed flag into the text lines that close a graph file, and reads
 * them back. Reading only moves forward: LiesOrtsblock consumes the separator and one more line,
 * and if that line is not the kind's line, passes it to LiesOrte as the first place. Places are
 * all or nothing, so one bad line drops them all, while a directed flag already read stays.
 */
#include "graph/datei/Ortsblock.h"

#include "graph/modell/Notation.h"
#include "graph/bild/Zeichnung.h"
#include "rtl/Convert.h"
#include "rtl/Textdatei.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Longer lines are no position lines; they are not held whole.
constexpr std::size_t Zeilenlaenge = 64;

bool Leerzeichen(char c)
{
    return c == ' ' || c == '\t';
}

bool Leer(std::string_view zeile)
{
    for (char c : zeile)
        if (!Leerzeichen(c))
            return false;
    return true;
}

// A number from 0 to Bildseite at zeile's start; the digits are taken from it.
std::optional<double> Koordinate(std::string_view& zeile)
{
    std::int32_t wert = 0;
    std::size_t n = 0;
    while (n < zeile.size() && zeile[n] >= '0' && zeile[n] <= '9') {
        // The limit is tested after each digit, so a long run of digits stops before wert can
        // overflow. Leading zeros pass.
        wert = wert * 10 + (zeile[n] - '0');
        if (wert > Bildseite)
            return std::nullopt;
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    zeile.remove_prefix(n);
    return wert;
}

std::optional<TPunkt> Ortszeile(std::string_view zeile)
{
    // Returns how many blanks it skipped, so the caller can insist on at least one between the
    // numbers. "120 480" gives 120, one blank, 480 and an empty rest; "120,480" fails at the
    // comma.
    const auto ueberspringe = [&] {
        std::size_t n = 0;
        while (n < zeile.size() && Leerzeichen(zeile[n]))
            ++n;
        zeile.remove_prefix(n);
        return n;
    };
    ueberspringe();
    const auto x = Koordinate(zeile);
    if (!x || ueberspringe() == 0)
        return std::nullopt;
    const auto y = Koordinate(zeile);
    ueberspringe();
    if (!y || !zeile.empty())
        return std::nullopt;
    return TPunkt{*x, *y};
}

// The next line, when it is no longer than a position line can be.
bool Zeile(rtl::TextReader& datei, std::string& zeile, bool& zuLang)
{
    // One character above the limit is requested so that a line of 64 can be told from a longer
    // one.
    const bool da = datei.ReadLine(zeile, Zeilenlaenge + 1);
    zuLang = zeile.size() > Zeilenlaenge;
    return da;
}

} // namespace

std::vector<std::string> Ortsblock(const TGraph& G, const TAnordnung& A)
{
    const std::int32_t knoten = GenutzteKnoten(G);
    const bool orte = A.Gesetzt(1, knoten);
    if (!orte && !G.Gerichtet)
        return {};
    std::vector<std::string> zeilen{Trennzeile};
    if (G.Gerichtet)
        zeilen.emplace_back(Gerichtetzeile);
    if (!orte)
        return zeilen;
    // Nodes not placed stand on the circle of all drawn nodes, placeholders included.
    const std::int32_t gezeichnet = Bildgraph(G).KnotenAnzahl;
    for (std::int32_t i = 1; i <= knoten; ++i) {
        // Rounded because Koordinate accepts digits only: 119.6 is written as 120.
        const TPunkt p = A.Ort(i, gezeichnet);
        zeilen.push_back(rtl::IntToStr(std::lround(p.X)) + " " + rtl::IntToStr(std::lround(p.Y)));
    }
    return zeilen;
}

namespace {

// The places after the separator (and the kind's line), or none.
std::optional<TAnordnung> LiesOrte(rtl::TextReader& datei, std::int32_t knotenAnzahl, std::optional<std::string> zeile)
{
    std::string gelesen;
    bool zuLang = false;
    TAnordnung A;
    for (std::int32_t i = 1; i <= knotenAnzahl; ++i) {
        if (!zeile) {
            if (!Zeile(datei, gelesen, zuLang) || zuLang)
                return std::nullopt;
            zeile = gelesen;
        }
        const auto ort = Ortszeile(*zeile);
        // Emptied so that the next node reads a line of its own; only node 1 can use the line
        // handed in.
        zeile.reset();
        if (!ort)
            return std::nullopt;
        A.Setze(i, *ort);
    }
    while (Zeile(datei, gelesen, zuLang))
        if (zuLang || !Leer(gelesen))
            return std::nullopt;
    return A;
}

bool IstGerichtetzeile(std::string_view zeile)
{
    while (!zeile.empty() && Leerzeichen(zeile.back()))
        zeile.remove_suffix(1);
    return zeile == Gerichtetzeile;
}

} // namespace

TOrtsblock LiesOrtsblock(rtl::TextReader& datei, std::int32_t knotenAnzahl)
{
    TOrtsblock block;
    std::string zeile;
    bool zuLang = false;
    if (!Zeile(datei, zeile, zuLang) || zeile != Trennzeile)
        return block;
    if (!Zeile(datei, zeile, zuLang))
        return block;
    std::optional<std::string> erste;
    if (!zuLang && IstGerichtetzeile(zeile))
        block.Gerichtet = true;
    else if (zuLang)
        return block;
    else
        erste = zeile;
    // With a node count out of range the places stay empty, but Gerichtet keeps its value.
    if (knotenAnzahl >= 1 && knotenAnzahl <= MaxKnoten)
        block.Orte = LiesOrte(datei, knotenAnzahl, std::move(erste));
    return block;
}
