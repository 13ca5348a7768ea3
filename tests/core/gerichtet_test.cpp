/*
 * Tests how directed graphs are stored, described and handled by the commands. Most tests set a
 * directed graph beside an undirected one with the same names and edges, so a difference comes
 * from the flag Gerichtet alone. Connectivity is compared with a simple closure computed here over
 * generated graphs.
 */
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/befehle/Gerichtet.h"

#include <gtest/gtest.h>

namespace {

TGraph Gerichtet(std::string_view names, const Zeilen& edgeLines)
{
    // The flag is set after the graph is built, so names and edges are read just as for an
    // undirected graph.
    TGraph G = MakeGraph(names, edgeLines);
    G.Gerichtet = true;
    return G;
}

// Reachability by a plain closure over the matrix's arcs (every cell but
// Unendlich off the diagonal), node 1 to every other and back.
bool ErreichtAlle(const TGraph& G, bool beideRichtungen)
{
    const int n = GenutzteKnoten(G);
    bool r[MaxKnoten + 1][MaxKnoten + 1] = {};
    for (int k = 1; k <= GenutzteKanten(G); ++k) {
        // Node indices start at 1, so an end that comes back as 0 is no node and its arc is left
        // out.
        const int a = ErsterKnoten(G, G.Kanten[k].Von);
        const int b = ErsterKnoten(G, G.Kanten[k].Nach);
        if (a != 0 && b != 0) {
            r[a][b] = true;
            if (beideRichtungen)
                r[b][a] = true;
        }
    }
    // A node reaches itself without an arc; otherwise a single node with no loop would count as
    // unconnected.
    for (int i = 1; i <= n; ++i)
        r[i][i] = true;
    // The middle node k must be the outer loop, since each round builds on paths through the
    // earlier ones. With arcs AB, BC, CA: k = 1 adds C to B, k = 2 adds A to C, k = 3 adds B to A,
    // and all pairs are reached.
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                r[i][j] = r[i][j] || (r[i][k] && r[k][j]);
    // Every ordered pair must be joined, which makes a graph without nodes count as connected.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (!r[i][j])
                return false;
    return true;
}

TEST(GerichteterGraph, TheMatrixHoldsAnArcInItsOwnCellOnly)
{
    TAdjazenzmatrix M;
    // AB and BA carry different weights, so an arc written into the mirrored cell would show. CC
    // checks that a loop's weight stays on the diagonal.
    Gerichtet("ABC", {"AB,3", "BA,5", "BC,2", "CC,4"}).Adjazenzmatrix(M);
    EXPECT_EQ(M[1][2], 3);
    EXPECT_EQ(M[2][1], 5);
    EXPECT_EQ(M[2][3], 2);
    EXPECT_EQ(M[3][2], Unendlich);
    EXPECT_EQ(M[3][3], 4);

    TAdjazenzmatrix U;
    MakeGraph("ABC", {"AB,3", "BC,2"}).Adjazenzmatrix(U);
    EXPECT_EQ(U[2][1], 3);
    EXPECT_EQ(U[3][2], 2);
}

TEST(GerichteterGraph, TheFactsNameDegreesSourcesSinksAndHowTheArcsHangTogether)
{
    // Each case looks for one passage in the facts. Degrees read in/out, so A with two arcs
    // leaving is 0/2, and the loop AA counts once on each side, giving 1/1.
    struct Fall {
        const char* knoten;
        Zeilen kanten;
        const char* enthaelt;
    } faelle[] = {
        {"ABCD", {"AB,1", "AC,1", "BD,1", "CD,1"}, "Eingrad/Ausgrad: A 0/2, B 1/1, C 1/1, D 2/0."},
        {"ABCD", {"AB,1", "AC,1", "BD,1", "CD,1"}, "Quellen (kein Pfeil hinein): A.\nSenken (kein Pfeil hinaus): D."},
        {"ABCD", {"AB,1", "AC,1", "BD,1", "CD,1"}, "schwach zusammenhängend, aber nicht stark"},
        {"ABC", {"AB,1", "BC,1", "CA,1"}, "Keine Quelle"},
        {"ABC", {"AB,1", "BC,1", "CA,1"}, "ist stark zusammenhängend"},
        {"ABCD", {"AB,1", "BA,1", "CD,1"}, "weder stark noch schwach"},
        {"AB", {"AA,1"}, "A 1/1, B 0/0"},
        {"", {}, "keine Knoten"},
    };
    for (const Fall& f : faelle)
        EXPECT_NE(FaktenGerichtet(Gerichtet(f.knoten, f.kanten)).find(f.enthaelt), std::string::npos)
            << f.knoten << ": " << FaktenGerichtet(Gerichtet(f.knoten, f.kanten));
}

TEST(GerichteterGraph, StrongAndWeakConnectivityEqualAPlainClosure)
{
    for (int nummer = 0; nummer < 400; ++nummer) {
        TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        G.Gerichtet = true;
        EXPECT_EQ(StarkZusammenhaengend(G), ErreichtAlle(G, false)) << nummer;
        // Weak connectivity ignores direction, so the closure enters each arc both ways.
        EXPECT_EQ(SchwachZusammenhaengend(G), ErreichtAlle(G, true)) << nummer;
    }
}

// Until a command follows the arcs it reads them as edges and says so; the
// undirected graph's result stays as it was.
TEST(GerichteterGraph, ACommandThatReadsArcsAsEdgesSaysSoBelowTheUndirectedResult)
{
    // Both arcs end in B, so A reaches C only if direction is ignored, and a command that follows
    // arcs can differ from one that does not.
    const TGraph U = MakeGraph("ABC", {"AB,1", "CB,1"});
    TGraph D = U;
    D.Gerichtet = true;
    for (TBefehl befehl : AlleBefehle) {
        const TBefehlsart& art = Befehlsart(befehl);
        const TErgebnis u = FuehreAus(befehl, U);
        const TErgebnis d = FuehreAus(befehl, D);
        // The search would also hit "ungerichtet", so an undirected graph's facts may contain
        // neither word.
        EXPECT_EQ(u.Fakten.find("gerichtet"), std::string::npos) << art.Name;
        EXPECT_NE(d.Fakten.find(FaktenGerichtet(D)), std::string::npos) << art.Name;
        const bool sagtUngerichtet = d.Fakten.find(LiestAlsUngerichtet(art.Name)) != std::string::npos;
        // Compared as equal truth values, so the note must appear for commands that read arcs as
        // edges and be absent for the others.
        EXPECT_EQ(sagtUngerichtet, art.Pfeile == TPfeile::AlsUngerichtet) << art.Name;
        if (art.Pfeile == TPfeile::AlsUngerichtet) {
            EXPECT_EQ(d.Text, u.Text) << art.Name;
            // The undirected facts must come first and unchanged, with whatever concerns direction
            // after them.
            EXPECT_EQ(d.Fakten.substr(0, u.Fakten.size()), u.Fakten) << art.Name;
        }
    }
}

TEST(GerichteterGraph, TheAdjacencyListListsEachNodesSuccessors)
{
    const TErgebnis d = FuehreAus(TBefehl::Adjazenzliste, Gerichtet("ABC", {"AB,1", "CB,2"}));
    const TErgebnis u = FuehreAus(TBefehl::Adjazenzliste, MakeGraph("ABC", {"AB,1", "CB,2"}));
    // B has no arc leaving it but keeps its row, with nothing after the colon. Undirected, the
    // same row lists both A and C.
    EXPECT_EQ(d.Text, "A: B (1)\nB:\nC: B (2)");
    EXPECT_EQ(u.Text, "A: B (1)\nB: A (1), C (2)\nC: B (2)");
}

} // namespace
