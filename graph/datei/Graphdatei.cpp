#include "graph/datei/Graphdatei.h"

#include "graph/datei/Ortsblock.h"
#include "graph/modell/Notation.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include <string>
#include <utility>

namespace {

// The bytes of a line that the notation looks at: the name, or Von, Nach,
// the separator and ten characters of weight. The rest is never held.
constexpr std::size_t KnotenzeileGenutzt = 1;

struct Zeilenart {
    const char* plural;
    const char* zeile;
    std::int32_t hoechstens;
};

constexpr Zeilenart Knotenzeilen{"Knoten", "eine Knotenzeile", MaxKnoten};
constexpr Zeilenart Kantenzeilen{"Kanten", "eine Kantenzeile", MaxKanten};

std::string Text(std::int64_t zahl)
{
    return rtl::IntToStr(zahl);
}

// A byte that no line can carry, as the message names it.
std::string Steuerzeichen(char c)
{
    const std::string code = rtl::CodePoint(rtl::AnsiToUnicode(c));
    switch (c) {
    case '\r':
        return code + " (Wagenrücklauf)";
    case '\n':
        return code + " (Zeilenvorschub)";
    case '\x1a':
        return code + " (Dateiende, Strg+Z)";
    default:
        return code;
    }
}

// Node i stands in line i of the node list, edge k in line k of the edge
// list, and so the message names the line of the list.
void PruefeZeichen(char c, TListenstelle stelle)
{
    if (!rtl::LineCanCarry(c))
        throw rtl::Exception(ZeileDer(stelle) + " enthält das Steuerzeichen " + Steuerzeichen(c)
                                 + ", das sich nicht in einer Zeile der Datei speichern lässt.",
                             "Es wurde nichts gespeichert.");
}

// A graph beyond its capacity has no entries to write from, and a name that
// a line cannot carry would not read back: the file would not open again.
void PruefeSchreibbar(const TGraph& G)
{
    for (const auto& [anzahl, art] : {std::pair{G.KnotenAnzahl, Knotenzeilen}, std::pair{G.KantenAnzahl, Kantenzeilen}})
        if (anzahl > art.hoechstens)
            throw rtl::Exception("Der Graph hat " + Text(anzahl) + " " + art.plural + ", erlaubt sind höchstens "
                                 + Text(art.hoechstens) + ".");
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        PruefeZeichen(G.Knoten[i], {TListe::Knoten, i});
    // The weight is written in decimal digits, so only the names can hold such a byte.
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        PruefeZeichen(G.Kanten[k].Von, {TListe::Kanten, k});
        PruefeZeichen(G.Kanten[k].Nach, {TListe::Kanten, k});
    }
}

std::int32_t LiesAnzahl(rtl::TextReader& datei, const Zeilenart& art)
{
    const std::int32_t anzahl = datei.ReadInteger();
    datei.SkipLine();
    if (anzahl > art.hoechstens)
        throw rtl::Exception("Die Datei kündigt " + Text(anzahl) + " " + art.plural + " an, erlaubt sind höchstens "
                             + Text(art.hoechstens) + ".");
    return anzahl;
}

// The used part of the next line, which must be there and not be empty.
std::string LiesZeile(rtl::TextReader& datei, std::size_t genutzt, const Zeilenart& art)
{
    std::string zeile;
    if (!datei.ReadLine(zeile, genutzt))
        throw rtl::Exception("Die Datei endet nach Zeile " + Text(datei.LineCount()) + ", erwartet wird noch "
                             + art.zeile + ".");
    if (zeile.empty())
        throw rtl::Exception("Zeile " + Text(datei.LineCount()) + " der Datei ist leer, erwartet wird " + art.zeile
                             + ".");
    return zeile;
}

} // namespace

TGraph LiesGraph(rtl::TextReader& datei)
{
    TGraph G;
    G.KnotenAnzahl = LiesAnzahl(datei, Knotenzeilen);
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        G.Knoten[i] = LiesKnotenzeile(LiesZeile(datei, KnotenzeileGenutzt, Knotenzeilen));
    // The separator line is passed over whatever it holds.
    datei.SkipLine();
    G.KantenAnzahl = LiesAnzahl(datei, Kantenzeilen);
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        G.Kanten[k] = LiesKantenzeile(LiesZeile(datei, KantenzeileGenutzt, Kantenzeilen));
    return G;
}

TGraphdatei LiesGraphdatei(rtl::TextReader& datei)
{
    TGraphdatei gelesen{LiesGraph(datei), std::nullopt};
    TOrtsblock block = LiesOrtsblock(datei, gelesen.Graph.KnotenAnzahl);
    gelesen.Graph.Gerichtet = block.Gerichtet;
    gelesen.Orte = std::move(block.Orte);
    return gelesen;
}

TGraphdatei LadeGraphdatei(const std::filesystem::path& DateiName)
{
    rtl::TextReader datei(DateiName);
    return LiesGraphdatei(datei);
}

void SchreibeGraph(const TGraph& G, rtl::TextWriter& datei)
{
    PruefeSchreibbar(G);
    datei.WriteLine(Text(G.KnotenAnzahl));
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        datei.WriteLine(Knotenzeile(G.Knoten[i]));
    datei.WriteLine(Trennzeile);
    datei.WriteLine(Text(G.KantenAnzahl));
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        datei.WriteLine(Kantenzeile(G.Kanten[k]));
}

void TGraph::LadeAusDatei(const std::filesystem::path& DateiName)
{
    rtl::TextReader datei(DateiName);
    const TGraph G = LiesGraphdatei(datei).Graph;
    // Only a file read to its end changes this graph, and only in the
    // entries the file gives.
    KnotenAnzahl = G.KnotenAnzahl;
    for (int i = 1; i <= KnotenAnzahl; ++i)
        Knoten[i] = G.Knoten[i];
    KantenAnzahl = G.KantenAnzahl;
    for (int k = 1; k <= KantenAnzahl; ++k)
        Kanten[k] = G.Kanten[k];
    Gerichtet = G.Gerichtet;
}

void TGraph::SpeichereInDatei(const std::filesystem::path& DateiName) const
{
    // The kind's line only: an undirected graph is saved as the plain format.
    ::SpeichereInDatei(*this, DateiName, Ortsblock(*this, TAnordnung{}));
}

void SpeichereInDatei(const TGraph& G, const std::filesystem::path& DateiName, const std::vector<std::string>& anhang)
{
    // Refused before the file is touched.
    PruefeSchreibbar(G);
    rtl::TextWriter datei(DateiName);
    SchreibeGraph(G, datei);
    for (const std::string& zeile : anhang)
        datei.WriteLine(zeile);
    datei.Close();
}
