/*
 * Runs the recursive, the stack and the queue search of TGraph on fixed and generated graphs and
 * judges the tree edges they leave in a TKantenliste. Tables of small graphs pin the exact pairs
 * in their order, and the weights at both borders of what counts as an edge. The generated graphs
 * have no stored results: relaxation over the adjacency matrix gives roots and distances for
 * undirected ones, a plain reference search gives the whole list for directed ones. A last test
 * covers the checked cast on the elements of a TStack.
 */
#include "TestGraphs.h"

#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/ClassCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>
#include <cstdint>
#include <memory>
#include <limits>
#include <string>

namespace {

using Traversierung = void (TGraph::*)(TKantenliste&) const;

// The tests tell the kinds apart by comparing the member pointer with BreitensucheMitQueue; an
// entry added here is judged as depth first unless those comparisons are extended too.
const struct {
    const char* name;
    Traversierung operation;
} Traversierungen[] = {
    {"Tiefensuche", &TGraph::Tiefensuche},
    {"TiefensucheMitStack", &TGraph::TiefensucheMitStack},
    {"BreitensucheMitQueue", &TGraph::BreitensucheMitQueue},
};

// Runs one search on a list of its own, so that the results of two searches on one graph can be
// held side by side.
TKantenliste Ergebnis(const TGraph& G, Traversierung operation)
{
    TKantenliste liste;
    liste.Anzahl = 77; // the operation must reset it
    (G.*operation)(liste);
    return liste;
}

// Each pair is followed by the separator, also the last: two edges read "AC, BD, " and an empty
// list gives "".
std::string Text(const TGraph& G, Traversierung operation)
{
    return PaarText(Ergebnis(G, operation), ", ");
}

TEST(Traversierung, GivesTheTreeEdgesOfTheTypicalGraphs)
{
    // One column serves both depth-first searches, as they must give the same order. In "AAB" with
    // AB,1 the edge counts for both nodes named A: node 1 reaches node 3 (AB), and node 3 reaches
    // node 2 (BA). With AB,5 followed by AB,0 the second line replaces the first, so no edge is
    // left.
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string tief, breit;
    } faelle[] = {
        {"default graph", "ABCDEF", DefaultEdgeLines,
         "AB, BC, CE, EF, FD, ", "AB, AC, AD, AE, DF, "},
        {"two trees, one lone node", "ABCDE", {"AC,1", "BD,2"}, "AC, BD, ", "AC, BD, "},
        {"weights 0 and below are no edges", "ABC", {"AB,0", "AC,-2", "BC,3"}, "BC, ", "BC, "},
        {"the later parallel edge wins", "AB", {"AB,5", "AB,0"}, "", ""},
        {"a loop gives no entry", "AB", {"AA,3", "AB,2"}, "AB, ", "AB, "},
        {"deeper first, or wider first", "ABCD", {"AB,1", "AC,1", "BD,1", "CD,1"}, "AB, BD, DC, ", "AB, AC, BD, "},
        {"a later tree may reach back to lower numbers", "ABCD", {"DB,1", "CD,1"}, "BD, DC, ", "BD, DC, "},
        {"two positions with one name", "AAB", {"AB,1"}, "AB, BA, ", "AB, BA, "},
        {"an edge to a name no node has", "AB", {"AX,1", "XB,1"}, "", ""},
        {"nodes without edges", "ABC", {}, "", ""},
        {"no nodes", "", {"AB,1"}, "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph G = MakeGraph(f.knoten, f.kanten);
        EXPECT_EQ(Text(G, &TGraph::Tiefensuche), f.tief);
        EXPECT_EQ(Text(G, &TGraph::TiefensucheMitStack), f.tief);
        EXPECT_EQ(Text(G, &TGraph::BreitensucheMitQueue), f.breit);
    }
}

TEST(Traversierung, FollowsExactlyTheWeightsFromOneBelowUnendlich)
{
    const struct {
        std::int32_t gewicht;
        bool kante;
    } faelle[] = {
        {std::numeric_limits<std::int32_t>::min(), false},
        {-1, false},
        {0, false},
        {1, true},
        {Unendlich - 1, true},
        {Unendlich, false},
        {Unendlich + 1, false},
        {std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gewicht);
        TGraph G = MakeGraph("ABC", {"AB,1", "BC,1"});
        // Kanten counts from 1, so this is AB. Without it A stands alone and B begins a tree of
        // its own, which still gives BC; a wrongly drawn border thus shows as an AB too many or
        // missing.
        G.Kanten[1].Gewicht = f.gewicht;
        for (const auto& t : Traversierungen) {
            SCOPED_TRACE(t.name);
            EXPECT_EQ(Text(G, t.operation), f.kante ? "AB, BC, " : "BC, ");
        }
    }
}

constexpr int AnzahlGraphen = 3000;

TEST(Traversierung, BothDepthFirstOperationsAgreeOnEveryGraph)
{
    for (int nummer = 0; nummer < AnzahlGraphen; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        const TKantenliste rekursiv = Ergebnis(G, &TGraph::Tiefensuche);
        const TKantenliste mitStack = Ergebnis(G, &TGraph::TiefensucheMitStack);
        // The loop below reads both lists up to one length, so differing lengths must end the test
        // here.
        ASSERT_EQ(rekursiv.Anzahl, mitStack.Anzahl);
        for (int k = 1; k <= rekursiv.Anzahl; ++k) {
            EXPECT_EQ(rekursiv.Kanten[k].Von, mitStack.Kanten[k].Von);
            EXPECT_EQ(rekursiv.Kanten[k].Nach, mitStack.Kanten[k].Nach);
        }
    }
}

using Nummern = rtl::OneBasedArray<int, MaxKnoten>;

// With distinct names, i is node i's number.
int Nummer(char name)
{
    // Node 3 is named C: 'C' - 'A' + 1 = 3. This holds only while the names run from A in node
    // order.
    return name - 'A' + 1;
}

// Every node's lowest-numbered fellow in its connected part, by repeated
// relaxation instead of a traversal.
Nummern Wurzeln(const TGraph& G, const TAdjazenzmatrix& M)
{
    Nummern wurzel;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        wurzel[i] = i;
    // A low number moves on by at least one edge per round, and a path without repeats has fewer
    // edges than there are nodes, so this many rounds are enough.
    for (int runde = 1; runde <= G.KnotenAnzahl; ++runde) {
        for (int i = 1; i <= G.KnotenAnzahl; ++i) {
            for (int j = 1; j <= G.KnotenAnzahl; ++j) {
                if (M[i][j] > 0 && M[i][j] < Unendlich && wurzel[j] < wurzel[i])
                    wurzel[i] = wurzel[j];
            }
        }
    }
    return wurzel;
}

// Hops along usable edges from every node's root, by the same relaxation.
Nummern Abstaende(const TGraph& G, const TAdjazenzmatrix& M, const Nummern& wurzel)
{
    Nummern abstand;
    // MaxKnoten stands for not reached yet: a real distance is at most KnotenAnzahl - 1 and so
    // always replaces it.
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        abstand[i] = wurzel[i] == i ? 0 : MaxKnoten;
    for (int runde = 1; runde <= G.KnotenAnzahl; ++runde) {
        for (int i = 1; i <= G.KnotenAnzahl; ++i) {
            for (int j = 1; j <= G.KnotenAnzahl; ++j) {
                if (M[i][j] > 0 && M[i][j] < Unendlich && abstand[j] + 1 < abstand[i])
                    abstand[i] = abstand[j] + 1;
            }
        }
    }
    return abstand;
}

// Climbs from knoten to its root, whose father is 0. A node counts as its own ancestor. The father
// entries must not form a cycle, or the climb would not end.
bool IstVorfahr(const Nummern& vater, int vorfahr, int knoten)
{
    for (int k = knoten; k != 0; k = vater[k]) {
        if (k == vorfahr)
            return true;
    }
    return false;
}

TEST(Traversierung, BuildsASpanningForestRootedAtEachPartsLowestNode)
{
    for (int nummer = 0; nummer < AnzahlGraphen; ++nummer) {
        SCOPED_TRACE(nummer);
        // Nummer has to turn the names in the list back into node numbers, so this test passes
        // false, where the comparison of the two depth-first searches passes true.
        const TGraph G = ErzeugterGraph(nummer, false);
        const int n = G.KnotenAnzahl;
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const Nummern wurzel = Wurzeln(G, M);
        // A part has exactly one node that is its own root. Six nodes in two parts therefore need
        // 6 - 2 = 4 tree edges.
        int teile = 0;
        for (int i = 1; i <= n; ++i)
            teile += wurzel[i] == i ? 1 : 0;

        for (const auto& t : Traversierungen) {
            SCOPED_TRACE(t.name);
            const TKantenliste liste = Ergebnis(G, t.operation);
            // One entry per node that is not the root of its part.
            ASSERT_EQ(liste.Anzahl, n - teile);
            ASSERT_LE(liste.Anzahl, n > 0 ? n - 1 : 0);

            Nummern vater;
            vater.Fill(0);
            rtl::OneBasedArray<bool, MaxKnoten> erreicht;
            erreicht.Fill(false);
            for (int k = 1; k <= liste.Anzahl; ++k) {
                const int von = Nummer(liste.Kanten[k].Von);
                const int nach = Nummer(liste.Kanten[k].Nach);
                // Both numbers index the arrays below, hence ASSERT instead of EXPECT.
                ASSERT_TRUE(von >= 1 && von <= n && nach >= 1 && nach <= n) << k;
                EXPECT_NE(nach, 1);
                EXPECT_NE(wurzel[nach], nach) << "a root stands as Nach";
                EXPECT_FALSE(erreicht[nach]) << "reached twice";
                // The order of the entries counts: an edge may start only at a root or at a node
                // that an earlier entry reached. For that reason erreicht and vater are set after
                // the checks.
                EXPECT_TRUE(wurzel[von] == von || erreicht[von]) << "goes on from a node not reached yet";
                EXPECT_TRUE(M[von][nach] > 0 && M[von][nach] < Unendlich) << "no usable edge";
                erreicht[nach] = true;
                vater[nach] = von;
            }

            if (t.operation == &TGraph::BreitensucheMitQueue) {
                // Breadth first: every node hangs as close to its root as it can.
                const Nummern abstand = Abstaende(G, M, wurzel);
                for (int i = 1; i <= n; ++i) {
                    // The depth is the number of fathers up to the root, so a root itself has
                    // depth 0, which is also its distance.
                    int tiefe = 0;
                    for (int k = i; vater[k] != 0; k = vater[k])
                        ++tiefe;
                    EXPECT_EQ(tiefe, abstand[i]) << "node " << i;
                }
            } else {
                // Depth first: every edge left out joins a node to one of its
                // ancestors, never two separate branches.
                for (int i = 1; i <= n; ++i) {
                    // The matrix of an undirected graph is symmetric, so each pair is looked at
                    // once and ancestry is tried both ways. Tree edges pass as well, since a
                    // father is an ancestor.
                    for (int j = i + 1; j <= n; ++j) {
                        if (M[i][j] > 0 && M[i][j] < Unendlich) {
                            EXPECT_TRUE(IstVorfahr(vater, i, j) || IstVorfahr(vater, j, i)) << i << "-" << j;
                        }
                    }
                }
            }
        }
    }
}

// An arc from node p to node j as the matrix rule reads a directed graph,
// looked up in the edge table: the last arc listed from p's name to j's,
// with a weight from 1 below Unendlich.
bool Pfeil(const TGraph& G, int p, int j)
{
    // Going backwards, the first match is the last one listed, and it decides alone: after AB,5
    // and AB,0 there is no arc. Names are compared, so nodes of the same name share their arcs.
    for (int k = GenutzteKanten(G); k >= 1; --k)
        if (G.Kanten[k].Von == G.Knoten[p] && G.Kanten[k].Nach == G.Knoten[j])
            return G.Kanten[k].Gewicht > 0 && G.Kanten[k].Gewicht < Unendlich;
    return false;
}

// The textbook searches along the arcs, successors ascending, each new tree
// at the lowest unvisited node: recursion for depth first, a plain queue
// for breadth first.
std::vector<std::pair<char, char>> Referenzsuche(const TGraph& G, bool breit)
{
    const int n = GenutzteKnoten(G);
    std::vector<bool> besucht(static_cast<std::size_t>(n) + 1);
    std::vector<std::pair<char, char>> baum;
    // A lambda cannot name itself in its own initializer, so it is handed itself as the first
    // argument.
    const auto tief = [&](const auto& tief, int p) -> void {
        for (int j = 1; j <= n; ++j)
            if (!besucht[j] && Pfeil(G, p, j)) {
                // Marked before going deeper, or a cycle of arcs would lead back here without end.
                besucht[j] = true;
                baum.emplace_back(G.Knoten[p], G.Knoten[j]);
                tief(tief, j);
            }
    };
    for (int wurzel = 1; wurzel <= n; ++wurzel) {
        if (besucht[wurzel])
            continue;
        // A root is marked but gives no entry, as in the searches under test.
        besucht[wurzel] = true;
        if (!breit) {
            tief(tief, wurzel);
            continue;
        }
        std::deque<int> offen{wurzel};
        while (!offen.empty()) {
            const int p = offen.front();
            offen.pop_front();
            for (int j = 1; j <= n; ++j)
                if (!besucht[j] && Pfeil(G, p, j)) {
                    // Marked when queued, not when taken out; otherwise a node with arcs from two
                    // queued nodes would get two entries.
                    besucht[j] = true;
                    baum.emplace_back(G.Knoten[p], G.Knoten[j]);
                    offen.push_back(j);
                }
        }
    }
    return baum;
}

TEST(Traversierung, FollowsTheArcsOfDirectedGraphsAsAPlainSearchDoes)
{
    for (int nummer = 0; nummer < AnzahlGraphen; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        G.Gerichtet = true;
        for (const auto& t : Traversierungen) {
            SCOPED_TRACE(t.name);
            const TKantenliste liste = Ergebnis(G, t.operation);
            std::vector<std::pair<char, char>> baum;
            for (int k = 1; k <= liste.Anzahl; ++k)
                baum.emplace_back(liste.Kanten[k].Von, liste.Kanten[k].Nach);
            // Compares pairs and their order. The reference also writes names, so doubled names do
            // no harm here.
            ASSERT_EQ(baum, Referenzsuche(G, t.operation == &TGraph::BreitensucheMitQueue));
        }
    }
}

TEST(Traversierung, ADirectedSearchGoesOnlyWhereTheArcsPoint)
{
    // Undirected, A reaches all; along the arcs C and D each begin a tree,
    // though C's arc leads back into the first one.
    TGraph G = MakeGraph("ABCD", {"AB,1", "CA,1", "DC,1"});
    EXPECT_EQ(Text(G, &TGraph::Tiefensuche), "AB, AC, CD, ");
    G.Gerichtet = true;
    for (const auto& t : Traversierungen)
        EXPECT_EQ(Text(G, t.operation), "AB, ") << t.name;
    // A cycle A to C to B to A: every node has one successor, so both kinds of search must give
    // the same list.
    G = MakeGraph("ABC", {"BA,1", "CB,1", "AC,1"});
    G.Gerichtet = true;
    EXPECT_EQ(Text(G, &TGraph::Tiefensuche), "AC, CB, ");
    EXPECT_EQ(Text(G, &TGraph::BreitensucheMitQueue), "AC, CB, ");
}

TEST(Traversierung, TheCastOfTheContainersRefusesAForeignElement)
{
    TStack stack;
    stack.Push(std::make_unique<TKnotenElement>(3));
    EXPECT_EQ(rtl::As<TKnotenElement>(stack.Top())->Nr, 3);
    stack.Push(std::make_unique<TElement>());
    // An element of the wrong type is refused by an exception, not by a null pointer; a null
    // pointer itself passes through as null.
    EXPECT_THROW(rtl::As<TKnotenElement>(stack.Top()), rtl::EInvalidCast);
    EXPECT_EQ(rtl::As<TKnotenElement>(static_cast<TElement*>(nullptr)), nullptr);
}

} // namespace
