#include "Austauschbild.h"
#include "TestGraphs.h"

#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/datei/TikzAusgabe.h"
#include "graph/modell/Grundtexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

std::size_t Anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

TEST(Tikz, EscapesWhatTeXTreatsSpecially)
{
    const struct {
        const char* utf8;
        const char* tex;
    } faelle[] = {
        {"A", "A"},
        {"#", "\\#"},
        {"$", "\\$"},
        {"%", "\\%"},
        {"&", "\\&"},
        {"_", "\\_"},
        {"{", "\\{"},
        {"}", "\\}"},
        {"~", "\\textasciitilde{}"},
        {"^", "\\textasciicircum{}"},
        {"\\", "\\textbackslash{}"},
        {"<", "\\textless{}"},
        {"|", "\\textbar{}"},
        {"\"", "{\\fontencoding{T1}\\selectfont\\textquotedbl}"},
        {"Ä", "\\\"A"},
        {"ß", "\\ss{}"},
        {"é", "\\'e"},
        {"ï", "\\\"\\i{}"},
        {"Ð", "{\\fontencoding{T1}\\selectfont\\DH}"},
        {"€", "\\texteuro{}"},
        {"„A“", "{\\fontencoding{T1}\\selectfont\\quotedblbase}A``"},
        {"∞", "$\\infty$"},
        {"␣", "\\textvisiblespace{}"},
        // A control character's visible sign in caret notation, and those
        // that TeX would read as commands escaped.
        {"␁", "\\textasciicircum{}A"},
        {"␜", "\\textasciicircum{}\\textbackslash{}"},
        {"␟", "\\textasciicircum{}\\_"},
        {"␡", "\\textasciicircum{}?"},
        {"Ω", "?"},
        {"\xC3", "?"},
        {"Grad 2, Länge 3", "Grad 2, L\\\"ange 3"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TeXText(f.utf8), f.tex) << f.utf8;
    // Every byte of the code page comes out as ASCII.
    for (int code = 1; code < 256; ++code) {
        const std::string tex = TeXText(Anzeigename(static_cast<char>(code)));
        EXPECT_TRUE(std::all_of(tex.begin(), tex.end(), [](char c) { return c >= 32 && c < 127; })) << code;
    }
}

TEST(Tikz, DrawsEveryNodeAndLineWithTheResultAsStyles)
{
    const Suchbild s;
    const std::string bild = Tikzbild(s.G, s.Z);
    // Centimetres, y upwards, 8 cm for the square.
    EXPECT_NE(bild.find("\\node[knoten, start] (A) at (0.8,7.2) {A};"), std::string::npos) << bild;
    EXPECT_NE(bild.find("\\node[knoten] (B) at (7.2,7.2) {B};"), std::string::npos);
    EXPECT_NE(bild.find("\\node[knoten, doppelt] (k4) at (0.8,0.8) {A}; % Zeile 4"), std::string::npos);
    EXPECT_NE(bild.find("\\node[knoten, platzhalter] (X) at (4,4) {X}; % nur in Kanten"), std::string::npos);
    // One \draw per drawn line: the duplicate gets the lines of A once more.
    EXPECT_EQ(Anzahl(bild, "\\draw["), s.Z.Kanten.size());
    EXPECT_EQ(s.Z.Kanten.size(), 7u);
    EXPECT_NE(bild.find("\\draw[kante, gewaehlt] (A) -- (B); % AB,2 (Zeile 1)"), std::string::npos);
    // The search reaches the duplicate over that line.
    EXPECT_NE(bild.find("\\draw[kante, kopie, gewaehlt] (k4) -- (B); % AB,2 (Zeile 1), noch einmal"), std::string::npos);
    EXPECT_NE(bild.find("\\draw[kante, keinekante] (C) -- (A); % CA,-1 (Zeile 3), das Gewicht -1 ist negativ"), std::string::npos);
    EXPECT_NE(bild.find("\\draw[kante] (B) to[out="), std::string::npos);
    EXPECT_NE(bild.find("] (B); % BB,1 (Zeile 5)"), std::string::npos);
    // The weights, the order of the result, the caption.
    EXPECT_EQ(Anzahl(bild, "\\node[gewicht"), s.Z.Kanten.size());
    EXPECT_NE(bild.find("\\node[gewicht, rahmengewaehlt] at "), std::string::npos);
    // A line of the result is solid, also where its weight makes it dashed, as in the drawing.
    EXPECT_NE(bild.find("gewaehlt/.style={draw=gGewaehlt, solid, "), std::string::npos);
    EXPECT_NE(bild.find("\\node[gewicht, blass] at "), std::string::npos);
    std::size_t nummern = 0;
    for (const TBildkante& linie : s.Z.Kanten)
        nummern += linie.Nummern.size();
    EXPECT_EQ(Anzahl(bild, "\\node[nummer] at "), nummern);
    EXPECT_GT(nummern, 0u);
    EXPECT_NE(bild.find("\\node[unterschrift] at (4,-0.28) {" + TeXText(s.Z.Unterschrift) + "};"), std::string::npos);
    // Bare for pasting, ASCII but for its comments.
    EXPECT_TRUE(bild.find("\\begin{tikzpicture}") != std::string::npos && bild.ends_with("\\end{tikzpicture}\n"));
    EXPECT_EQ(bild.find("\\documentclass"), std::string::npos);
    std::istringstream zeilen(bild);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::size_t kommentar = 0;
        while ((kommentar = zeile.find('%', kommentar)) != std::string::npos && kommentar > 0 && zeile[kommentar - 1] == '\\')
            ++kommentar;
        const std::string code = zeile.substr(0, kommentar);
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= 32 && c < 127; })) << zeile;
    }
    EXPECT_EQ(Tikzdokument(s.G, s.Z),
              "\\documentclass[tikz, border=2mm]{standalone}\n\\begin{document}\n" + bild + "\\end{document}\n");
}

// Parallel lines bend to alternating sides, as in the drawing.
TEST(Tikz, BendsParallelLinesAsTheDrawingDoes)
{
    const TGraph G = MakeGraph("AB", {"AB,1", "AB,2", "AB,3", "AB,4"});
    const std::string bild = Tikzbild(G, ZeichnungAus(G, TAnordnung{}, THervorhebung{}));
    EXPECT_EQ(Anzahl(bild, "(A) to[bend left="), 2u) << bild;
    EXPECT_EQ(Anzahl(bild, "(A) to[bend right="), 2u);

    // A line runs as its edge line does: from B, the other side is the same word.
    const TGraph H = MakeGraph("AB", {"AB,1", "BA,2"});
    const std::string zwei = Tikzbild(H, ZeichnungAus(H, TAnordnung{}, THervorhebung{}));
    const std::size_t links = Anzahl(zwei, "to[bend left=");
    EXPECT_TRUE(links == 0 || links == 2) << zwei;
    EXPECT_NE(zwei.find("\\draw[kante] (B) to[bend "), std::string::npos);
}

// An arc is drawn from its start to its end, with the arrow tip at the end;
// an undirected graph's picture has no arrow style at all.
TEST(Tikz, DrawsArcsWithArrowTipsFromStartToEnd)
{
    TGraph G = MakeGraph("ABC", {"AB,1", "CB,2", "BA,3", "CC,4"});
    const std::string ohne = Tikzbild(G, ZeichnungAus(G, TAnordnung{}, THervorhebung{}));
    EXPECT_EQ(Anzahl(ohne, "pfeil"), 0u) << ohne;
    EXPECT_EQ(Anzahl(ohne, "->"), 0u);
    G.Gerichtet = true;
    const std::string bild = Tikzbild(G, ZeichnungAus(G, TAnordnung{}, THervorhebung{}));
    EXPECT_EQ(Anzahl(bild, "  pfeil/.style={->, >=stealth"), 1u) << bild;
    EXPECT_EQ(Anzahl(bild, "\\draw[kante, pfeil]"), 4u);
    for (const char* weg : {"] (A) to[bend ", "] (C) -- (B);", "] (B) to[bend ", "] (C) to[out="})
        EXPECT_EQ(Anzahl(bild, weg), 1u) << weg;
    // Apart from the arrows, the same picture.
    std::string ohnePfeile = bild;
    for (const std::string teil : {", pfeil", "  pfeil/.style={->, >=stealth, shorten >="})
        for (std::size_t pos; (pos = ohnePfeile.find(teil)) != std::string::npos;)
            ohnePfeile.erase(pos, teil == ", pfeil" ? teil.size() : ohnePfeile.find('\n', pos) + 1 - pos);
    EXPECT_EQ(ohnePfeile, ohne);
}

} // namespace
