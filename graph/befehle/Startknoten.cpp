/*
 * Takes a start node in two stages: Startnummer turns the typed text into an integer, and
 * PruefeStartknoten holds a number against the node list. The first does not look at the range, so
 * a typed 99 passes it in a graph of three nodes and is refused only by the second. Both refuse by
 * throwing.
 */
#include "graph/befehle/Startknoten.h"

#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <optional>
#include <string>

namespace {

// "1 für A, 2 für B, 3 für C".
std::string Nummern(const TGraph& G)
{
    std::string text;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        text += (i > 1 ? ", " : "") + rtl::IntToStr(i) + " für " + Name(G.Knoten[i]);
    return text;
}

// The number of the first node of that name, when the answer is one.
std::optional<std::int32_t> Knotenname(const TGraph& G, std::string_view antwortAnsi)
{
    // A node's name is one character, so an empty or longer answer cannot match.
    if (antwortAnsi.size() != 1)
        return std::nullopt;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        if (G.Knoten[i] == antwortAnsi[0])
            return i;
    return std::nullopt;
}

// Picks the first hint that fits: empty list, a node's name, a trailing blank, then the valid
// numbers. With nodes A, B and C, the answer B is told that its number is 2. An answer that did
// not convert to the code page skips the two middle tests.
std::string KeineNummer(const TGraph& G, const std::optional<std::string>& antwortAnsi)
{
    const std::string gefragt = "Gefragt ist die Nummer des Startknotens in der Liste der Knoten";
    if (GenutzteKnoten(G) < 1)
        return gefragt + ", doch die Liste ist leer.";
    if (antwortAnsi) {
        if (const auto nummer = Knotenname(G, *antwortAnsi))
            return gefragt + ", nicht sein Name: „" + Name((*antwortAnsi)[0]) + "“ hat die Nummer "
                   + rtl::IntToStr(*nummer) + ".";
        if (rtl::CheckInteger(*antwortAnsi).Fault == rtl::IntegerFault::TrailingBlank)
            return gefragt + ", ohne Leerzeichen danach.";
    }
    if (GenutzteKnoten(G) == 1)
        return gefragt + ", hier nur " + Nummern(G) + ".";
    return gefragt + ", von 1 bis " + rtl::IntToStr(GenutzteKnoten(G)) + ": " + Nummern(G) + ".";
}

} // namespace

void PruefeStartknoten(const TGraph& G, std::int32_t Start)
{
    const int n = GenutzteKnoten(G);
    if (Start >= 1 && Start <= n)
        return;
    const std::string nicht = "Startknoten " + rtl::IntToStr(Start) + " gibt es nicht, ";
    if (n < 1)
        throw rtl::Exception(nicht + "der Graph hat keinen Knoten, von dem aus gestartet werden kann.");
    // Built only after the empty graph is ruled out, so there is at least one node to list.
    const std::string nummern = "Die Nummer zählt die Zeilen der Liste der Knoten: " + Nummern(G) + ".";
    if (n == 1)
        throw rtl::Exception(nicht + "gültig ist nur die Nummer 1.", nummern);
    throw rtl::Exception(nicht + "gültig sind die Nummern 1 bis " + rtl::IntToStr(n) + ".", nummern);
}

std::int32_t Startnummer(const TGraph& G, const std::string& antwortUtf8)
{
    // The number is tried before any name, so typing 3 means the third node even if some node is
    // named 3.
    const auto ansi = rtl::Utf8ToAnsi(antwortUtf8);
    // A character outside the code page is no digit either.
    if (ansi && rtl::CheckInteger(*ansi).Fault == rtl::IntegerFault::None)
        return rtl::StrToInt(*ansi);
    throw rtl::EConvertError(rtl::InvalidIntegerMessage(antwortUtf8), KeineNummer(G, ansi));
}
