// The structure questions against plain references: the parts against a
// union-find over the matrix, two sides against a brute force over every
// assignment of sides, and an odd cycle as a closed walk of the matrix.

#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The result's Text is in the ANSI code page and these literals are UTF-8, so an expected text
// goes through here before it is compared. Fakten is compared as it stands.
std::string Ansi(const std::string& utf8)
{
    return rtl::Utf8ToAnsi(utf8).value();
}

TEST(Zusammenhangskomponenten, AreTheUnionFindsPartsOnGeneratedGraphs)
{
    for (int nummer = 0; nummer < 1500; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
        const std::int32_t teile = Vereinigte(G, teil);
        const TErgebnis E = FuehreAus(TBefehl::Zusammenhangskomponenten, G);
        ASSERT_EQ(E.Baeume, teile);
        ASSERT_EQ(E.Farben, teile);
        ASSERT_TRUE(E.MitFarben);
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            // The numbers themselves must agree, not just the grouping. Both sides therefore have
            // to number the parts by their first node: with AC and BD as edges, A and C are 1, B
            // and D are 2.
            ASSERT_EQ(E.Baum[i], teil[i]) << i;
            ASSERT_EQ(E.Farbe[i], teil[i]) << i;
        }
        // A tree in each part: one edge less than its nodes, each within it.
        ASSERT_EQ(E.Liste.Anzahl, GenutzteKnoten(G) - teile);
        for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
            const TErgebniskante& e = E.Kanten[k];
            ASSERT_NE(e.Kante, 0);
            ASSERT_EQ(teil[e.Von], teil[e.Nach]);
        }
    }
}

TEST(Bipartit, AnswersAsTheBruteForceOnGeneratedGraphs)
{
    for (int nummer = 0; nummer < 1500; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        if (GenutzteKnoten(G) == 0)
            continue;
        rtl::OneBasedArray<std::int32_t, MaxKnoten> seite;
        const bool zweiseitig = ZweiSeiten(G, seite);
        const TErgebnis E = FuehreAus(TBefehl::Bipartit, G);
        ASSERT_EQ(E.Text != NichtBipartit, zweiseitig) << E.Text;
        if (zweiseitig) {
            // A part's two sides could be swapped and still be right. Comparing node by node works
            // because side 1 begins at the first node of each part.
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                ASSERT_EQ(E.Farbe[i], seite[i]) << i;
            continue;
        }
        // The odd cycle: a closed walk over edges of the matrix rule.
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        // One edge is enough: a node's edge to itself is a circle of length 1.
        ASSERT_EQ(E.Liste.Anzahl % 2, 1);
        for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
            const TErgebniskante& e = E.Kanten[k];
            ASSERT_TRUE(IstMatrixkante(M[e.Von][e.Nach])) << k;
            ASSERT_EQ(e.Kante, Matrixkante(G, e.Von, e.Nach));
            // Each edge starts where the one before it ended, and the first is held against the
            // last, which closes the walk. With one edge it is held against itself, so its two
            // ends must be the same node.
            ASSERT_EQ(e.Von, E.Kanten[k == 1 ? E.Liste.Anzahl : k - 1].Nach) << k;
        }
        ASSERT_NE(E.Fakten.find("Kreis ungerader Länge: "), std::string::npos);
    }
}

// The end step of each run says what the command's result says.
TEST(Struktur, TheStepRunEndsInTheResultsWords)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, false);
        for (const TBefehl befehl : {TBefehl::Bipartit, TBefehl::Zusammenhangskomponenten}) {
            const TAblauf A(befehl, G, 1);
            const TSchritt S = A.Schritt(A.Letzter());
            const TErgebnis E = FuehreAus(befehl, G);
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
                // Runs for a graph that is not bipartite too: the sides given out up to the stop
                // must match the colours in the result.
                ASSERT_EQ(befehl == TBefehl::Bipartit ? S.Struktur.Seite[i] : S.Struktur.Teil[i], E.Farbe[i]) << i;
            }
            if (befehl == TBefehl::Bipartit && E.Text == NichtBipartit) {
                ASSERT_NE(S.Text.find("nicht bipartit"), std::string::npos) << S.Text;
            }
        }
    }
}

// Text is compared as a whole; Fakt only has to occur somewhere in the facts, since those may hold
// further sentences.
struct TFall {
    const char* Name;
    const char* Knoten;
    Zeilen Kanten;
    std::string Text;
    std::string Fakt;
};

TEST(Struktur, NamesThePartsTheSidesAndTheCycle)
{
    // The expected parts are ordered by their first node and the nodes within by number, so
    // interleaved parts read {A, C} {B, D}. An edge of weight 0 and an edge from a node to itself
    // join nothing: A and B stay apart.
    const TFall komponenten[] = {
        {"zusammen", "ABC", {"AB,1", "BC,1"}, "Der Graph hängt zusammen.", "Von A aus sind alle 3 Knoten erreichbar."},
        {"zwei Teile", "ABCDE", {"AB,1", "CB,1", "DE,1"}, "Der Graph zerfällt in 2 Teile: {A, B, C} {D, E}",
         "Jeder Teil beginnt beim ersten Knoten, der noch in keinem Teil liegt: A (Teil 1), D (Teil 2)."},
        {"Teile verschränkt", "ABCD", {"AC,1", "BD,1"}, "Der Graph zerfällt in 2 Teile: {A, C} {B, D}", "B (Teil 2)"},
        {"Gewicht 0 trennt", "AB", {"AB,0"}, "Der Graph zerfällt in 2 Teile: {A} {B}", "Als Kante zählt hier nur"},
        {"Schleife allein", "AB", {"AA,1"}, "Der Graph zerfällt in 2 Teile: {A} {B}",
         "Keinen Nachbarn und so einen Teil für sich allein haben: A, B."},
        {"leer", "", {}, "Der Graph hat keinen Knoten.", "Der Graph hat keinen Knoten."},
    };
    for (const TFall& f : komponenten) {
        SCOPED_TRACE(f.Name);
        const TErgebnis E = FuehreAus(TBefehl::Zusammenhangskomponenten, MakeGraph(f.Knoten, f.Kanten));
        EXPECT_EQ(E.Text, Ansi(f.Text));
        EXPECT_NE(E.Fakten.find(f.Fakt), std::string::npos) << E.Fakten;
    }
    // The circle has to be named without the way that leads to it: in the five-cycle row A and B
    // are a path in front, and only C to G and back, five edges, may appear. With CA at weight 0
    // the triangle is just the path A, B, C, and so has two sides.
    const TFall bipartit[] = {
        {"Dreieck", "ABC", {"AB,1", "BC,1", "CA,1"}, NichtBipartit, "Kreis ungerader Länge: A → B → C → A."},
        {"Schleife", "AB", {"AB,1", "BB,1"}, NichtBipartit, "Kreis ungerader Länge: B → B."},
        {"Fünfeck hinter einem Weg", "ABCDEFG", {"AB,1", "BC,1", "CD,1", "DE,1", "EF,1", "FG,1", "GC,1"},
         NichtBipartit, "Kreis ungerader Länge: C → D → E → F → G → C."},
        {"Viereck", "ABCD", {"AB,1", "BC,1", "CD,1", "DA,1"}, "Ja, der Graph ist bipartit: {A, C} und {B, D}",
         "Jede Kante verbindet"},
        {"zwei Teile", "ABCD", {"AB,1", "CD,1"}, "Ja, der Graph ist bipartit: {A, C} und {B, D}",
         "Der Graph zerfällt in 2 Teile; in jedem beginnt Seite 1 bei seinem ersten Knoten."},
        {"Gewicht 0 schließt keinen Kreis", "ABC", {"AB,1", "BC,1", "CA,0"},
         "Ja, der Graph ist bipartit: {A, C} und {B}", "Als Kante zählt hier nur"},
        {"ein Knoten", "A", {}, "Ja, der Graph ist bipartit: {A} und {}", "Jede Kante verbindet"},
    };
    for (const TFall& f : bipartit) {
        SCOPED_TRACE(f.Name);
        const TErgebnis E = FuehreAus(TBefehl::Bipartit, MakeGraph(f.Knoten, f.Kanten));
        EXPECT_EQ(E.Text, Ansi(f.Text));
        EXPECT_NE(E.Fakten.find(f.Fakt), std::string::npos) << E.Fakten;
    }
}

} // namespace
