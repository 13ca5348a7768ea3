/*
 * Checks the sentences a command shows about list lines it reads otherwise than they look. Both
 * lists are read once, and that one result goes with each row of Befehle to Lesehinweise, so a
 * difference between two commands comes from the command and not from the reading. The expected
 * sentences are kept by rule for edges, which commands can share. Lines that cannot be read are
 * reported by NichtGelesen instead, without regard to a command.
 */
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/befehle/Lesehinweise.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The hints below a result, by what kind of line it is and how the command
// reads edges; "@" stands for the command's name in „…“.
struct Fall {
    const char* was;
    Zeilen knoten, kanten;
    // A rule without an entry is expected to give an empty text, so leaving one out is a check
    // too: „weight 0“ lists Matrix alone and thereby demands silence under Dijkstra, Liste and
    // Namen.
    std::map<TKantenregel, std::string> hinweis;
};

constexpr TKantenregel Namen = TKantenregel::Namen, Matrix = TKantenregel::Matrix, Dijkstra = TKantenregel::Dijkstra,
                       Liste = TKantenregel::Liste;

// Must stand above Faelle, whose sentences are built from it at program start; such objects of one
// file are initialised in the order they are written.
const std::string Weg = "„@“ lässt die Kante weg.";

// Node lines draw a hint under all four rules, edge lines none under Namen. Weight 0 from A to B
// falls away under Matrix only, the loop AA,0 under Liste as well. The weight 00000000012 has
// eleven characters: the first ten read as 1, and the 2 is left over. AX,0 could be dropped on two
// grounds but gets one sentence, the one about the unknown end.
const Fall Faelle[] = {
    {"an edge to a name no node has", {"A", "B", "C", "D", "E"}, {"AB,1", "AX,1", "BC,2"},
     {{Matrix, "Zeile 2 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Dijkstra, "Zeile 2 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Liste, "Zeile 2 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg}}},
    {"both ends unknown", {"A"}, {"XY,1"},
     {{Matrix, "Zeile 1 der Liste der Kanten: die Knoten „X“ und „Y“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Dijkstra, "Zeile 1 der Liste der Kanten: die Knoten „X“ und „Y“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Liste, "Zeile 1 der Liste der Kanten: die Knoten „X“ und „Y“ gibt es in der Liste der Knoten nicht, " + Weg}}},
    {"a node line longer than its name", {"Anton", "B"}, {"AB,1"},
     {{Namen, "Zeile 1 der Liste der Knoten: nur „A“ ist der Name, „nton“ wird nicht gelesen."},
      {Matrix, "Zeile 1 der Liste der Knoten: nur „A“ ist der Name, „nton“ wird nicht gelesen."},
      {Dijkstra, "Zeile 1 der Liste der Knoten: nur „A“ ist der Name, „nton“ wird nicht gelesen."},
      {Liste, "Zeile 1 der Liste der Knoten: nur „A“ ist der Name, „nton“ wird nicht gelesen."}}},
    {"a name given twice", {"A", "B", "A"}, {"AB,1"},
     {{Namen, "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten."},
      {Matrix, "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten."},
      {Dijkstra, "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten."},
      {Liste, "Zeile 3 der Liste der Knoten: den Namen „A“ hat schon Zeile 1, beide Knoten haben dieselben Kanten."}}},
    {"a weight cut after ten characters", {"A", "B"}, {"AB,00000000012"},
     {{Matrix, "Zeile 1 der Liste der Kanten: nur „0000000001“ ist das Gewicht, „2“ wird nicht gelesen."},
      {Dijkstra, "Zeile 1 der Liste der Kanten: nur „0000000001“ ist das Gewicht, „2“ wird nicht gelesen."},
      {Liste, "Zeile 1 der Liste der Kanten: nur „0000000001“ ist das Gewicht, „2“ wird nicht gelesen."}}},
    {"weight 0", {"A", "B"}, {"AB,1", "AB,0"},
     {{Matrix, "Zeile 2 der Liste der Kanten: „@“ zählt das Gewicht 0 nicht als Kante, die Zeile fällt weg."}}},
    {"a negative weight", {"A", "B"}, {"AB,-2"},
     {{Matrix, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht -2 nicht als Kante, die Zeile fällt weg."}}},
    {"weight Unendlich", {"A", "B"}, {"AB,1073741823"},
     {{Matrix, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht 1073741823 nicht als Kante, die Zeile fällt weg."},
      {Dijkstra, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht 1073741823 nicht als Kante, die Zeile fällt weg."},
      {Liste, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht 1073741823 nicht als Kante, die Zeile fällt weg."}}},
    {"a loop of weight 0", {"A"}, {"AA,0"},
     {{Matrix, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht 0 nicht als Kante, die Zeile fällt weg."},
      {Liste, "Zeile 1 der Liste der Kanten: „@“ zählt das Gewicht 0 nicht als Kante, die Zeile fällt weg."}}},
    {"an unknown end and weight 0: left out once", {"A"}, {"AX,0"},
     {{Matrix, "Zeile 1 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Dijkstra, "Zeile 1 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg},
      {Liste, "Zeile 1 der Liste der Kanten: den Knoten „X“ gibt es in der Liste der Knoten nicht, " + Weg}}},
    {"lines that read as they look", DefaultNodeLines, DefaultEdgeLines, {}},
};

std::string Fuer(std::string hinweis, TBefehl befehl)
{
    // Each search starts again at the front, so the loop ends only if the command's name holds no
    // „@“ itself. A text without the sign comes back as it was.
    for (std::size_t at; (at = hinweis.find('@')) != std::string::npos;)
        hinweis.replace(at, 1, Befehlsname(befehl));
    return hinweis;
}

TEST(Lesehinweise, SayWhatEachCommandReadsOtherwiseThanItLooks)
{
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.was);
        // Read outside the loop over the commands, since the reading does not depend on them.
        const TListenlesung L = LiesListen(f.knoten, f.kanten);
        for (const TBefehlsart& art : Befehle) {
            SCOPED_TRACE(art.Name);
            const auto it = f.hinweis.find(art.Kantenregel);
            EXPECT_EQ(Lesehinweise(art.Befehl, L), it == f.hinweis.end() ? "" : Fuer(it->second, art.Befehl));
        }
    }
}

// The rows read edges as their algorithms do: Dijkstra and Floyd take weight 0, the
// adjacency list shows a negative weight, the traversals and round trips
// take neither, the Euler commands take any.
TEST(Lesehinweise, FollowEachCommandsOwnRule)
{
    const TListenlesung L = LiesListen({"A", "B", "C"}, {"AB,0", "BC,-1"});
    for (const TBefehlsart& art : Befehle) {
        const std::string hinweise = Lesehinweise(art.Befehl, L);
        // A command this condition does not cover is expected to drop both lines, so a new row of
        // Befehle that takes 0 and -1 has to be added here unless it belongs to the Euler family.
        const bool nimmtBeide = art.Befehl == TBefehl::Dijkstra || art.Befehl == TBefehl::Floyd
                                || art.Befehl == TBefehl::Adjazenzliste
                                || art.Familie == TFamilie::Euler;
        // The blank behind the number makes it match whole; without it, -1 would also be found in
        // a weight such as -17.
        EXPECT_EQ(hinweise.find("Gewicht 0 ") == std::string::npos, nimmtBeide) << art.Name;
        EXPECT_EQ(hinweise.find("Gewicht -1 ") == std::string::npos, nimmtBeide) << art.Name;
    }
}

TEST(Lesehinweise, NameTheLinesThatDoNotRead)
{
    EXPECT_EQ(NichtGelesen(LiesListen(DefaultNodeLines, DefaultEdgeLines)), "");
    // AX,1 is not among the complaints: a line with an unknown node still reads and is a matter
    // for Lesehinweise. The two that do not read follow the heading one to a line, nodes before
    // edges.
    EXPECT_EQ(NichtGelesen(LiesListen({"A", "", "B"}, {"AB,1", "AB,x", "AX,1"})),
              "Die Listen lassen sich so nicht lesen, gezeigt ist der letzte lesbare Stand:\n"
              "Zeile 2 der Liste der Knoten ist leer\n"
              "Zeile 2 der Liste der Kanten: „x“ ist kein gültiges Gewicht");
}

} // namespace
