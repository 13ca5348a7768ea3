/*
 * Checks the search for an Euler path on undirected and directed graphs, with its text, its start
 * and the sentences that explain the result. Tables fix the exact walks, which depend on the order
 * of the edges. Generated graphs are then compared with a prediction from degrees and connection
 * alone, and every walk shown is followed edge by edge. The loops count how often each outcome
 * occurs, so that a generator that misses one side makes the test fail.
 */
#include "Models.h"
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Eulerwegtexte.h"
#include "graph/modell/Kantenregeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// D and E have three edges each, the other nodes an even number, so a path must run between D and
// E. No circuit is possible.
const Zeilen Haus = {"AB,1", "AC,2", "BC,3", "BD,4", "BE,5", "CD,6", "CE,7", "DE,8"};

TEST(Eulerweg, TheHouseOfNikolausRunsFromOneOddNodeToTheOther)
{
    // From D, the odd node with the lower number, the walk takes the edge with the lowest number
    // that is no bridge: 4 to B, 1 to A, 2 to C, 3 to B, 5 to E, 7 to C, 6 to D and 8 to E.
    const TGraph G = MakeGraph("ABCDE", Haus);
    const TEulerweglage L = Eulerweglage(G);
    const TErgebnis existenz = FuehreAus(TBefehl::ExistenzEulerkreis, G);
    const std::int32_t grade[] = {2, 4, 4, 3, 3};
    for (int i = 1; i <= 5; ++i) {
        // The results count from 1 as the nodes do, the plain array from 0.
        EXPECT_EQ(L.Grad[i], grade[i - 1]) << i;
        EXPECT_EQ(existenz.Grad[i], grade[i - 1]) << i;
    }
    EXPECT_EQ(existenz.Text, "Nein, es gibt keinen Eulerkreis!");

    const TErgebnis E = FuehreAus(TBefehl::FindeEulerweg, G);
    EXPECT_EQ(E.Text, "DB-BA-AC-CB-BE-EC-CD-DE-");
    EXPECT_TRUE(E.ListeGezeigt);
    EXPECT_EQ(E.Start, 4);
    const std::int32_t kanten[] = {4, 1, 2, 3, 5, 7, 6, 8};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(E.Kanten[i].Kante, kanten[i - 1]) << i;
        // The entries in Kanten hold node numbers, those in Liste hold names. Both must describe
        // the same step.
        EXPECT_EQ(G.Knoten[E.Kanten[i].Von], E.Liste.Kanten[i].Von) << i;
        EXPECT_EQ(G.Knoten[E.Kanten[i].Nach], E.Liste.Kanten[i].Nach) << i;
    }
    EXPECT_EQ(EulerwegSatz(G), "Es gibt aber einen Eulerweg von D nach E.");
}

// For each graph the walk, its start and the facts about it must agree with one another. The facts
// are put together from the sentences below: first the degrees, then a part out of reach, then
// remarks on loops, on a first node without edges, or on names without a node line.
TEST(Eulerweg, ShowsTheWalkOrTheReasonThereIsNone)
{
    const std::string kein = KeinEulerweg;
    const std::string gerade = "Alle Knoten haben geraden Grad: der Weg ist geschlossen, ein Eulerkreis.";
    // Begins with a space because it is appended to another sentence.
    const std::string schlinge = " Eine Schlinge zählt im Grad doppelt, denn sie beginnt und endet an ihrem Knoten.";
    const std::string vierUngerade = "Ungeraden Grad haben 4 Knoten: A, B, C und D. Ein Eulerweg lässt höchstens zwei "
                                     "zu, seinen Anfang und sein Ende.";
    const std::string getrennt = "Die Kanten hängen nicht zusammen: die Kante CD ist von A aus nicht zu erreichen.";
    const std::string keineKanten = "Der Graph hat keine Kanten, der Eulerweg ist leer.";
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string text;
        // The node number where the walk begins. It is 0 when there is no walk, and also when the
        // walk begins at a name that no node line has.
        std::int32_t start;
        std::string fakten;
    } faelle[] = {
        // All even: the circuit "Finde Eulerkreis" shows, rotated as there.
        {"default graph", "ABCDEF", DefaultEdgeLines,
         "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-", 1, gerade},
        {"circuit with a rotation", "ABCDE", {"CD,1", "DE,2", "EC,3", "AB,4", "BC,5", "CA,6"}, "CB-BA-AC-CE-ED-DC-", 3,
         gerade},
        {"first node without edges", "ABC", {"BC,1", "CB,2"}, "BC-CB-", 2,
         gerade + " Er beginnt bei B, denn A liegt an keiner Kante."},
        // Two odd nodes, where the circuit's construction finds nothing.
        {"open path", "ABC", {"CB,1", "BA,2"}, "AB-BC-", 1,
         "Genau A und C haben ungeraden Grad: der Weg beginnt bei A und endet bei C."},
        {"the lower number, not the lower name", "CBA", {"AB,1", "BC,2"}, "CB-BA-", 1,
         "Genau C und A haben ungeraden Grad: der Weg beginnt bei C und endet bei A."},
        {"no early turn into the dead end", "ABCD", {"AB,1", "BC,2", "CA,3", "AD,4"}, "AB-BC-CA-AD-", 1,
         "Genau A und D haben ungeraden Grad: der Weg beginnt bei A und endet bei D."},
        {"parallel edges", "AB", {"AB,1", "BA,2", "AB,3"}, "AB-BA-AB-", 1,
         "Genau A und B haben ungeraden Grad: der Weg beginnt bei A und endet bei B."},
        // A loop adds 2 to its node's degree and is never a bridge.
        {"single loop", "A", {"AA,1"}, "AA-", 1, gerade + schlinge},
        {"the loop before the bridge", "AB", {"AB,1", "AA,2"}, "AA-AB-", 1,
         "Genau A und B haben ungeraden Grad: der Weg beginnt bei A und endet bei B." + schlinge},
        {"loops and parallel edges", "AB", {"AA,1", "AB,2", "BB,3", "BA,4", "AA,5"}, "AA-AB-BB-BA-AA-", 1,
         gerade + schlinge},
        // The edges of names that no node line has count as well.
        {"an unlisted end", "AB", {"AB,1", "BC,2"}, "AB-BC-", 1,
         "Genau A und C haben ungeraden Grad: der Weg beginnt bei A und endet bei C. C steht in keiner Knotenzeile, "
         "seine Kanten zählen trotzdem mit."},
        {"empty node list", "", {"DC,1", "CA,2"}, "DC-CA-", 0,
         "Genau D und A haben ungeraden Grad: der Weg beginnt bei D und endet bei A. D, C und A stehen in keiner "
         "Knotenzeile, ihre Kanten zählen trotzdem mit."},
        {"no edges", "ABC", {}, "", 1, keineKanten},
        {"nothing at all", "", {}, "", 0, keineKanten},
        // None.
        {"four odd nodes", "ABCD", {"AB,1", "AC,2", "AD,3", "BC,4", "BD,5", "CD,6"}, kein, 0, vierUngerade},
        {"two parts", "ABCD", {"AB,1", "BA,2", "CD,3", "DC,4"}, kein, 0, getrennt},
        {"two parts, two odd nodes", "ABCD", {"AB,1", "CD,2", "DC,3"}, kein, 0, getrennt},
        {"two parts, four odd nodes", "ABCD", {"AB,1", "CD,2"}, kein, 0, vierUngerade + " " + getrennt},
        {"a loop apart", "AB", {"AB,1", "BA,2", "CC,3"}, kein, 0,
         "Die Kanten hängen nicht zusammen: die Kante CC ist von A aus nicht zu erreichen. C steht in keiner "
         "Knotenzeile, seine Kanten zählen trotzdem mit."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph G = MakeGraph(f.knoten, f.kanten);
        const TErgebnis E = FuehreAus(TBefehl::FindeEulerweg, G);
        EXPECT_EQ(E.Text, f.text);
        // An empty walk still counts as shown. Only the text KeinEulerweg means that there is
        // none, so a graph without edges expects true here.
        EXPECT_EQ(E.ListeGezeigt, f.text != kein);
        EXPECT_EQ(E.Start, f.start);
        EXPECT_EQ(E.Fakten, f.fakten);
        EXPECT_EQ(IstEulerweg(G, E.Liste), f.text != kein);
    }
}

TEST(EulerwegSatz, NamesTheEndsOnlyOfAnOpenPath)
{
    // The sentence begins with "Es gibt aber" and so only fits after a no to the circuit. It stays
    // empty when the walk is closed, when there are no edges and when there is no walk at all.
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string satz;
    } faelle[] = {
        {"open path", "ABC", {"AB,1", "BC,2"}, "Es gibt aber einen Eulerweg von A nach C."},
        {"circuit", "AB", {"AB,1", "BA,2"}, ""},
        {"two odd nodes, two parts", "ABCD", {"AB,1", "CD,2", "DC,3"}, ""},
        {"four odd nodes", "ABCD", {"AB,1", "CD,2"}, ""},
        {"no edges", "AB", {}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EulerwegSatz(MakeGraph(f.knoten, f.kanten)), f.satz);
    }
}

// Records the events in the order they arrive. A step shows as edge number, from and to, so "2AA "
// is edge 2 walked from A to A.
struct TProtokoll : TEulerbeobachter {
    // The number becomes a string first, so the two names are appended as letters instead of being
    // added as numbers.
    void Schritt(std::int32_t k, char von, char nach) { Ereignisse += std::to_string(k) + von + nach + ' '; }
    void Bruecke(std::int32_t k) { Ereignisse += "bruecke" + std::to_string(k) + ' '; }
    std::string Ereignisse;
};

TEST(FindeEulerweg, ReportsTheBridgeItPassesOver)
{
    const TGraph G = MakeGraph("AB", {"AB,1", "AA,2"});
    TKantenliste liste;
    TProtokoll protokoll;
    // At A the edge AB comes first by number, but crossing it would leave the loop AA behind. It
    // is reported as a bridge, the loop is walked as edge 2, and AB follows as edge 1.
    beobachtet::FindeEulerweg(G, liste, protokoll);
    EXPECT_EQ(protokoll.Ereignisse, "bruecke1 2AA 1AB ");
}

// Counts that no reader produces stay within the arrays: the edges and nodes
// up to the capacities are taken, a negative count as none.
TEST(FindeEulerweg, TakesCountsOutsideTheArraysAtTheirBounds)
{
    TGraph G;
    G.Knoten[1] = 'A';
    G.Knoten[2] = 'B';
    // The whole table is filled, so a count cut down to MaxKanten still meets real edges. All of
    // them join A and B, and any number of such edges can be walked in one go.
    for (int k = 1; k <= MaxKanten; ++k)
        G.Kanten[k] = {'A', 'B', k};
    // The expected steps are the edge count cut to the range from 0 to MaxKanten. The node count
    // does not change them, since names are also taken from the edges: with INT_MIN nodes the
    // three edges are still walked.
    const struct {
        std::int32_t knoten, kanten, schritte;
    } faelle[] = {
        {2, MaxKanten + 1, MaxKanten}, {2, INT_MAX, MaxKanten}, {MaxKnoten + 1, MaxKanten, MaxKanten},
        {INT_MIN, 3, 3},               {2, -1, 0},             {-5, INT_MIN, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.knoten) + " " + std::to_string(f.kanten));
        G.KnotenAnzahl = f.knoten;
        G.KantenAnzahl = f.kanten;
        const TErgebnis E = FuehreAus(TBefehl::FindeEulerweg, G);
        EXPECT_TRUE(E.ListeGezeigt);
        EXPECT_EQ(E.Liste.Anzahl, f.schritte);
    }
}

// --- Property over many generated graphs ---

// Whether a path exists, and its ends when it is open: the names of odd
// degree by number, the node list first, then by first appearance in the edges.
struct TErwartung {
    bool existiert = false;
    std::vector<char> ungerade;
};

TErwartung Erwartung(const TGraph& G)
{
    // Supplies the degrees and the connection by name from a separate helper, so the prediction
    // does not rest on the search it is compared with.
    const Namensteile teile(G);
    std::vector<char> reihe;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        reihe.push_back(G.Knoten[i]);
    bool zusammen = true;
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        reihe.push_back(G.Kanten[k].Von);
        reihe.push_back(G.Kanten[k].Nach);
        // Comparing one end of each edge with the first edge is enough, because an edge joins its
        // own two ends. Without edges the loop does not run and the graph counts as connected.
        zusammen = zusammen && teile.Zusammen(G.Kanten[k].Von, G.Kanten[1].Von);
    }
    TErwartung erwartung;
    for (char name : reihe) {
        // Names repeat in the row, once for each node line and edge end. Only the first appearance
        // is kept, which fixes which of two odd names is the start.
        if (teile.Grad(name) % 2 != 0 &&
            std::find(erwartung.ungerade.begin(), erwartung.ungerade.end(), name) == erwartung.ungerade.end())
            erwartung.ungerade.push_back(name);
    }
    // The number of odd names is even in every graph, so at most two means none, a closed walk, or
    // exactly two, the ends of an open one.
    erwartung.existiert = zusammen && erwartung.ungerade.size() <= 2;
    return erwartung;
}

TEST(FindeEulerweg, ShowsAWalkOverEveryEdgeExactlyWhenOneExists)
{
    int offen = 0, geschlossen = 0, keiner = 0;
    for (int nummer = 0; nummer < 4000; ++nummer) {
        const TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        SCOPED_TRACE(nummer);
        const TErwartung erwartung = Erwartung(G);
        const TErgebnis E = FuehreAus(TBefehl::FindeEulerweg, G);
        ASSERT_EQ(E.ListeGezeigt, erwartung.existiert);
        if (!E.ListeGezeigt) {
            ASSERT_EQ(E.Text, KeinEulerweg);
            // When there is no walk the list must be empty too, not hold the part that was walked
            // so far.
            ASSERT_EQ(E.Liste.Anzahl, 0);
            ++keiner;
            continue;
        }

        // Every edge once, by its number; each step joins its edge's names
        // and starts where the one before ended.
        const int n = G.KantenAnzahl;
        ASSERT_EQ(E.Liste.Anzahl, n);
        std::vector<bool> benutzt(static_cast<std::size_t>(n) + 1, false);
        for (int i = 1; i <= n; ++i) {
            const TKante& schritt = E.Liste.Kanten[i];
            const std::int32_t k = E.Kanten[i].Kante;
            // The range is tested before the number is used as an index. With exactly n entries
            // and none used twice, every edge occurs once.
            ASSERT_TRUE(k >= 1 && k <= n && !benutzt[static_cast<std::size_t>(k)]);
            benutzt[static_cast<std::size_t>(k)] = true;
            // An undirected edge may be walked either way, so its names need to match in one of
            // the two orders only.
            ASSERT_TRUE(Verbindet(G.Kanten[k], schritt.Von, schritt.Nach));
            if (i > 1) {
                ASSERT_EQ(schritt.Von, E.Liste.Kanten[i - 1].Nach);
            }
        }
        ASSERT_EQ(E.Text, PaarText(E.Liste, "-"));
        // An empty walk has no first or last entry to read. It is counted on none of the three
        // sides.
        if (n == 0)
            continue;

        const char anfang = E.Liste.Kanten[1].Von;
        const char ende = E.Liste.Kanten[n].Nach;
        if (erwartung.ungerade.size() == 2) {
            // The walk must begin at the odd name that comes first in the row and end at the
            // other, not merely join the two in some order.
            ASSERT_EQ(anfang, erwartung.ungerade[0]);
            ASSERT_EQ(ende, erwartung.ungerade[1]);
            ASSERT_EQ(EulerwegSatz(G), "Es gibt aber einen Eulerweg von " + std::string(1, anfang) + " nach " +
                                           std::string(1, ende) + ".");
            ++offen;
            continue;
        }
        ASSERT_EQ(anfang, ende);
        ASSERT_EQ(EulerwegSatz(G), "");
        // From node 1 when it has an edge: the circuit of "Finde Eulerkreis".
        bool ersterHatKante = false;
        // Finde Eulerkreis begins at node 1 and finds nothing when that node has no edge, while
        // the path moves on to another node. The two texts can be compared only when node 1 is
        // touched by an edge.
        for (int k = 1; k <= n; ++k)
            ersterHatKante = ersterHatKante || (G.KnotenAnzahl >= 1 && Beruehrt(G.Kanten[k], G.Knoten[1]));
        if (ersterHatKante) {
            ASSERT_EQ(E.Text, FuehreAus(TBefehl::FindeEulerkreis, G).Text);
        }
        ++geschlossen;
    }
    // The generator reaches every side.
    EXPECT_GT(offen, 200);
    EXPECT_GT(geschlossen, 200);
    EXPECT_GT(keiner, 200);
}

// --- Directed graphs ---

TGraph Gerichtet(std::string_view knoten, const Zeilen& kanten)
{
    // MakeGraph gives the same graph as in the undirected tables; the flag alone turns each edge
    // into an arc from its first name to its second.
    TGraph G = MakeGraph(knoten, kanten);
    G.Gerichtet = true;
    return G;
}

// The three answers are asked separately because they can differ. Two balanced circles apart from
// each other pass the existence check, which goes by the degrees, yet give neither a circuit nor a
// path.
TEST(Euler, FollowTheArcsOfADirectedGraph)
{
    // An open walk begins at the node with one more arc out than in. For BC and AB that is A,
    // which gives "AB-BC-". Two arcs from A to B leave A with two more out than in, so nothing can
    // be walked, though without directions they would form a circuit.
    const struct {
        const char* warum;
        const char* knoten;
        Zeilen kanten;
        const char* existenz;
        const char* kreis;
        const char* weg;
    } faelle[] = {
        {"a circle of arcs", "ABC", {"AB,1", "BC,1", "CA,1"}, "Ja, es gibt einen Eulerkreis!", "AB-BC-CA-",
         "AB-BC-CA-"},
        {"a path along the arcs, from the node with an arc more out", "ABC", {"BC,1", "AB,1"},
         "Nein, es gibt keinen Eulerkreis!", KeinEulerkreis, "AB-BC-"},
        {"both arcs the same way: undirected a circuit, directed nothing", "AB", {"AB,1", "AB,2"},
         "Nein, es gibt keinen Eulerkreis!", KeinEulerkreis, KeinEulerweg},
        {"two arcs into B: undirected a path, directed none", "ABC", {"AB,1", "CB,1"},
         "Nein, es gibt keinen Eulerkreis!", KeinEulerkreis, KeinEulerweg},
        {"a loop is one arc out and one in", "AB", {"AA,1", "AB,1", "BA,1"}, "Ja, es gibt einen Eulerkreis!",
         "AB-BA-AA-", "AB-BA-AA-"},
        // Taking AD first would leave BA behind: Fleury takes AB, though AD has the lower number.
        {"Fleury passes by the arc that strands the rest", "ABD", {"AD,1", "AB,1", "BA,1"},
         "Nein, es gibt keinen Eulerkreis!", KeinEulerkreis, "AB-BA-AD-"},
        {"balanced but apart", "ABCD", {"AB,1", "BA,1", "CD,1", "DC,1"}, "Ja, es gibt einen Eulerkreis!",
         KeinEulerkreis, KeinEulerweg},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.warum);
        const TGraph G = Gerichtet(f.knoten, f.kanten);
        EXPECT_EQ(FuehreAus(TBefehl::ExistenzEulerkreis, G).Text, f.existenz);
        EXPECT_EQ(FuehreAus(TBefehl::FindeEulerkreis, G).Text, f.kreis);
        EXPECT_EQ(FuehreAus(TBefehl::FindeEulerweg, G).Text, f.weg);
        EXPECT_EQ(FuehreAus(TBefehl::FindeEulerweg, G).Fakten.find("liest jeden Pfeil"), std::string::npos);
    }
}

// Directed graphs that often have an Euler walk: the arcs of a random walk
// over the names, in shuffled order, closed every other time; otherwise
// the generated graph.
TGraph GerichteterEulergraph(int nummer)
{
    TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
    G.Gerichtet = true;
    // Every fourth number keeps the generated graph with its arcs as they are, which brings in
    // cases without a walk. Without nodes there is no name to draw.
    if (nummer % 4 == 3 || G.KnotenAnzahl == 0)
        return G;
    Zufall z(static_cast<std::uint64_t>(nummer) + 7777);
    // Can be 0, which leaves a graph without arcs. For n nodes it is at most 2n + 1, and that many
    // must fit into the edge table.
    const int m = z.Bis(2 * G.KnotenAnzahl + 2);
    std::vector<TKante> weg;
    char ort = G.Knoten[1 + z.Bis(G.KnotenAnzahl)];
    const char anfang = ort;
    for (int i = 0; i < m; ++i) {
        // For an even number the last arc leads back to where the walk began, so each name is left
        // as often as it is entered. For an odd number the end is drawn freely and may still be
        // the beginning by chance.
        const char weiter = i == m - 1 && nummer % 2 == 0 ? anfang : G.Knoten[1 + z.Bis(G.KnotenAnzahl)];
        weg.push_back({ort, weiter, 1 + z.Bis(5)});
        ort = weiter;
    }
    // Shuffles by swapping each place from the end with a random one at or before it. The signed
    // index matters: an empty walk starts at -1 and skips the loop, where an unsigned value would
    // wrap.
    for (int i = static_cast<int>(weg.size()) - 1; i > 0; --i)
        std::swap(weg[static_cast<std::size_t>(i)], weg[static_cast<std::size_t>(z.Bis(i + 1))]);
    // Replaces the generated arcs. The names in the node list stay, so some of them may have no
    // arc now.
    G.KantenAnzahl = static_cast<std::int32_t>(weg.size());
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        G.Kanten[k] = weg[static_cast<std::size_t>(k - 1)];
    return G;
}

// Entries 1 to Anzahl walk on from one to the next and use every arc of G
// once in its own direction, by the numbers the result gives.
void PruefeGerichtetenWeg(const TGraph& G, const TErgebnis& E)
{
    const int m = GenutzteKanten(G);
    // A failed ASSERT leaves only this function. The calling test goes on with its own checks and
    // its next graph.
    ASSERT_EQ(E.Liste.Anzahl, m);
    std::vector<bool> benutzt(static_cast<std::size_t>(m) + 1, false);
    for (int i = 1; i <= m; ++i) {
        const TKante& schritt = E.Liste.Kanten[i];
        const std::int32_t k = E.Kanten[i].Kante;
        ASSERT_TRUE(k >= 1 && k <= m && !benutzt[static_cast<std::size_t>(k)]) << i;
        benutzt[static_cast<std::size_t>(k)] = true;
        // Stricter than in the undirected test: the step must have the same two names in the same
        // order as its arc.
        ASSERT_EQ(G.Kanten[k].Von, schritt.Von) << i;
        ASSERT_EQ(G.Kanten[k].Nach, schritt.Nach) << i;
        if (i > 1) {
            ASSERT_EQ(schritt.Von, E.Liste.Kanten[i - 1].Nach) << i;
        }
    }
}

TEST(Euler, WalksEveryArcOnceExactlyWhenTheDegreesAndTheConnectionAllow)
{
    int offen = 0, geschlossen = 0, kreise = 0, keiner = 0;
    for (int nummer = 0; nummer < 3000; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = GerichteterEulergraph(nummer);
        const int m = GenutzteKanten(G);

        // The test's own count: out minus in by name, the names in the order
        // the walk numbers its places; the arcs joined without direction.
        std::vector<char> namen;
        // Keeps each name once, node list first and then the arcs, so that the search for a start
        // below meets the names in a fixed order.
        const auto dazu = [&](char name) {
            if (std::find(namen.begin(), namen.end(), name) == namen.end())
                namen.push_back(name);
        };
        for (int i = 1; i <= G.KnotenAnzahl; ++i)
            dazu(G.Knoten[i]);
        for (int k = 1; k <= m; ++k) {
            dazu(G.Kanten[k].Von);
            dazu(G.Kanten[k].Nach);
        }
        // Adds 1 for an arc out and takes away 1 for an arc in, so a loop changes nothing. For the
        // arcs AD, AB and BA the result is 1 for A, 0 for B and -1 for D: the walk goes from A to
        // D.
        const auto bilanz = [&](char name) {
            int b = 0;
            for (int k = 1; k <= m; ++k)
                b += (G.Kanten[k].Von == name) - (G.Kanten[k].Nach == name);
            return b;
        };
        const Namensteile teile(G);
        bool zusammen = true;
        // Directions are ignored on purpose: once the in and out counts fit, arcs that hang
        // together at all can be walked in one go.
        for (int k = 1; k <= m; ++k)
            zusammen = zusammen && teile.Zusammen(G.Kanten[k].Von, G.Kanten[1].Von);
        std::vector<char> ungleich;
        char start = 0, ziel = 0;
        for (const char name : namen) {
            const int b = bilanz(name);
            if (b != 0)
                ungleich.push_back(name);
            // 0 stands for not found yet, so the first fitting name is kept.
            if (b == 1 && start == 0)
                start = name;
            if (b == -1 && ziel == 0)
                ziel = name;
        }
        // Two unbalanced names are not enough by themselves. With +2 and -2 neither start nor ziel
        // is set, and there is no walk.
        const bool paar = ungleich.size() == 2 && start != 0 && ziel != 0;
        const bool wegExistiert = zusammen && (ungleich.empty() || paar);

        // "Prüfe Existenz" looks at the node list's degrees only.
        bool ausgeglichen = true;
        // Names that occur only in arcs are left out here. An arc between two unlisted names
        // therefore does not turn the answer into a no, although the path search does count it.
        for (int i = 1; i <= G.KnotenAnzahl; ++i)
            ausgeglichen = ausgeglichen && bilanz(G.Knoten[i]) == 0;
        ASSERT_EQ(FuehreAus(TBefehl::ExistenzEulerkreis, G).Text,
                  ausgeglichen ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!");

        const TErgebnis W = FuehreAus(TBefehl::FindeEulerweg, G);
        ASSERT_EQ(W.ListeGezeigt, wegExistiert);
        if (!wegExistiert) {
            ASSERT_EQ(W.Text, KeinEulerweg);
            ++keiner;
        } else {
            PruefeGerichtetenWeg(G, W);
            // Without arcs the list has no first or last entry, and the walk is counted neither as
            // open nor as closed.
            if (m > 0 && paar) {
                ASSERT_EQ(W.Liste.Kanten[1].Von, start);
                ASSERT_EQ(W.Liste.Kanten[m].Nach, ziel);
                ++offen;
            } else if (m > 0) {
                ASSERT_EQ(W.Liste.Kanten[1].Von, W.Liste.Kanten[m].Nach);
                ++geschlossen;
            }
        }

        // The circuit starts at node 1, so it needs an arc there.
        bool ersterHatPfeil = m == 0;
        // A graph without arcs has its empty circuit already and needs none at node 1.
        for (int k = 1; k <= m; ++k)
            ersterHatPfeil = ersterHatPfeil || (G.KnotenAnzahl >= 1 && Beruehrt(G.Kanten[k], G.Knoten[1]));
        const TErgebnis K = FuehreAus(TBefehl::FindeEulerkreis, G);
        // The circuit is not checked for an empty node list, as there is no node 1 to begin at.
        // The checks of the existence answer and the path above still apply to such graphs.
        if (G.KnotenAnzahl == 0)
            continue;
        // Needs more than the path does: every name balanced, all arcs connected, and one of them
        // touching node 1.
        ASSERT_EQ(K.ListeGezeigt, zusammen && ungleich.empty() && ersterHatPfeil);
        if (K.ListeGezeigt) {
            PruefeGerichtetenWeg(G, K);
            // Closed; the rotations may have turned it away from node 1.
            if (m > 0) {
                ASSERT_EQ(K.Liste.Kanten[1].Von, K.Liste.Kanten[m].Nach);
            }
            ++kreise;
        } else {
            ASSERT_EQ(K.Text, KeinEulerkreis);
        }
    }
    // The generator reaches every side.
    EXPECT_GT(offen, 200);
    EXPECT_GT(geschlossen, 200);
    EXPECT_GT(kreise, 200);
    EXPECT_GT(keiner, 200);
}

} // namespace
