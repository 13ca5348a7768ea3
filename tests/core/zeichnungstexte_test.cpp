/*
 * Checks the German wording that goes with a drawing of a graph: a description of the picture in
 * prose, status lines made from reading findings, and the window title. For the description a
 * graph passes through ZeichnungAus, with an empty highlight, one that HervorhebungAus derives
 * from a command's result, or one filled by hand, and Bildbeschreibung turns the drawing into a
 * single string. The expectations compare whole strings, so a changed order, space or full stop in
 * a sentence fails here.
 */
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/bild/Zeichnungstexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Bildbeschreibung, StatesTheGraphAndTheResultInWords)
{
    // X stands in an edge but in no node line, so it is named as a placeholder and left out of the
    // 3 nodes. CA,3 is read as A–C because in an undirected graph the ends follow the node order.
    const TGraph G = MakeGraph("ABC", {"AB,2", "BC,0", "CA,3", "AX,1", "CC,4"});
    EXPECT_EQ(Bildbeschreibung(ZeichnungAus(G, {}, {})),
              "Graph mit 3 Knoten und 5 Kanten. Knoten: A, B, C."
              " Platzhalter für Namen, die keine Zeile der Liste der Knoten hat: X."
              " Kanten mit Gewicht: A–B 2, B–C 0 (gestrichelt, zählt nur für Dijkstra und den Eulerkreis), A–C 3, A–X 1,"
              " Schleife an C 4.");

    const TGraph D = MakeGraph("ABC", {"AB,2", "BC,3"});
    // The start is node number 2, so B has distance 0, A has 2 and C has 3, each over one edge.
    const TZeichnung dijkstra = ZeichnungAus(D, {}, HervorhebungAus(FuehreAus(TBefehl::Dijkstra, D, 2), D));
    const std::string graph = "Graph mit 3 Knoten und 2 Kanten. Knoten: A, B, C. Kanten mit Gewicht: A–B 2, B–C 3.";
    EXPECT_EQ(Bildbeschreibung(dijkstra), graph
                                              + " Gezeigt: Kürzeste Wege ab „B“, an jedem Knoten sein Abstand."
                                                " Start: B. An den Knoten: A 2, B 0, C 3."
                                                " Hervorgehobene Kanten: A–B, B–C.");

    const TZeichnung tsp = ZeichnungAus(D, {}, HervorhebungAus(FuehreAus(TBefehl::Tiefensuche, D), D));
    EXPECT_EQ(Bildbeschreibung(tsp), graph
                                         + " Gezeigt: Tiefensuche ab „A“: 2 Kanten in nummerierter Reihenfolge."
                                           " Start: A. Kanten in Reihenfolge: 1. A–B, 2. B–C.");

    // What a step may show: states, numbers and the edge looked at.
    THervorhebung H;
    H.Knoten[1].Zustand = TKnotenzustand::Fertig;
    // B is both current and visited, so it appears in two sentences. The caption ends in its own
    // exclamation mark and gets no full stop after it.
    H.Knoten[2].Aktuell = true;
    H.Knoten[2].Zustand = TKnotenzustand::Besucht;
    H.Knoten[3].Zustand = TKnotenzustand::Wartend;
    H.Knoten[3].Nummer = 1;
    H.Kanten.push_back({2, 2, 3, TKantenzustand::Aktuell, 0});
    H.Unterschrift = "Schritt 3!";
    EXPECT_EQ(Bildbeschreibung(ZeichnungAus(D, {}, H)), graph
                                                            + " Gezeigt: Schritt 3! Aktueller Knoten: B. Besucht: B."
                                                              " Wartend: C. Fertig: A. Nummern an den Knoten: C 1."
                                                              " Betrachtete Kante: B–C.");
    EXPECT_EQ(Bildbeschreibung(ZeichnungAus(TGraph(), {}, {})), "Graph mit 0 Knoten und 0 Kanten.");

    // Arcs are read in their way, also against the order of the nodes.
    TGraph R = MakeGraph("ABC", {"AB,2", "CA,3", "BA,4", "CC,1"});
    R.Gerichtet = true;
    EXPECT_EQ(Bildbeschreibung(ZeichnungAus(R, {}, {})),
              "Graph mit 3 Knoten und 4 Kanten. Knoten: A, B, C. Kanten mit Gewicht: A→B 2, C→A 3, B→A 4, Schleife an C 1.");
}

TEST(Statuszeilen, PutErrorsFirstAndCountWhatIsLeftOut)
{
    const TListenlesung L = LiesListen({"A", "", "BC"}, {"AB,1", "AX,x", "AZ,2", "AB,0"});
    std::vector<std::string> alle;
    for (const TStatuszeile& z : Statuszeilen(L.Befunde, 10))
        alle.push_back((z.Fehler ? "! " : "") + z.Text);
    EXPECT_EQ(alle, (std::vector<std::string>{
                        "! Zeile 2 der Liste der Knoten ist leer",
                        "! Zeile 2 der Liste der Kanten: „x“ ist kein gültiges Gewicht",
                        "Zeile 3 der Liste der Knoten: nur „B“ ist der Name, „C“ wird nicht gelesen",
                        "Zeile 3 der Liste der Kanten: den Knoten „Z“ gibt es in der Liste der Knoten nicht, die Kante "
                        "zählt für keinen Knoten",
                        "Zeile 4 der Liste der Kanten: das Gewicht 0 zählt nur für Dijkstra und den Eulerkreis als Kante",
                    }));

    // The limit includes the closing line: of five findings two are shown, and the third line
    // counts the other 3.
    const auto drei = Statuszeilen(L.Befunde, 3);
    ASSERT_EQ(drei.size(), 3u);
    // Drops the mark "! " that the loop above put before errors.
    EXPECT_EQ(drei[1].Text, alle[1].substr(2));
    EXPECT_EQ(drei[2].Text, "und 3 weitere");
    EXPECT_FALSE(drei[2].Fehler);
    // Five findings fit a limit of five exactly, so no line is given up for a count.
    EXPECT_EQ(Statuszeilen(L.Befunde, 5).size(), 5u);
    EXPECT_TRUE(Statuszeilen({}, 3).empty());
    EXPECT_TRUE(Statuszeilen(L.Befunde, 0).empty());
}

TEST(Fenstertitel, NamesTheGraphFile)
{
    EXPECT_EQ(Fenstertitel(""), "Zeichnung");
    EXPECT_EQ(Fenstertitel("haus.txt"), "Zeichnung – haus.txt");
    EXPECT_EQ(Fenstertitel("/home/lehrer/haus.txt"), "Zeichnung – haus.txt");
}

} // namespace
