/*
 * Checks the search for an Euler circuit, the yes-or-no answer about its existence, and
 * IstEulerkreis, which judges a finished list. Hand-written graphs fix the exact walk, including
 * where the search rotates its list or gets stuck. A loop over small random graphs then compares
 * the search with separate helpers in both directions: what it shows is a circuit, and when it
 * shows none there is none from the first node.
 */
#include "Models.h"
#include "TestGraphs.h"

#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Runs the search and turns its list into text. The list may hold an unfinished walk, and
// EulerkreisText then answers with KeinEulerkreis instead of the steps.
std::string Kreistext(const TGraph& G)
{
    TKantenliste liste;
    G.FindeEulerkreis(liste);
    return EulerkreisText(G, liste);
}

// The two answers are kept apart because they can differ. The existence check goes by the degrees,
// so two separate cycles give true although no single walk covers both.
struct Fall {
    const char* name;
    const char* knoten;
    Zeilen kanten;
    bool existiert;
    std::string text;
};

TEST(Eulerkreis, AnswersBothCommandsOnTheTypicalGraphs)
{
    const std::string kein = KeinEulerkreis;
    // At a node the edge listed last is taken first. With AA, AB, BB, BA, AA the walk uses the
    // edges 5, 4, 3, 2, 1 and reads "AA-AB-BB-BA-AA-".
    const Fall faelle[] = {
        {"default graph", "ABCDEF", DefaultEdgeLines,
         true, "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"},
        {"with a rotation", "ABCDE", {"CD,1", "DE,2", "EC,3", "AB,4", "BC,5", "CA,6"}, true, "CB-BA-AC-CE-ED-DC-"},
        {"no edges", "ABC", {}, true, ""},
        {"nothing at all", "", {}, true, ""},
        {"a single loop counts twice", "A", {"AA,1"}, true, "AA-"},
        {"parallel edges, the last first", "AB", {"AB,1", "AB,2"}, true, "AB-BA-"},
        {"names differ by case", "Aa", {"Aa,1", "aA,2"}, true, "Aa-aA-"},
        {"loops and parallel edges", "AB", {"AA,1", "AB,2", "BB,3", "BA,4", "AA,5"}, true, "AA-AB-BB-BA-AA-"},
        {"loop reached after a rotation", "AB", {"BB,1", "AB,2", "BA,3"}, true, "BA-AB-BB-"},
        // The construction completes here, but not with a circuit.
        {"open path", "ABC", {"AB,1", "BC,2"}, false, kein},
        {"rotation of an open walk", "ABCDE", {"DB,1", "AD,2", "AD,3", "DE,4", "AD,5"}, false, kein},
        // Here it cannot go on.
        {"two separate cycles", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, true, kein},
        {"dead end", "ABCD", {"AB,1", "BC,2", "CA,3", "AD,4"}, false, kein},
        {"first node without edges", "A", {"BC,1"}, true, kein},
        {"empty node list", "", {"AB,1", "BA,2"}, true, kein},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph G = MakeGraph(f.knoten, f.kanten);
        EXPECT_EQ(G.ExistiertEulerkreis(), f.existiert);
        EXPECT_EQ(Kreistext(G), f.text);
    }
}

// In the dead-end case A has the edges 1, 3 and 4. The last one, AD, goes first, and from D
// nothing leads on, so the list ends as "AD-".
TEST(FindeEulerkreis, StopsWithTheListAsFarAsItGotWhenStuck)
{
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string liste;
    } faelle[] = {
        {"two separate cycles", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, "AB-BA-"},
        {"dead end", "ABCD", {"AB,1", "BC,2", "CA,3", "AD,4"}, "AD-"},
        {"first node without edges", "A", {"BC,1"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph G = MakeGraph(f.knoten, f.kanten);
        TKantenliste liste;
        G.FindeEulerkreis(liste);
        EXPECT_EQ(PaarText(liste, "-"), f.liste);
        EXPECT_FALSE(IstEulerkreis(G, liste));
    }
}

// A full edge table whose last step needs a rotation with Anzahl = 99, so the
// scratch entry is entry 100, the last one the list has.
TEST(FindeEulerkreis, RotatesAFullTableWithinTheList)
{
    TGraph G;
    G.KnotenAnzahl = 2;
    G.Knoten[1] = 'A';
    G.Knoten[2] = 'B';
    G.KantenAnzahl = MaxKanten;
    // Edge 1 is the loop at B, edge 2 the loop at A, and the other 98 join A and B. From A the
    // walk uses those 98 and is back at A, then takes the loop AA. After 99 steps only BB is left,
    // which A does not touch, so the list must be turned until it ends at B.
    G.Kanten[1] = {'B', 'B', 1};
    G.Kanten[2] = {'A', 'A', 1};
    for (int k = 3; k <= MaxKanten; ++k)
        G.Kanten[k] = {'A', 'B', k};

    TKantenliste liste;
    G.FindeEulerkreis(liste);
    ASSERT_EQ(liste.Anzahl, MaxKanten);
    EXPECT_TRUE(IstEulerkreis(G, liste));
    const std::string text = EulerkreisText(G, liste);
    EXPECT_EQ(text.substr(0, 6), "BA-AB-");
    // Nine characters are the last three entries. The first step, AB, has moved behind AA so that
    // BB can follow it.
    EXPECT_EQ(text.substr(text.size() - 9), "AA-AB-BB-");

    // Without the closing edge the same walk is stuck after 99 steps.
    G.Kanten[1] = {'C', 'D', 1};
    // The same list is used again, so the search must start it afresh and not append to the full
    // one.
    G.FindeEulerkreis(liste);
    EXPECT_EQ(liste.Anzahl, MaxKanten - 1);
    EXPECT_EQ(EulerkreisText(G, liste), KeinEulerkreis);
}

// Steps written as "AB BC CA".
TKantenliste Liste(const std::string& schritte)
{
    TKantenliste liste;
    // Each step takes three characters, two names and a space. Comparing i + 1 with the size
    // handles the empty text too, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < schritte.size(); i += 3)
        liste.Kanten[++liste.Anzahl] = {schritte[i], schritte[i + 1]};
    return liste;
}

TEST(IstEulerkreis, AcceptsOnlyClosedWalksUsingEveryEdgeOnce)
{
    // Between B and C there are three edges, listed in both directions, plus a loop at C. A
    // correct number of steps is therefore not enough: "AB BC CB BC CB BA" has six, but goes four
    // times between B and C.
    const Zeilen mitSchleife = {"AB,1", "BC,2", "CA,3", "BC,4", "CB,5", "CC,6"};
    const struct {
        const char* name;
        Zeilen kanten;
        std::string schritte;
        bool kreis;
    } faelle[] = {
        {"circuit", mitSchleife, "AB BC CC CB BC CA", true},
        {"the same, backwards from elsewhere", mitSchleife, "AC CB BC CC CB BA", true},
        {"one step short", mitSchleife, "AB BC CB BC CA", false},
        {"broken chain", mitSchleife, "AB CB BC CC CB CA", false},
        {"an edge the graph lacks", mitSchleife, "AB BB BC CB BC CA", false},
        {"parallel edges walked too often", mitSchleife, "AB BC CB BC CB BA", false},
        {"parallel edges", {"AB,1", "AB,2", "BA,3", "AB,4"}, "AB BA AB BA", true},
        {"more parallel edges than the graph has", {"AB,1", "AB,2", "AC,3", "AC,4"}, "AB BA AB BA", false},
        {"open path", {"AB,1", "BC,2"}, "AB BC", false},
        {"no edges", {}, "", true},
        {"steps on a graph without edges", {}, "AA", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IstEulerkreis(MakeGraph("ABC", f.kanten), Liste(f.schritte)), f.kreis);
    }

    const TGraph G = MakeGraph("ABC", mitSchleife);
    // A valid circuit for this graph, so that only the counts set below can be the reason for
    // refusing it. MaxKanten + 1 has to be refused before any entry past the array is read.
    TKantenliste liste = Liste("AB BC CC CB BC CA");
    for (const std::int32_t anzahl : {-1, 0, MaxKanten + 1}) {
        liste.Anzahl = anzahl;
        EXPECT_FALSE(IstEulerkreis(G, liste)) << anzahl;
    }
}

// --- Property over many small generated graphs ---

// Few names, so loops, parallel edges, duplicate node names, edges to names
// no node carries and the space of an unlisted first node all occur.
constexpr char Namen[] = "ABCD ";

// Nodes draw from the first four names, edges from all five, so an edge can end at the space,
// which no node is given here.
TGraph Erzeuge(Zufall& zufall, int knoten, int kanten)
{
    TGraph G;
    G.KnotenAnzahl = knoten;
    for (int i = 1; i <= knoten; ++i)
        G.Knoten[i] = Namen[zufall.Bis(4)];
    G.KantenAnzahl = kanten;
    for (int k = 1; k <= kanten; ++k)
        G.Kanten[k] = {Namen[zufall.Bis(5)], Namen[zufall.Bis(5)], k};
    return G;
}

// Spells out nodes and edges for the failure trace, since one generator runs through all graphs
// and a single graph has no seed of its own.
std::string Beschreibung(const TGraph& G)
{
    std::string text = "Knoten '";
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        text += G.Knoten[i];
    text += "' Kanten";
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        text += std::string(" ") + G.Kanten[k].Von + G.Kanten[k].Nach;
    return text;
}

TEST(FindeEulerkreis, ShowsACircuitExactlyWhenOneExistsFromTheFirstNode)
{
    // A fixed seed makes every run use the same 5 * 10 * 300 = 15000 graphs.
    Zufall zufall(20240611u);
    int kreise = 0;
    for (int knoten = 0; knoten <= 4; ++knoten) {
        for (int kanten = 0; kanten <= 9; ++kanten) {
            for (int runde = 0; runde < 300; ++runde) {
                const TGraph G = Erzeuge(zufall, knoten, kanten);
                SCOPED_TRACE(Beschreibung(G));
                TKantenliste liste;
                G.FindeEulerkreis(liste);
                ASSERT_GE(liste.Anzahl, 0);
                // Checked before the list is read, because both its text and the independent check
                // run up to Anzahl.
                ASSERT_LE(liste.Anzahl, G.KantenAnzahl);
                const std::string text = EulerkreisText(G, liste);
                // A graph without edges gives an empty text, which differs from KeinEulerkreis and
                // so counts as a circuit.
                const bool kreis = text != KeinEulerkreis;
                if (kreis) {
                    ASSERT_TRUE(GeschlossenUndJedeKanteEinmal(G, liste));
                    // A circuit enters every node as often as it leaves it.
                    ASSERT_TRUE(G.ExistiertEulerkreis());
                    ASSERT_EQ(text, PaarText(liste, "-"));
                    ++kreise;
                }
                // Closes the other direction: if the search gave up, the independent helper must
                // find no circuit from the first node either.
                ASSERT_EQ(kreis, HatEulerkreisVomErstenKnoten(G));
            }
        }
    }
    EXPECT_GT(kreise, 1000); // the generator reaches the interesting side too
}

} // namespace
