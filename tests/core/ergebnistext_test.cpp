/*
 * Checks how a list of pairs and the neighbours in an adjacency matrix are written as text.
 */
#include "TestGraphs.h"

#include "graph/verfahren/Ergebnistexte.h"

#include <gtest/gtest.h>

namespace {

TEST(PaarText, FollowsEveryPairWithTheSeparator)
{
    TKantenliste liste;
    EXPECT_EQ(PaarText(liste, "-"), "");
    liste.Anzahl = 2;
    liste.Kanten[1] = {'A', 'B'};
    // A name beyond ASCII is a single byte and must come out unchanged.
    liste.Kanten[2] = {'B', '\xE4'};
    liste.Kanten[3] = {'X', 'X'}; // beyond Anzahl
    EXPECT_EQ(PaarText(liste, "-"), "AB-B\xE4-");
    EXPECT_EQ(PaarText(liste, ", "), "AB, B\xE4, ");
}

std::string ListOf(const TGraph& G)
{
    // The text needs the graph for the names and the matrix for the weights.
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    return AdjazenzlisteText(G, M);
}

TEST(AdjazenzlisteText, ListsEveryNodesNeighboursInColumnOrder)
{
    EXPECT_EQ(ListOf(DefaultGraph()),
              "A: B (1), C (2), D (3), E (4)\n"
              "B: A (1), C (6), E (7)\n"
              "C: A (2), B (6), E (8)\n"
              "D: A (3), F (9)\n"
              "E: A (4), B (7), C (8), F (10)\n"
              "F: D (9), E (10)");
}

TEST(AdjazenzlisteText, ShowsLoopsAndNodesWithoutNeighbours)
{
    // The edge BA appears under both of its ends, the loop BB once; weight 0 still counts, as CC
    // would otherwise vanish.
    EXPECT_EQ(ListOf(MakeGraph("ABC", {"BB,5", "BA,-1", "CC,0"})), "A: B (-1)\nB: A (-1), B (5)\nC:");
    EXPECT_EQ(ListOf(TGraph{}), "");
}

} // namespace
