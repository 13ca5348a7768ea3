/*
 * Puts a graph's values into UTF-8 words for messages: names, edges, distances and groups of
 * nodes. Node names are single bytes of the ANSI code page and are converted one at a time, and
 * the texts about nodes and edges are built from these. Nodes count from 1, and the graph is only
 * read.
 */
#include "graph/modell/Grundtexte.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

std::string Name(const TGraph& G, std::int32_t knoten)
{
    // Zero and numbers past the used nodes give "?" and never reach the array; Vorgaenger catches
    // zero earlier, where it means no predecessor.
    if (knoten < 1 || knoten > GenutzteKnoten(G))
        return "?";
    return Name(G.Knoten[knoten]);
}

std::string Name(char ansi)
{
    return rtl::AnsiToUtf8(std::string_view(&ansi, 1));
}

std::string Paar(const TGraph& G, std::int32_t von, std::int32_t nach)
{
    return Name(G, von) + Name(G, nach);
}

std::string Kantenpaar(const TGraph& G, std::int32_t kante)
{
    return Name(G.Kanten[kante].Von) + Name(G.Kanten[kante].Nach);
}

std::string Entfernung(std::int64_t abstand)
{
    return abstand >= Unendlich ? "∞" : rtl::IntToStr(abstand);
}

std::string Vorgaenger(const TGraph& G, std::int32_t knoten)
{
    return knoten == 0 ? "–" : Name(G, knoten);
}

std::string Aufzaehlung(const TGraph& G, std::span<const std::int32_t> knoten)
{
    std::string text;
    for (std::size_t i = 0; i < knoten.size(); ++i)
        text += (i == 0 ? "" : i + 1 == knoten.size() ? " und " : ", ") + Name(G, knoten[i]);
    return text;
}

std::string Gruppe(const TGraph& G, const TKnotenteile& teil, std::int32_t i)
{
    std::string text;
    for (std::int32_t j = 1; j <= GenutzteKnoten(G); ++j)
        if (teil[j] == teil[i])
            text += (text.empty() ? "" : ", ") + Name(G, j);
    return "{" + text + "}";
}

std::string Gruppen(const TGraph& G, const TKnotenteile& teil)
{
    std::string text;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        bool erster = true;
        // A node opens a group only if no earlier node has its part number, so each group appears
        // once: parts 1, 2, 1 for A, B, C give "{A, C} {B}".
        for (std::int32_t j = 1; j < i && erster; ++j)
            erster = teil[j] != teil[i];
        if (erster)
            text += (text.empty() ? "" : " ") + Gruppe(G, teil, i);
    }
    return text;
}

std::string Zerfall(const TGraph& G, const TKnotenteile& teil, std::int32_t teile)
{
    return "Der Graph zerfällt in " + rtl::IntToStr(teile) + " Teile: " + Gruppen(G, teil);
}

std::string Anzahl(std::int64_t n, std::string_view einzahl, std::string_view mehrzahl)
{
    return rtl::IntToStr(n) + " " + std::string(n == 1 ? einzahl : mehrzahl);
}

std::string Anzeigename(char name)
{
    // A plain char may be signed, and then bytes from 128 up would be negative and pass for
    // control characters below.
    const auto code = static_cast<unsigned char>(name);
    char32_t zeichen = rtl::AnsiToUnicode(name);
    if (code < 32)
        zeichen = 0x2400 + code; // the control pictures
    else if (code == 32)
        zeichen = 0x2423; // open box
    else if (code == 127)
        zeichen = 0x2421;
    else if (zeichen >= 0x80 && zeichen < 0xA0)
        zeichen = 0xFFFD; // the code page's unassigned bytes
    std::string text;
    rtl::AppendUtf8(text, zeichen);
    return text;
}
