/*
 * Checks the sentences that FuehreAus gives in Fakten next to the result in Text. Two tables
 * compare them with literal wording: in full for undirected graphs, by their beginning for
 * directed ones. A third test runs over generated graphs, and where a circuit or round trip is
 * missing it hands the result to one of two checkers. These split the facts into lines, pick a
 * branch by the wording of each line and recompute its claim from the edge list or the matrix by
 * plain counting. A line that fits no branch is a failure, so a new wording in the program needs a
 * new branch here.
 */
#include "Models.h"
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Used twice: expected texts in the table append it, and PruefeRundreisegruende compares a whole
// line with it. Its upper limit has to agree with the one in Rundreisekante.
const char* const RegelSatz = "Als Kante zählt hier nur ein Gewicht von 1 bis 1073741822, und von mehreren Kanten "
                              "zwischen zwei Knoten die zuletzt aufgeführte.";

// A command on a graph, the text of its result, and its facts or how they begin.
struct Fall {
    // Only shown in the trace of a failure, so several rows may share a name.
    const char* name;
    const char* knoten;
    // Two node letters, a comma and the weight. The order of the lines matters: of parallel edges
    // the matrix keeps the last, so "AB,1" before "BA,2" gives Dijkstra a distance of 2.
    Zeilen kanten;
    TBefehl befehl;
    // Position in the node list, counted from 1: 4 in "ABCD" starts at D.
    std::int32_t start;
    // The text is compared whole in both tables. The facts are compared whole in the first, where
    // an empty string demands that there are none, and as a prefix in the second.
    std::string text, fakten;
};

TEST(Fakten, StandBelowEachCommandsText)
{
    // In a Dijkstra text each pair is a node followed by its predecessor: "BA-CA-DA-EA-FD-"
    // reaches F by way of D, and a "?" stands for no predecessor. The pairs of a round trip or
    // circuit, in contrast, are steps in walking order.
    const Fall faelle[] = {
        {"default graph", "ABCDEF", DefaultEdgeLines,
         TBefehl::ExistenzEulerkreis, 1, "Ja, es gibt einen Eulerkreis!",
         "Jeder Knoten hat geraden Grad: A (4), B (4), C (4), D (2), E (4), F (2)."},
        {"default graph", "ABCDEF", DefaultEdgeLines,
         TBefehl::TSP, 1, "AB-BC-CE-EF-FD-DA-", "Gesamtlänge der Rundreise: 37."},
        {"default graph", "ABCDEF", DefaultEdgeLines,
         TBefehl::Dijkstra, 1, "BA-CA-DA-EA-FD-", "Entfernungen von A: B 1, C 2, D 3, E 4, F 12."},

        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, TBefehl::ExistenzEulerkreis, 1,
         "Ja, es gibt einen Eulerkreis!",
         "Jeder Knoten hat geraden Grad: A (2), B (2), C (2), D (2).\nDie Kanten bilden 2 getrennte Teile; darauf "
         "achtet die Prüfung nicht, und „Finde Eulerkreis“ findet deshalb keinen Eulerkreis."},
        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, TBefehl::FindeEulerkreis, 1, KeinEulerkreis,
         "Vom ersten Knoten A aus nicht erreichbar sind die Kanten CD, DC."},
        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, TBefehl::Tiefensuche, 1, "AB, CD, ",
         "Von A aus nicht erreichbar: C, D.\nDer Graph zerfällt in 2 Teile."},
        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, TBefehl::Hamilton, 1, "Es gibt keinen Hamiltonkreis",
         "Ein Hamiltonkreis braucht an jedem Knoten zwei Nachbarn; weniger haben: A (1), B (1), C (1), D (1).\n"
         "Von A aus nicht erreichbar: C, D.\nDer Graph zerfällt in 2 Teile."},
        // The matrix holds the later of the parallel lines.
        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, TBefehl::Dijkstra, 1, "BA-C?-D?-",
         "Entfernungen von A: B 2.\nVon A aus nicht erreichbar (Vorgänger „?“): C, D."},

        {"a pendant node", "ABCD", {"AB,1", "BC,1", "CA,1", "CD,1"}, TBefehl::ExistenzEulerkreis, 1,
         "Nein, es gibt keinen Eulerkreis!", "Ungeraden Grad haben: C (3), D (1).\nEs gibt aber einen Eulerweg von C nach D."},
        {"four odd nodes", "ABCD", {"AB,1", "CD,1"}, TBefehl::ExistenzEulerkreis, 1,
         "Nein, es gibt keinen Eulerkreis!", "Ungeraden Grad haben: A (1), B (1), C (1), D (1)."},
        {"a pendant node", "ABCD", {"AB,1", "BC,1", "CA,1", "CD,1"}, TBefehl::FindeEulerkreis, 1, KeinEulerkreis,
         "Ungeraden Grad haben: C (3), D (1)."},
        {"a pendant node", "ABCD", {"AB,1", "BC,1", "CA,1", "CD,1"}, TBefehl::BreitensucheMitQueue, 1, "AB, AC, CD, ",
         "Von A aus sind alle 4 Knoten erreichbar."},
        {"a pendant node", "ABCD", {"AB,1", "BC,1", "CA,1", "CD,1"}, TBefehl::TSP, 1, "Es gibt keine Rundreise",
         "Eine Rundreise braucht an jedem Knoten zwei Nachbarn; weniger hat: D (1)."},
        {"a pendant node", "ABCD", {"AB,1", "BC,1", "CA,1", "CD,1"}, TBefehl::Dijkstra, 4, "AC-BC-CD-",
         "Entfernungen von D: A 2, B 2, C 1."},

        {"odd degrees everywhere", "ABCD", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"},
         TBefehl::ExistenzEulerkreis, 1, "Nein, es gibt keinen Eulerkreis!",
         "Ungeraden Grad haben: A (3), B (3), C (3), D (3)."},
        {"odd degrees everywhere", "ABCD", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"}, TBefehl::Hamilton, 1,
         "AD-DC-CB-BA-", "Gesamtlänge des Hamiltonkreises: 4."},

        {"an unreachable node", "ABCD", {"AB,1", "BC,2", "CA,3"}, TBefehl::ExistenzEulerkreis, 1,
         "Ja, es gibt einen Eulerkreis!", "Jeder Knoten hat geraden Grad: A (2), B (2), C (2), D (0)."},
        {"an unreachable node", "ABCD", {"AB,1", "BC,2", "CA,3"}, TBefehl::FindeEulerkreis, 1, "AC-CB-BA-",
         "Der Eulerkreis benutzt jede der 3 Kanten genau einmal."},
        {"an unreachable node", "ABCD", {"AB,1", "BC,2", "CA,3"}, TBefehl::TiefensucheMitStack, 1, "AB, BC, ",
         "Von A aus nicht erreichbar: D.\nDer Graph zerfällt in 2 Teile."},
        {"an unreachable node", "ABCD", {"AB,1", "BC,2", "CA,3"}, TBefehl::Hamilton, 1, "Es gibt keinen Hamiltonkreis",
         "Ein Hamiltonkreis braucht an jedem Knoten zwei Nachbarn; weniger hat: D (0).\nVon A aus nicht erreichbar: "
         "D.\nDer Graph zerfällt in 2 Teile."},
        {"an unreachable node", "ABCD", {"AB,1", "BC,2", "CA,3"}, TBefehl::Dijkstra, 1, "BA-CA-D?-",
         "Entfernungen von A: B 1, C 3.\nVon A aus nicht erreichbar (Vorgänger „?“): D."},

        // A loop counts twice in the degree, as for a walk through its node.
        {"a loop", "A", {"AA,5"}, TBefehl::ExistenzEulerkreis, 1, "Ja, es gibt einen Eulerkreis!",
         "Jeder Knoten hat geraden Grad: A (2).\nEine Kante von einem Knoten zu sich selbst zählt dabei doppelt."},
        {"a loop", "A", {"AA,5"}, TBefehl::FindeEulerkreis, 1, "AA-", "Der Eulerkreis besteht aus der einen Kante."},
        {"a loop", "A", {"AA,5"}, TBefehl::TSP, 1, "AA-", "Gesamtlänge der Rundreise: 5."},
        {"a loop", "A", {"AA,5"}, TBefehl::Tiefensuche, 1, "", "A ist der einzige Knoten."},
        {"a loop", "A", {"AA,5"}, TBefehl::Dijkstra, 1, "", "A ist der einzige Knoten."},
        {"a loop of weight 0", "A", {"AA,0"}, TBefehl::Hamilton, 1, "Es gibt keinen Hamiltonkreis",
         std::string("Bei nur einem Knoten braucht ein Hamiltonkreis eine Kante von A zu sich selbst.\n") + RegelSatz},
        {"loops at both ends", "AB", {"AA,1", "AB,1", "BB,1"}, TBefehl::ExistenzEulerkreis, 1,
         "Nein, es gibt keinen Eulerkreis!",
         "Ungeraden Grad haben: A (3), B (3).\nEs gibt aber einen Eulerweg von A nach B.\nEine Kante von einem Knoten zu sich selbst zählt dabei doppelt."},
        {"loops at both ends", "AB", {"AA,1", "AB,1", "BB,1"}, TBefehl::FindeEulerkreis, 1, KeinEulerkreis,
         "Ungeraden Grad haben: A (3), B (3).\nEine Kante von einem Knoten zu sich selbst zählt hier doppelt."},

        {"parallel edges", "AB", {"AB,1", "AB,2"}, TBefehl::ExistenzEulerkreis, 1, "Ja, es gibt einen Eulerkreis!",
         "Jeder Knoten hat geraden Grad: A (2), B (2)."},
        {"parallel edges", "AB", {"AB,1", "AB,2"}, TBefehl::FindeEulerkreis, 1, "AB-BA-",
         "Der Eulerkreis benutzt jede der 2 Kanten genau einmal."},
        {"parallel edges", "AB", {"AB,1", "AB,2"}, TBefehl::Hamilton, 1, "AB-BA-",
         "Gesamtlänge des Hamiltonkreises: 4."},
        {"parallel edges", "AB", {"AB,1", "AB,2"}, TBefehl::Dijkstra, 2, "AB-", "Entfernungen von B: A 2."},

        {"weight 0", "AB", {"AB,0"}, TBefehl::TSP, 1, "Es gibt keine Rundreise",
         std::string("A und B sind durch keine Kante verbunden.\n") + RegelSatz},
        {"weight 0", "AB", {"AB,0"}, TBefehl::Tiefensuche, 1, "",
         std::string("Von A aus nicht erreichbar: B.\nDer Graph zerfällt in 2 Teile.\n") + RegelSatz},
        {"weight 0", "AB", {"AB,0"}, TBefehl::Dijkstra, 1, "BA-", "Entfernungen von A: B 0."},
        {"a negative weight", "ABC", {"AB,-1", "BC,2"}, TBefehl::Dijkstra, 1, "BA-CB-",
         "Entfernungen von A: B -1, C 1.\nFür negative Gewichte ist Dijkstra nicht gemacht; die Entfernungen können "
         "dann falsch sein."},

        {"the first node without an edge", "ABC", {"BC,1", "CB,2"}, TBefehl::ExistenzEulerkreis, 1,
         "Ja, es gibt einen Eulerkreis!",
         "Jeder Knoten hat geraden Grad: A (0), B (2), C (2).\n„Finde Eulerkreis“ beginnt beim ersten Knoten A, der "
         "keine Kante hat, und findet deshalb keinen Eulerkreis."},
        {"the first node without an edge", "ABC", {"BC,1", "CB,2"}, TBefehl::FindeEulerkreis, 1, KeinEulerkreis,
         "Der erste Knoten A hat keine Kante, und bei ihm beginnt der Eulerkreis."},
        {"no nodes", "", {}, TBefehl::ExistenzEulerkreis, 1, "Ja, es gibt einen Eulerkreis!",
         "Die Liste der Knoten ist leer, also hat kein Knoten ungeraden Grad."},
        {"no nodes", "", {}, TBefehl::FindeEulerkreis, 1, "", "Der Graph hat keine Kante, der Eulerkreis ist leer."},
        {"no nodes", "", {}, TBefehl::Hamilton, 1, "Es gibt keinen Hamiltonkreis", "Der Graph hat keinen Knoten."},

        // No simple reason: the paths that the search followed are counted.
        {"two triangles meeting at node 1", "ABCDE", {"AB,1", "BC,1", "CA,1", "AD,1", "DE,1", "EA,1"},
         TBefehl::Hamilton, 1, "Es gibt keinen Hamiltonkreis", "Kein Weg von A aus führt durch alle Knoten."},
        {"two triangles meeting at node 3", "ABCDE", {"CA,1", "AB,1", "BC,1", "CD,1", "DE,1", "EC,1"}, TBefehl::TSP, 1,
         "Es gibt keine Rundreise",
         "Von A aus führen 2 Wege durch alle Knoten, doch von keinem Ende führt eine Kante zurück zu A."},

        {"adjacency list", "AB", {"AB,1"}, TBefehl::Adjazenzliste, 1, "A: B (1)\nB: A (1)", ""},
    };
    for (const auto& f : faelle) {
        // The command's number is part of the trace because rows with the same name differ only in
        // command and start.
        SCOPED_TRACE(std::string(f.name) + ", command " + std::to_string(static_cast<int>(f.befehl)));
        const TErgebnis E = FuehreAus(f.befehl, MakeGraph(f.knoten, f.kanten), f.start);
        // EXPECT rather than ASSERT, so one wrong row does not hide the ones after it.
        EXPECT_EQ(E.Text, f.text);
        EXPECT_EQ(E.Fakten, f.fakten);
    }
}

// The sentences name nodes and edges by their single-letter names; the
// generated graphs use A to L only.

std::vector<std::string> Saetze(const std::string& text)
{
    // Empty text gives no lines, which is what the checkers' ASSERT on an empty list catches. A
    // line break at the very end adds no empty last line.
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        // Without a further line break `ende` is npos, and the length is then larger than what is
        // left, so substr takes the rest.
        zeilen.push_back(text.substr(anfang, ende - anfang));
        // Leaving here is necessary: npos + 1 wraps to 0, and the loop would start again at the
        // first line for ever.
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
    return zeilen;
}

bool BeginntMit(const std::string& zeile, const std::string& anfang)
{
    // Searching backwards from position 0 can only match at the start, so the rest of the line is
    // never scanned.
    return zeile.rfind(anfang, 0) == 0;
}

// "X (3), Y (1)." after the given prefix: each name with its number.
std::vector<std::pair<char, int>> NamenMitZahl(const std::string& zeile, std::size_t ab)
{
    std::vector<std::pair<char, int>> paare;
    std::size_t i = ab;
    // An entry has at least the four characters "X (3". After the last one `i` lies past the
    // closing full stop, and the loop ends: in "A (3), D (1)." it goes 0, 7, 14 with a length of
    // 13.
    while (i + 4 <= zeile.size()) {
        const char name = zeile[i];
        // The bracket is searched for, not assumed at a fixed distance, so numbers of more than
        // one digit work. The name must be a single character.
        const std::size_t zu = zeile.find(')', i);
        // The number starts three characters after the name, past the space and the opening
        // bracket.
        paare.push_back({name, std::stoi(zeile.substr(i + 3, zu - i - 3))});
        i = zu + 3; // past "), "
    }
    return paare;
}

// "X, Y." or "XY, ZW." after the given prefix.
std::vector<std::string> Aufgezaehlt(const std::string& zeile, std::size_t ab)
{
    std::vector<std::string> namen;
    // Drops the full stop, which would otherwise stick to the last name: "C, D." becomes "C, D"
    // and yields C and D.
    std::string rest = zeile.substr(ab, zeile.size() - ab - 1);
    std::size_t i = 0;
    while (i < rest.size()) {
        // The last name has no ", " after it. Taking the smaller of npos and the length turns that
        // into the end of the text, and the step of 2 below then ends the loop.
        const std::size_t ende = std::min(rest.find(", ", i), rest.size());
        namen.push_back(rest.substr(i, ende - i));
        i = ende + 2;
    }
    return namen;
}

// The test's own view of the graph, by the rules as the program states
// them: an edge of the Euler operations is every listed edge; an edge of the
// round trips is a matrix weight from 1 to 1073741822.
bool Rundreisekante(std::int32_t w)
{
    // Zero and negative weights are no edges here, nor is 1073741823. Both checkers and the path
    // count of the round trips depend on this one test for what an edge is.
    return w >= 1 && w <= 1073741822;
}

// Counts ends of edges by name, not by position in the node list, so nodes that share a name share
// one sum. With loops counted double, "AA,1" and "AB,1" give A three ends and B one.
std::int32_t Enden(const TGraph& G, char name, bool schleifeDoppelt)
{
    std::int32_t n = 0;
    // Edges and nodes are numbered from 1, so the last index is the count itself.
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& e = G.Kanten[k];
        if (e.Von == name && e.Nach == name)
            n += schleifeDoppelt ? 2 : 1;
        else if (e.Von == name || e.Nach == name)
            ++n;
    }
    return n;
}

// The names joined to `von` through listed edges.
std::string Erreichbar(const TGraph& G, char von)
{
    // Passes over the edge list until one adds nothing, because an edge may be listed before the
    // one that makes it reachable. With "BC", "AB" from A, the first pass adds B, the second C,
    // and the third ends the search.
    std::string erreicht(1, von);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            const TKante& e = G.Kanten[k];
            const bool a = erreicht.find(e.Von) != std::string::npos;
            const bool b = erreicht.find(e.Nach) != std::string::npos;
            // Exactly one end inside means the other is new. So no name is added twice, the loop
            // must end, and the direction in which an edge is written plays no part.
            if (a != b) {
                erreicht += a ? e.Nach : e.Von;
                weiter = true;
            }
        }
    }
    return erreicht;
}

// `existenz` is true for the facts of the yes-or-no test and false for those of the circuit
// search. It decides which names the remark about loops may refer to.
void PruefeEulergruende(const TGraph& G, const TErgebnis& E, bool existenz)
{
    const auto zeilen = Saetze(E.Fakten);
    // A failed ASSERT leaves only this helper; the calling test goes on with the next command or
    // graph.
    ASSERT_FALSE(zeilen.empty());
    // The degree test counts the nodes of the list, the walk every odd name.
    std::string gezaehlt;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        gezaehlt += G.Knoten[i];
    for (const std::string& z : zeilen) {
        SCOPED_TRACE(z);
        // The prefix stops at "ha" so that both "haben" and "hat" fit.
        if (BeginntMit(z, "Ungeraden Grad ha")) {
            const auto paare = NamenMitZahl(z, z.find(": ") + 2);
            ASSERT_FALSE(paare.empty());
            // For the search, the names in this sentence replace the node list as the names
            // counted. The remark about loops is checked against them, so it has to come after
            // this sentence in the facts.
            if (!existenz)
                gezaehlt.clear();
            for (auto [name, grad] : paare) {
                // The printed degree must match the test's own count, with loops doubled, and must
                // also be odd to be a reason at all.
                EXPECT_EQ(Enden(G, name, true), grad) << name;
                EXPECT_EQ(grad % 2, 1) << name;
                if (!existenz)
                    gezaehlt += name;
            }
        } else if (BeginntMit(z, "Eine Kante von einem Knoten zu sich selbst")) {
            bool schleife = false;
            for (int k = 1; k <= G.KantenAnzahl; ++k)
                schleife = schleife
                           || (G.Kanten[k].Von == G.Kanten[k].Nach && gezaehlt.find(G.Kanten[k].Von) != std::string::npos);
            // The remark is only justified if one of the counted names has a loop; a loop at
            // another name is not enough.
            EXPECT_TRUE(schleife);
        } else if (BeginntMit(z, "Vom ersten Knoten ")) {
            const std::string erreicht = Erreichbar(G, G.Knoten[1]);
            std::size_t ab = z.find("die Kante");
            // "die Kante" has nine characters, so the next space after them is the one before the
            // first edge, for "die Kante CD" as well as "die Kanten CD, DC".
            ab = z.find(' ', ab + 9) + 1;
            std::vector<std::string> kanten = Aufgezaehlt(z, ab);
            // Cuts whatever follows " und " off the last entry, since the check below demands
            // exactly two letters for each edge.
            if (const auto und = kanten.back().find(" und "); und != std::string::npos)
                kanten.back().resize(und);
            for (const std::string& k : kanten) {
                ASSERT_EQ(k.size(), 2u);
                // Both ends must lie outside: reachability follows every listed edge, so an edge
                // with one end inside would have the other inside too.
                EXPECT_EQ(erreicht.find(k[0]), std::string::npos) << k;
                EXPECT_EQ(erreicht.find(k[1]), std::string::npos) << k;
            }
        } else if (BeginntMit(z, "Es gibt aber einen Eulerweg von ")) {
            // Exactly two names end an odd number of edges, the edges hang
            // together, and the path runs between those two.
            const Namensteile teile(G);
            EXPECT_EQ(teile.Ungerade(), 2);
            const char von = z[std::string("Es gibt aber einen Eulerweg von ").size()];
            // The line ends with the name and a full stop, so the name is the last character but
            // one.
            const char nach = z[z.size() - 2];
            EXPECT_EQ(teile.Grad(von) % 2, 1);
            EXPECT_EQ(teile.Grad(nach) % 2, 1);
            for (int k = 1; k <= G.KantenAnzahl; ++k)
                EXPECT_TRUE(teile.Zusammen(G.Kanten[k].Von, von));
        } else if (BeginntMit(z, "Der erste Knoten ")) {
            // The sentence claims that node 1 has no edge, so even a loop there would refute it.
            EXPECT_EQ(Enden(G, G.Knoten[1], true), 0);
        } else if (BeginntMit(z, "Die Liste der Knoten ist leer")) {
            EXPECT_EQ(G.KnotenAnzahl, 0);
        } else {
            ADD_FAILURE() << "a sentence the check does not know";
        }
    }
}

// Every order of the nodes after node 1 that the round trips' edges join
// into a path; and whether any of them closes.
std::int64_t VollstaendigeWege(const TGraph& G, const TAdjazenzmatrix& M, bool& kreis)
{
    // Node 1 stays in front and only positions 2 to n are permuted, which makes (n - 1)! orders,
    // 5040 for eight nodes. At least one node is required, because n - 1 becomes the size of a
    // vector.
    const int n = G.KnotenAnzahl;
    std::vector<int> folge(static_cast<std::size_t>(n - 1));
    // next_permutation visits every order only when it starts from the ascending one.
    std::iota(folge.begin(), folge.end(), 2);
    std::int64_t wege = 0;
    kreis = false;
    do {
        int vorher = 1;
        bool weg = true;
        for (int k : folge) {
            // Once an edge is missing `weg` stays false for this order, however the remaining
            // steps turn out.
            weg = weg && Rundreisekante(M[vorher][k]);
            vorher = k;
        }
        if (weg) {
            // For the triangles A, B, C and C, D, E this counts A-B-C-D-E and A-B-C-E-D. Neither D
            // nor E has an edge back to A, so the result is 2 and `kreis` stays false.
            ++wege;
            kreis = kreis || Rundreisekante(M[vorher][1]);
        }
    } while (std::next_permutation(folge.begin(), folge.end()));
    return wege;
}

void PruefeRundreisegruende(const TGraph& G, const TErgebnis& E)
{
    const int n = G.KnotenAnzahl;
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Counts neighbouring positions, not edges: a loop is left out, and parallel edges share one
    // matrix entry. "AB,1" with "BA,2" therefore gives A one neighbour.
    const auto nachbarn = [&](int i) {
        int anzahl = 0;
        for (int j = 1; j <= n; ++j)
            anzahl += j != i && Rundreisekante(M[i][j]) ? 1 : 0;
        return anzahl;
    };
    // Parts by the test's own labelling: repeated relaxation until nothing changes.
    std::vector<int> teil(static_cast<std::size_t>(n + 1));
    // Each node starts with its own position as its label. In the end every node carries the
    // smallest position of its part: 1, 1, 3, 3 for the edges AB and CD.
    std::iota(teil.begin(), teil.end(), 0);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (Rundreisekante(M[i][j]) && teil[j] > teil[i]) {
                    // Labels only ever get smaller, so the repetition comes to an end.
                    teil[j] = teil[i];
                    weiter = true;
                }
    }
    // Leaves out index 0, which belongs to no node and would count as one part too many.
    std::vector<int> wurzeln(teil.begin() + 1, teil.end());
    // std::unique only drops equal neighbours, so the labels have to be sorted before the distinct
    // ones can be counted.
    std::sort(wurzeln.begin(), wurzeln.end());
    const auto teile = std::unique(wurzeln.begin(), wurzeln.end()) - wurzeln.begin();

    const auto zeilen = Saetze(E.Fakten);
    ASSERT_FALSE(zeilen.empty());
    for (const std::string& z : zeilen) {
        SCOPED_TRACE(z);
        // Searched for inside the line because it may begin with "Eine Rundreise" or "Ein
        // Hamiltonkreis".
        if (z.find("braucht an jedem Knoten zwei Nachbarn") != std::string::npos) {
            // With two nodes the trip goes out and back over the same edge, as in "AB-BA-", so one
            // neighbour is enough there and the sentence would be no reason.
            ASSERT_GE(n, 3);
            const auto paare = NamenMitZahl(z, z.find(": ") + 2);
            ASSERT_FALSE(paare.empty());
            for (auto [name, anzahl] : paare) {
                int i = 1;
                while (i < n && G.Knoten[i] != name)
                    ++i;
                // The search above stops at n even without a match, so it is this line that
                // notices a name not in the graph.
                ASSERT_EQ(G.Knoten[i], name);
                EXPECT_EQ(nachbarn(i), anzahl) << name;
                EXPECT_LT(anzahl, 2) << name;
            }
        } else if (BeginntMit(z, "Von ") && z.find(" aus nicht erreichbar: ") != std::string::npos) {
            // "X", or "X (Zeile i)" for the node at line i.
            for (const std::string& name : Aufgezaehlt(z, z.find(": ") + 2)) {
                // "D (Zeile 4)" gives 4. A bare name gives 0, and then every node of that name
                // must lie outside the part of node 1.
                const int zeile = name.size() > 1 ? std::stoi(name.substr(name.find("Zeile ") + 6)) : 0;
                for (int i = 1; i <= n; ++i) {
                    if (G.Knoten[i] == name[0] && (zeile == 0 || zeile == i)) {
                        EXPECT_NE(teil[static_cast<std::size_t>(i)], teil[1]) << name;
                    }
                }
            }
        } else if (BeginntMit(z, "Der Graph zerfällt in ")) {
            // The expected line is built from the test's own count of parts, so a wrong number
            // fails as well as a wrong wording.
            EXPECT_EQ(z, "Der Graph zerfällt in " + std::to_string(teile) + " Teile.");
            EXPECT_GT(teile, 1);
        } else if (BeginntMit(z, "Bei nur einem Knoten")) {
            EXPECT_EQ(n, 1);
            EXPECT_FALSE(Rundreisekante(M[1][1]));
        } else if (z.find(" sind durch keine Kante verbunden.") != std::string::npos) {
            EXPECT_EQ(n, 2);
            EXPECT_FALSE(Rundreisekante(M[1][2]));
        } else if (BeginntMit(z, "Kein Weg ") || z.find(" durch alle Knoten, doch ") != std::string::npos) {
            // Starts as true so that the check below passes only if VollstaendigeWege has really
            // found no closing edge.
            bool kreis = true;
            const std::int64_t wege = VollstaendigeWege(G, M, kreis);
            EXPECT_FALSE(kreis);
            if (BeginntMit(z, "Kein Weg ")) {
                EXPECT_EQ(wege, 0);
            } else {
                // The wording follows the number: " führt ein Weg " for one path, " führen 2 Wege
                // " for two.
                EXPECT_NE(z.find(wege == 1 ? " führt ein Weg " : " führen " + std::to_string(wege) + " Wege "),
                          std::string::npos);
            }
        } else if (z == RegelSatz) {
            bool andere = false;
            for (int k = 1; k <= G.KantenAnzahl; ++k)
                andere = andere || !Rundreisekante(G.Kanten[k].Gewicht);
            // The rule may only be cited when some listed weight is outside the range. Parallel
            // edges alone do not justify it in this check.
            EXPECT_TRUE(andere);
        } else if (z == "Der Graph hat keinen Knoten.") {
            EXPECT_EQ(n, 0);
        } else {
            // Also catches sentences that are known to the other checker but do not belong to a
            // round trip.
            ADD_FAILURE() << "a sentence the check does not know";
        }
    }
}

// On a directed graph the commands that follow the arcs say so in their own
// sentences, before the facts of the arcs.
TEST(Fakten, SayWhatTheArcsAllowOnDirectedGraphs)
{
    // The expected facts stop at "Eingrad/Ausgrad:", so the degrees listed after it are not
    // compared. In the brackets arcs in come before arcs out: two arcs AB give A (0/2) and B
    // (2/0).
    const Fall faelle[] = {
        // C's arc leads back into the first tree, none leads out of it.
        {"restart", "ABCD", {"AB,1", "CA,1", "DC,1"}, TBefehl::Tiefensuche, 1, "AB, ",
         "Neubeginn bei C: kein Pfeil führt von den besuchten Knoten zu C.\n"
         "Neubeginn bei D: kein Pfeil führt von den besuchten Knoten zu D.\nEingrad/Ausgrad:"},
        {"a path", "ABC", {"AB,1", "BC,1"}, TBefehl::BreitensucheMitQueue, 1, "AB, BC, ",
         "Von A aus sind alle 3 Knoten entlang der Pfeile erreichbar.\nEingrad/Ausgrad:"},
        {"arcs into B", "ABC", {"AB,1", "CB,1"}, TBefehl::TiefensucheMitStack, 1, "AB, ",
         "Neubeginn bei C: kein Pfeil führt von den besuchten Knoten zu C.\nEingrad/Ausgrad:"},
        {"a circle", "ABC", {"AB,1", "BC,1", "CA,1"}, TBefehl::Dijkstra, 2, "AC-CB-",
         "Entfernungen von B: A 2, C 1.\nEingrad/Ausgrad:"},
        {"a path of arcs", "ABC", {"AB,1", "BC,1"}, TBefehl::ExistenzEulerkreis, 1, "Nein, es gibt keinen Eulerkreis!",
         "Eingrad und Ausgrad (hinein/hinaus) unterscheiden sich bei: A (0/1), C (1/0).\n"
         "Es gibt aber einen Eulerweg von A nach C.\nEingrad/Ausgrad:"},
        {"two circles apart", "ABCD", {"AB,1", "BA,1", "CD,1", "DC,1"}, TBefehl::ExistenzEulerkreis, 1,
         "Ja, es gibt einen Eulerkreis!",
         "Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus (hinein/hinaus): A (1/1), B (1/1), C (1/1), "
         "D (1/1).\nDie Pfeile bilden auch ohne ihre Richtung 2 getrennte Teile; darauf achtet die Prüfung nicht, und "
         "„Finde Eulerkreis“ findet deshalb keinen Eulerkreis.\nEingrad/Ausgrad:"},
        {"two circles apart", "ABCD", {"AB,1", "BA,1", "CD,1", "DC,1"}, TBefehl::FindeEulerkreis, 1, KeinEulerkreis,
         "Auch ohne ihre Richtung hängen nicht alle Pfeile am ersten Knoten A: CD, DC.\nEingrad/Ausgrad:"},
        {"a circle with a loop", "AB", {"AB,1", "BA,1", "BB,1"}, TBefehl::FindeEulerkreis, 1, "AB-BB-BA-",
         "Der Eulerkreis geht jeden der 3 Pfeile genau einmal in seiner Richtung.\nEingrad/Ausgrad:"},
        {"both arcs one way", "AB", {"AB,1", "AB,1"}, TBefehl::FindeEulerweg, 1, KeinEulerweg,
         "Eingrad und Ausgrad (Pfeile hinein/hinaus) unterscheiden sich bei A (0/2), B (2/0). Ein gerichteter "
         "Eulerweg lässt das nur an seinem Anfang zu, mit einem Pfeil mehr hinaus, und an seinem Ende, mit einem "
         "mehr hinein.\nEingrad/Ausgrad:"},
        {"a path of arcs", "ABC", {"BC,1", "AB,1"}, TBefehl::FindeEulerweg, 1, "AB-BC-",
         "Aus A führt ein Pfeil mehr hinaus als hinein, in C einer mehr hinein als hinaus, bei allen anderen gleich "
         "viele: der Weg beginnt bei A und endet bei C.\nEingrad/Ausgrad:"},
        {"arcs into B", "ABC", {"AB,1", "CB,1"}, TBefehl::Dijkstra, 1, "BA-C?-",
         "Entfernungen von A: B 1.\nVon A aus entlang der Pfeile nicht erreichbar (Vorgänger „?“): C.\n"
         "Eingrad/Ausgrad:"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name + std::string(" ") + Befehlsname(f.befehl));
        TGraph G = MakeGraph(f.knoten, f.kanten);
        // Has to be set before the command runs; from then on "CA,1" is an arc from C to A and no
        // longer an edge usable both ways.
        G.Gerichtet = true;
        const TErgebnis E = FuehreAus(f.befehl, G, f.start);
        EXPECT_EQ(E.Text, f.text);
        // Facts shorter than the expected beginning compare as unequal here, and the whole of them
        // is printed.
        EXPECT_EQ(E.Fakten.substr(0, f.fakten.size()), f.fakten) << E.Fakten;
        EXPECT_EQ(E.Fakten.find("liest jeden Pfeil"), std::string::npos);
    }
}

// Whatever reason the facts give for a missing circuit holds of the graph,
// checked here by the test's own counting, and there always is one.
TEST(Fakten, ReasonsForNoCircuitHoldOnGeneratedGraphs)
{
    int ohneEulerkreis = 0, ohneRundreise = 0;
    for (int nummer = 0; nummer < 1200; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        const TErgebnis existenz = FuehreAus(TBefehl::ExistenzEulerkreis, G);
        // Only a "no" has reasons to check. The facts that go with a "yes" are left to the table
        // above.
        if (existenz.Text == "Nein, es gibt keinen Eulerkreis!")
            PruefeEulergruende(G, existenz, true);
        const TErgebnis euler = FuehreAus(TBefehl::FindeEulerkreis, G);
        // ListeGezeigt being false is taken as the sign that no circuit was found, whatever the
        // text says.
        if (!euler.ListeGezeigt) {
            ++ohneEulerkreis;
            PruefeEulergruende(G, euler, false);
        }
        // The Euler checks stand before this line so that they also cover the larger graphs. Nine
        // nodes would already mean 40320 orders in VollstaendigeWege instead of 5040.
        if (G.KnotenAnzahl > 8)
            continue; // the round trips would take long for a unit test
        for (TBefehl befehl : {TBefehl::Hamilton, TBefehl::TSP}) {
            const TErgebnis E = FuehreAus(befehl, G);
            if (!E.ListeGezeigt) {
                // Counted once per command, so one graph can add two.
                ++ohneRundreise;
                PruefeRundreisegruende(G, E);
            }
        }
    }
    // The generator gives both kinds often enough for the check to mean something.
    EXPECT_GT(ohneEulerkreis, 300);
    EXPECT_GT(ohneRundreise, 300);
}

} // namespace
