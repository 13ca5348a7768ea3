/*
 * Checks the predecessor tree that Dijkstra writes into an edge list, and the handling of the
 * start node's number. Small graphs written by hand have their tree compared as text. Generated
 * graphs are judged by independent calculations instead: a Bellman-Ford relaxation, a matrix of
 * shortest ways between all pairs, and a plain copy of the step rule that lets every pair offer.
 * The seed or number that builds a generated graph is put into the failure trace, so a failing
 * graph can be built again.
 */
#include "Models.h"
#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/befehle/Startknoten.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace {

// The border between edge and no edge: a weight of U - 1 still joins two nodes, a weight of U or
// more does not. Path lengths are cut at the same value.
constexpr std::int32_t U = Unendlich;
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Edges given as records, so that weights no edge line can carry are possible.
TGraph GraphOf(std::string_view names, std::initializer_list<TKante> kanten)
{
    // The graph starts without edges, so the pre-increment below puts the first record at index 1.
    // Nothing checks the capacity of the table; the caller's list has to fit.
    TGraph G = MakeGraph(names, {});
    for (const TKante& kante : kanten)
        G.Kanten[++G.KantenAnzahl] = kante;
    return G;
}

// Writes the tree as node, predecessor and dash for each entry, so "BA-" says that B is reached
// from A and "B?-" that B has no predecessor. The start has no entry, which is why a graph of one
// node gives an empty text.
std::string Baum(const TGraph& G, std::int32_t start)
{
    TKantenliste Liste;
    G.Dijkstra(start, Liste);
    return PaarText(Liste, "-");
}

struct Case {
    const char* why;
    const char* names;
    // The list only refers to an array that lives as long as the Case initialised with it. A copy
    // of a Case that outlives its table would refer to a dead array.
    std::initializer_list<TKante> kanten;
    // The position in names counted from 1, not a letter: in "BA" the start 2 is node A.
    std::int32_t start;
    const char* tree;
};

// Undirected graphs. In the first case the later B-C weight 6 counts, not the 5. A is finished at
// 2 and offers B 2 + 1 = 3, D 2 + 3 = 5 and E 2 + 4 = 6. F then gets 5 + 9 = 14 over D, and E's
// later offer of 6 + 10 = 16 is refused. The tie cases rest on a strict comparison: an equal offer
// does not replace the one already there.
const Case Cases[] = {
    {"from C: B over A (2 + 1) replaces the direct 6, F comes over D", "ABCDEF",
     {{'A', 'B', 1}, {'A', 'C', 2}, {'A', 'D', 3}, {'A', 'E', 4}, {'B', 'C', 5}, {'B', 'C', 6}, {'B', 'E', 7},
      {'C', 'E', 8}, {'D', 'F', 9}, {'E', 'F', 10}},
     3, "AC-BA-DA-EA-FD-"},
    {"B and D tie at 1: B finishes first and D's equal offer to C does not replace it", "ABCD",
     {{'A', 'B', 1}, {'B', 'C', 1}, {'C', 'D', 1}, {'D', 'A', 1}, {'A', 'C', 5}, {'B', 'D', 5}}, 1, "BA-CB-DA-"},
    {"tie between two offers from the start's side: the first offer stays", "ABCD",
     {{'A', 'B', 2}, {'A', 'C', 2}, {'B', 'D', 1}, {'C', 'D', 1}}, 1, "BA-CA-DB-"},
    {"weight 0 is an edge; C's equal offer over B keeps A", "ABC", {{'A', 'B', 0}, {'B', 'C', 1}, {'C', 'A', 1}}, 1,
     "BA-CA-"},
    {"weight 0 chain", "ABC", {{'A', 'B', 0}, {'B', 'C', 0}, {'A', 'C', 1}}, 1, "BA-CB-"},
    {"an edge of weight Unendlich is missing", "AB", {{'A', 'B', U}}, 1, "B?-"},
    {"one below Unendlich is an edge", "AB", {{'A', 'B', U - 1}}, 1, "BA-"},
    {"a path of length Unendlich or more counts as not reached", "ABC", {{'A', 'B', U - 1}, {'B', 'C', 1}}, 1,
     "BA-C?-"},
    {"Unendlich inside a path is no shortcut", "ABC", {{'A', 'B', 1}, {'B', 'C', U}, {'A', 'C', 5}}, 1, "BA-CA-"},
    {"unreached nodes keep their place", "ABCD", {{'A', 'B', 1}, {'A', 'C', 1}}, 1, "BA-CA-D?-"},
    {"an isolated start reaches nobody", "ABCD", {{'A', 'B', 1}, {'A', 'C', 1}}, 4, "A?-B?-C?-"},
    {"one node", "A", {}, 1, ""},
    {"start by position, not by name", "BA", {{'A', 'B', 4}}, 2, "BA-"},
    {"a loop is never used", "AB", {{'A', 'A', -5}, {'B', 'B', -5}, {'A', 'B', 2}}, 1, "BA-"},
    {"of parallel edges the later one counts", "ABC", {{'A', 'B', 1}, {'A', 'B', 9}, {'A', 'C', 5}, {'C', 'B', 1}},
     1, "BC-CA-"},
    {"two positions with one name share their edges", "ABA", {{'A', 'B', 1}}, 1, "BA-AB-"},
    {"an edge to a name no node has leaves no trace", "AB", {{'A', 'Z', 1}, {'Z', 'B', 1}}, 1, "B?-"},
    // Outside the data model: what the steps give with exact sums.
    {"a negative weight lowers an unfinished node", "ABC", {{'A', 'B', 5}, {'A', 'C', 2}, {'C', 'B', -10}}, 1,
     "BC-CA-"},
    {"a finished node is not revisited", "ABC", {{'A', 'B', 2}, {'A', 'C', 3}, {'B', 'C', -10}}, 1, "BA-CB-"},
    {"an unreached node is never finished, so its edges offer nothing", "ABC", {{'B', 'C', -5}}, 1, "B?-C?-"},
    {"Unendlich is no edge, not even from a negative distance", "ABC", {{'A', 'B', -5}, {'B', 'C', U}}, 1,
     "BA-C?-"},
    {"a pair without an edge offers nothing, not even from a negative distance", "ABC", {{'A', 'B', -3}}, 1,
     "BA-C?-"},
    {"the greatest weight is no edge", "AB", {{'A', 'B', Max32}}, 1, "B?-"},
    {"a sum far above 32 bits stays unreached", "ABC", {{'A', 'B', U - 1}, {'B', 'C', Max32}}, 1, "BA-C?-"},
    {"a sum far below 32 bits still lowers", "ABC", {{'A', 'B', Min32}, {'B', 'C', Min32}, {'A', 'C', 0}}, 1,
     "BA-CB-"},
};

TEST(Dijkstra, GivesTheTreeTheStepsGive)
{
    for (const Case& c : Cases)
        EXPECT_EQ(Baum(GraphOf(c.names, c.kanten), c.start), c.tree) << c.why;
}

// Same edge records as in undirected cases, read one way only. The circle from B shows the
// difference: undirected, A would hang directly on B and give "AB-CB-", but along the arcs A is
// reached over C at 1 + 1 = 2.
TEST(Dijkstra, GoesAlongTheArcsOfADirectedGraph)
{
    const Case gerichtet[] = {
        {"round the circle, never back against an arc", "ABC", {{'A', 'B', 1}, {'B', 'C', 1}, {'C', 'A', 1}}, 1,
         "BA-CB-"},
        {"the same circle from B: A only over C", "ABC", {{'A', 'B', 1}, {'B', 'C', 1}, {'C', 'A', 1}}, 2, "AC-CB-"},
        {"an arc into the start reaches nobody", "AB", {{'B', 'A', 1}}, 1, "B?-"},
        {"the arcs both ways count each with its own weight", "AB", {{'A', 'B', 7}, {'B', 'A', 1}}, 2, "AB-"},
    };
    for (const auto& c : gerichtet) {
        TGraph G = GraphOf(c.names, c.kanten);
        // Has to be set before Baum runs, because without it the edges are walked both ways.
        G.Gerichtet = true;
        EXPECT_EQ(Baum(G, c.start), c.tree) << c.why;
    }
}

// The weight of the arc from node i to node j as the matrix rule reads it:
// the last one listed between their names in that direction.
std::optional<std::int64_t> Pfeilgewicht(const TGraph& G, int i, int j)
{
    // Searching downwards makes the first match the last arc listed. That match decides even when
    // its weight is no edge: after A-B with 3 and A-B with Unendlich the answer is nothing, not 3.
    for (int k = GenutzteKanten(G); k >= 1; --k)
        if (G.Kanten[k].Von == G.Knoten[i] && G.Kanten[k].Nach == G.Knoten[j])
            return G.Kanten[k].Gewicht < Unendlich ? std::optional<std::int64_t>(G.Kanten[k].Gewicht) : std::nullopt;
    return std::nullopt;
}

// Compares distances first and then the edge entries, so that the tree is checked to explain each
// distance and not just to look plausible.
TEST(Dijkstra, EqualsARelaxationAlongTheArcsOnDirectedGraphsWithoutNegativeWeights)
{
    for (int nummer = 0; nummer < 3000; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        G.Gerichtet = true;
        const int n = GenutzteKnoten(G);
        // Graphs with a negative weight are left out because a finished node is not lowered again.
        // With arcs A-C 2, A-B 3 and B-C -2, C is finished at 2 although the way over B has length
        // 1, so the relaxation would disagree. Empty graphs have no start to use.
        if (n == 0 || std::any_of(&G.Kanten[1], &G.Kanten[1] + GenutzteKanten(G),
                                  [](const TKante& k) { return k.Gewicht < 0; }))
            continue;
        const std::int32_t start = StartFor(nummer, G);
        // Bellman-Ford: n rounds of relaxing every arc.
        std::vector<std::int64_t> abstand(static_cast<std::size_t>(n) + 1, Unendlich);
        // Slot 0 of the vector stays unused so that node numbers index it directly. All other
        // nodes begin at Unendlich, which stands for not reached.
        abstand[start] = 0;
        // A shortest path over n nodes needs at most n - 1 arcs when no weight is negative, so n
        // rounds are enough in whatever order the arcs come. An unreached node makes no offers,
        // and the 64-bit sums cannot overflow.
        for (int runde = 1; runde <= n; ++runde)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (const auto w = Pfeilgewicht(G, i, j); i != j && w && abstand[i] < Unendlich)
                        abstand[j] = std::min(abstand[j], abstand[i] + *w);

        const TErgebnis E = FuehreAus(TBefehl::Dijkstra, G, start);
        // Counts entries apart from nodes, because the start has none: with start 2 of 3 nodes,
        // node 1 has entry 1 and node 3 has entry 2.
        int eintrag = 0;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            // Both sides are cut at Unendlich, since every value from there on means the same, not
            // reached.
            ASSERT_EQ(std::min<std::int64_t>(E.Abstand[i], Unendlich), std::min<std::int64_t>(abstand[i], Unendlich));
            // Must come before the entry counter moves, or all later nodes would be compared with
            // their neighbour's entry.
            if (i == start)
                continue;
            // The picture's entry is the arc from the predecessor to i.
            const TErgebniskante& k = E.Kanten[++eintrag];
            if (E.Abstand[i] >= Unendlich) {
                // Edge numbers begin at 1, so 0 is free to mean that no edge belongs to this
                // entry.
                ASSERT_EQ(k.Kante, 0);
                continue;
            }
            ASSERT_NE(k.Kante, 0);
            // The entry names the node first and its predecessor as Nach, while the arc runs from
            // the predecessor to the node. That is why Von is compared with k.Nach here and Nach
            // with i below.
            ASSERT_EQ(G.Kanten[k.Kante].Von, G.Knoten[k.Nach]);
            ASSERT_EQ(G.Kanten[k.Kante].Nach, G.Knoten[i]);
            // The exact sum also tells parallel arcs apart: the entry has to carry the number of
            // an arc with the weight that was really used.
            ASSERT_EQ(E.Abstand[i], E.Abstand[k.Nach] + G.Kanten[k.Kante].Gewicht);
        }
    }
}

TEST(Dijkstra, LeavesTheListEmptyForAStartOutsideTheNodes)
{
    const TGraph G = DefaultGraph();
    // 7 is the first number after the six nodes, MaxKnoten still lies inside the array but names
    // no node here, and the rest lie outside the array as well.
    for (const std::int32_t start : {0, -1, 7, MaxKnoten, MaxKnoten + 1, Min32, Max32}) {
        TKantenliste Liste;
        // A count left over from earlier use. It must be gone afterwards, so Dijkstra has to reset
        // the list before it turns the start down.
        Liste.Anzahl = 5;
        G.Dijkstra(start, Liste);
        EXPECT_EQ(Liste.Anzahl, 0) << start;
    }
    TKantenliste Liste;
    Liste.Anzahl = 5;
    // A graph without nodes has no valid start at all, not even 1.
    TGraph{}.Dijkstra(1, Liste);
    EXPECT_EQ(Liste.Anzahl, 0);
}

TEST(PruefeStartknoten, RefusesNumbersOutsideTheNodesNamingNumberAndRange)
{
    struct StartCase {
        const char* names;
        std::int32_t start;
        const char* message; // nullptr: accepted
    };
    // The wording follows the number of nodes: a range for several, a single number for one, and a
    // sentence of its own for none. The ten-node graph shows that the upper end is compared and
    // printed as a number of two digits.
    const StartCase cases[] = {
        {"ABCDEF", 1, nullptr},
        {"ABCDEF", 6, nullptr},
        {"ABCDEF", 0, "Startknoten 0 gibt es nicht, gültig sind die Nummern 1 bis 6."},
        {"ABCDEF", -1, "Startknoten -1 gibt es nicht, gültig sind die Nummern 1 bis 6."},
        {"ABCDEF", 7, "Startknoten 7 gibt es nicht, gültig sind die Nummern 1 bis 6."},
        {"ABCDEF", Min32, "Startknoten -2147483648 gibt es nicht, gültig sind die Nummern 1 bis 6."},
        {"ABCDEFGHIJ", 10, nullptr},
        {"ABCDEFGHIJ", 11, "Startknoten 11 gibt es nicht, gültig sind die Nummern 1 bis 10."},
        {"A", 1, nullptr},
        {"A", 2, "Startknoten 2 gibt es nicht, gültig ist nur die Nummer 1."},
        {"", 1, "Startknoten 1 gibt es nicht, der Graph hat keinen Knoten, von dem aus gestartet werden kann."},
        {"", 0, "Startknoten 0 gibt es nicht, der Graph hat keinen Knoten, von dem aus gestartet werden kann."},
    };
    for (const StartCase& c : cases) {
        const TGraph G = MakeGraph(c.names, {});
        try {
            PruefeStartknoten(G, c.start);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_EQ(c.message, nullptr) << c.names << " " << c.start;
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), c.message ? c.message : "(accepted)") << c.names << " " << c.start;
        }
    }
}

// Weights from 0 to Unendlich: many small ones for ties, and large ones so
// that some paths add up to Unendlich or more.
std::int32_t ModelWeight(Zufall& z)
{
    // No branch gives a negative weight. The comparisons with shortest ways and with
    // JedesPaarBietet depend on that.
    switch (z.Bis(8)) {
    case 0: return 0;
    case 1: return U;
    case 2: return U - 1;
    // Two such edges in a row add up to just around Unendlich, where a node changes from reached
    // to not reached.
    case 3: return U / 2 + z.Bis(3) - 1;
    case 4: return U / 4 + z.Bis(1 << 28);
    default: return 1 + z.Bis(9);
    }
}

// The answer in the input box: a number, or an error that says the start
// is asked by its number.
TEST(Startnummer, TakesANumberAndExplainsAnythingElse)
{
    const TGraph G = DefaultGraph();
    EXPECT_EQ(Startnummer(G, "6"), 6);
    // A leading space and a $ prefix are accepted, as in the conversion of a Delphi string to an
    // integer.
    EXPECT_EQ(Startnummer(G, " $2"), 2);
    EXPECT_EQ(Startnummer(G, "9"), 9); // the range is PruefeStartknoten's

    const std::string gefragt = "Gefragt ist die Nummer des Startknotens in der Liste der Knoten";
    const std::string alle = ", von 1 bis 6: 1 für A, 2 für B, 3 für C, 4 für D, 5 für E, 6 für F.";
    // The message quotes the answer, while the details depend on what was typed: the name of a
    // node gets that node's number, a blank at the end gets a hint about the blank, and anything
    // else gets the list of numbers. Answers are UTF-8 but a node name is one byte, so the two
    // bytes \xC3\x84 have to be recognised as the node \xC4.
    const struct {
        const char* knoten;
        std::string antwort, meldung, details;
    } faelle[] = {
        {"ABCDEF", "B", "'B' is not a valid integer value", gefragt + ", nicht sein Name: „B“ hat die Nummer 2."},
        {"ABCDEF", "x", "'x' is not a valid integer value", gefragt + alle},
        {"ABCDEF", "", "'' is not a valid integer value", gefragt + alle},
        {"ABCDEF", "1 ", "'1 ' is not a valid integer value", gefragt + ", ohne Leerzeichen danach."},
        {"ABCDEF", "\xC4\x81", "'\xC4\x81' is not a valid integer value", gefragt + alle},
        {"\xC4", "\xC3\x84", "'\xC3\x84' is not a valid integer value",
         gefragt + ", nicht sein Name: „\xC3\x84“ hat die Nummer 1."},
        {"A", "z", "'z' is not a valid integer value", gefragt + ", hier nur 1 für A."},
        {"", "z", "'z' is not a valid integer value", gefragt + ", doch die Liste ist leer."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        try {
            Startnummer(MakeGraph(f.knoten, {}), f.antwort);
            ADD_FAILURE() << "no error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message, f.meldung);
            EXPECT_EQ(e.Details, f.details);
        }
    }
}

TEST(PruefeStartknoten, SaysWhichNumberIsWhichNode)
{
    // Both returns must have the same type for the lambda to compile, hence the explicit
    // std::string. The details are copied out before the exception object is gone.
    const auto details = [](const char* knoten, std::int32_t start) {
        try {
            PruefeStartknoten(MakeGraph(knoten, {}), start);
        } catch (const rtl::Exception& e) {
            return e.Details;
        }
        return std::string("(accepted)");
    };
    EXPECT_EQ(details("ABC", 4), "Die Nummer zählt die Zeilen der Liste der Knoten: 1 für A, 2 für B, 3 für C.");
    EXPECT_EQ(details("A", 0), "Die Nummer zählt die Zeilen der Liste der Knoten: 1 für A.");
    EXPECT_EQ(details("", 1), ""); // the message says it all
}

// Rebuilds each node's distance from the tree alone and compares it with the all-pairs result,
// then checks that no single edge could improve it.
TEST(Dijkstra, TreeGivesShortestPathsOnGeneratedGraphs)
{
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Zufall z(seed);
        const TGraph G = RandomGraph(z, ModelWeight);
        const int n = G.KnotenAnzahl;
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const Abstaende D = KuerzesteWege(M, n);

        for (int start = 1; start <= n; ++start) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", start " + std::to_string(start));
            TKantenliste Liste;
            G.Dijkstra(start, Liste);
            ASSERT_EQ(Liste.Anzahl, n - 1);

            // Node numbers of the predecessors, 0 for the start, -1 for none.
            rtl::OneBasedArray<int, MaxKnoten> vor;
            vor[start] = 0;
            for (int i = 1, e = 1; i <= n; ++i) {
                if (i == start)
                    continue;
                const TKante& eintrag = Liste.Kanten[e++];
                ASSERT_EQ(eintrag.Von, G.Knoten[i]);
                // Turns a name back into its number, 'C' into 3, which works only while the
                // generated nodes are named A, B, C and so on in order.
                vor[i] = eintrag.Nach == KeinVorgaenger ? -1 : eintrag.Nach - 'A' + 1;
                // Checked before the walk below uses these values as indices.
                ASSERT_TRUE(vor[i] == -1 || (vor[i] >= 1 && vor[i] <= n && vor[i] != i)) << eintrag.Nach;
            }

            // Tree distances by walking to the start; a cycle would take more than n steps.
            rtl::OneBasedArray<std::int64_t, MaxKnoten> baum;
            for (int i = 1; i <= n; ++i) {
                baum[i] = vor[i] == -1 ? U : 0;
                int schritte = 0;
                // Climbs from node i over its predecessors until the start. With the predecessors
                // 3 to 2 and 2 to 1 and start 1, node 3 adds the weights M[2][3] and M[1][2]. A
                // node without a predecessor skips the walk and keeps U.
                for (int k = i; vor[i] != -1 && k != start; k = vor[k]) {
                    ASSERT_LE(++schritte, n) << "node " << i;
                    // A reached node may hang only on reached ones. Without this check -1 would
                    // become an index in the next line.
                    ASSERT_NE(vor[k], -1) << "node " << i << " hangs on an unreached node";
                    ASSERT_LT(M[vor[k]][k], U) << "no edge " << vor[k] << "-" << k;
                    baum[i] += M[vor[k]][k];
                }
                // A shortest way of Unendlich or more counts as not reached, just as in the tree.
                const std::int64_t kuerzest = D[start][i] < U ? D[start][i] : U;
                EXPECT_EQ(baum[i], kuerzest) << "node " << i;
            }

            // No edge offers any node a shorter way than the tree's.
            for (int u = 1; u <= n; ++u) {
                for (int v = 1; v <= n; ++v) {
                    // Unreached nodes and missing edges offer nothing, so they are left out of the
                    // check for improvements.
                    if (u != v && baum[u] < U && M[u][v] < U) {
                        EXPECT_GE(std::min<std::int64_t>(baum[u] + M[u][v], U), baum[v]) << u << "-" << v;
                    }
                }
            }
        }
    }
}

// Dijkstra as it was before a pair without an edge was skipped: every pair
// made its offer. Without negative weights such an offer never wins.
TKantenliste JedesPaarBietet(const TGraph& G, std::int32_t start)
{
    const int n = G.KnotenAnzahl;
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // 64 bits wide, because a distance plus a matrix entry of Unendlich or more need not fit into
    // 32.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> abstand;
    rtl::OneBasedArray<int, MaxKnoten> vor;
    rtl::OneBasedArray<bool, MaxKnoten> fertig;
    for (int i = 1; i <= n; ++i) {
        abstand[i] = i == start ? 0 : U;
        vor[i] = -1;
        fertig[i] = false;
    }
    for (int pass = 1; pass <= n; ++pass) {
        // Picks the unfinished node with the smallest distance. The strict comparison lets the
        // lower number win a tie, and starting from U keeps unreached nodes from being picked.
        int d = -1;
        for (int i = 1; i <= n; ++i)
            if (!fertig[i] && abstand[i] < (d == -1 ? std::int64_t{U} : abstand[d]))
                d = i;
        if (d == -1)
            continue;
        fertig[d] = true;
        // A pair without an edge makes an offer too. From a distance of 0 or more it comes to at
        // least U and loses, but from -5 it would be U - 5 and win. That is why the result is
        // compared only for graphs without negative weights.
        for (int j = 1; j <= n; ++j)
            if (!fertig[j] && abstand[d] + M[d][j] < abstand[j]) {
                abstand[j] = abstand[d] + M[d][j];
                vor[j] = d;
            }
    }
    TKantenliste Liste;
    // Entries follow the node numbers with the start left out, the same order Dijkstra uses, so
    // both lists can be compared entry by entry.
    for (int i = 1; i <= n; ++i)
        if (i != start)
            Liste.Kanten[++Liste.Anzahl] = {G.Knoten[i], vor[i] == -1 ? KeinVorgaenger : G.Knoten[vor[i]], 0};
    return Liste;
}

// Over negative weights every predecessor is joined to its node by an edge,
// and so is every offer of the step run; without them the tree is the one
// every pair's offers gave, and so is every distance the steps show.
TEST(Dijkstra, APairWithoutAnEdgeOffersNothing)
{
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
        Zufall z(seed);
        // Even seeds draw from AnyWeight, odd ones from ModelWeight, which has no negative
        // weights.
        const bool negativ = seed % 2 == 0;
        const TGraph G = RandomGraph(z, [&](Zufall& w) { return negativ ? AnyWeight(w) : ModelWeight(w); });
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        for (int start = 1; start <= G.KnotenAnzahl; ++start) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", start " + std::to_string(start));
            const TErgebnis E = FuehreAus(TBefehl::Dijkstra, G, start);
            for (int e = 1; e <= E.Liste.Anzahl; ++e) {
                if (E.Liste.Kanten[e].Nach != KeinVorgaenger) {
                    // A predecessor without an edge number would mean that a pair without an edge
                    // had won.
                    ASSERT_NE(E.Kanten[e].Kante, 0) << E.Text;
                }
            }
            if (!negativ) {
                ASSERT_TRUE(GleichePaare(E.Liste, JedesPaarBietet(G, start))) << E.Text;
            }
            // The step run is built only for the seeds 50, 100 and so on up to 1500. These are all
            // even, so its graphs draw from AnyWeight.
            if (seed % 50 != 0)
                continue;
            const TAblauf A(TBefehl::Dijkstra, G, start);
            for (const TSchritt& S : A.Schritte(0, A.Letzter())) {
                // Steps that concern no edge carry 0 here. They must be skipped, since node
                // numbers begin at 1 and index the matrix.
                if (S.Schrittkante.Von != 0) {
                    ASSERT_LT(M[S.Schrittkante.Von][S.Schrittkante.Nach], U) << S.Text;
                }
            }
        }
    }
}

// With negative weights and repeated names no distance can be foretold simply, so only the form of
// the list is checked: its length, the order of its nodes, and predecessors that are known names.
TEST(Dijkstra, AnyWeightAndAnyStartGiveAWellFormedList)
{
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Zufall z(seed);
        TGraph G = RandomGraph(z, AnyWeight);
        // Duplicate names, and one that looks like the missing predecessor.
        if (z.Bis(3) == 0)
            G.Knoten[1 + z.Bis(G.KnotenAnzahl)] = z.Bis(2) == 0 ? '?' : 'A';
        const int n = G.KnotenAnzahl;
        for (const std::int32_t start : {Min32, -1, 0, 1, n / 2 + 1, n, n + 1, MaxKnoten + 1, Max32}) {
            TKantenliste Liste;
            G.Dijkstra(start, Liste);
            const bool gueltig = start >= 1 && start <= n;
            ASSERT_EQ(Liste.Anzahl, gueltig ? n - 1 : 0) << seed << " " << start;
            // For a start outside the nodes the condition is false at once; the list is then empty
            // and has no entries to read.
            for (int i = 1, e = 1; gueltig && i <= n; ++i) {
                if (i == start)
                    continue;
                const TKante& eintrag = Liste.Kanten[e++];
                ASSERT_EQ(eintrag.Von, G.Knoten[i]);
                // Names may repeat and one may be '?', so a predecessor cannot be traced back to
                // one number. It only has to be a name in the node list or the mark for none.
                bool bekannt = eintrag.Nach == KeinVorgaenger;
                for (int k = 1; k <= n; ++k)
                    bekannt = bekannt || eintrag.Nach == G.Knoten[k];
                ASSERT_TRUE(bekannt) << seed << " " << start << " " << eintrag.Nach;
            }
        }
    }
}

} // namespace
