#include "TestGraphs.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t U = Unendlich;

TAdjazenzmatrix MatrixOf(const TGraph& G)
{
    TAdjazenzmatrix M;
    // Garbage first, so that a cell the operation forgets shows.
    for (int i = 1; i <= MaxKnoten; ++i)
        M[i].Fill(-7);
    G.Adjazenzmatrix(M);
    return M;
}

bool IsSymmetric(const TAdjazenzmatrix& M)
{
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j)
            if (M[i][j] != M[j][i])
                return false;
    return true;
}

TEST(TGraph, StartsEmptyWithEveryEntrySet)
{
    const TGraph G;
    EXPECT_EQ(G.KnotenAnzahl, 0);
    EXPECT_EQ(G.KantenAnzahl, 0);
    for (int i = 1; i <= MaxKnoten; ++i)
        EXPECT_EQ(G.Knoten[i], ' ');
    for (int k = 1; k <= MaxKanten; ++k)
        EXPECT_EQ(G.Kanten[k], (TKante{' ', ' ', Unendlich}));
}

TEST(Adjazenzmatrix, WithoutEdgesHasZeroDiagonalAndUnendlichElsewhere)
{
    for (const TGraph& G : {TGraph{}, MakeGraph("ABC", {})}) {
        const TAdjazenzmatrix M = MatrixOf(G);
        for (int i = 1; i <= MaxKnoten; ++i)
            for (int j = 1; j <= MaxKnoten; ++j)
                EXPECT_EQ(M[i][j], i == j ? 0 : U) << i << "," << j;
    }
}

TEST(Adjazenzmatrix, OfTheDefaultGraph)
{
    const std::int32_t expected[6][6] = {
        {0, 1, 2, 3, 4, U}, {1, 0, 6, U, 7, U}, {2, 6, 0, U, 8, U},
        {3, U, U, 0, U, 9}, {4, 7, 8, U, 0, 10}, {U, U, U, 9, 10, 0},
    };
    const TAdjazenzmatrix M = MatrixOf(DefaultGraph());
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j)
            EXPECT_EQ(M[i][j], i <= 6 && j <= 6 ? expected[i - 1][j - 1] : (i == j ? 0 : U)) << i << "," << j;
}

TEST(Adjazenzmatrix, FollowsNamesNotPositions)
{
    // Loop on node 2, a duplicate name, an edge to an unknown name, an edge
    // given backwards, a parallel edge whose later line wins, negative and
    // zero weights, and an edge of weight Unendlich.
    const TGraph G = MakeGraph("ABAC", {"BB,5", "AB,3", "CZ,9", "CA,-4", "CA,0", "BC,1073741823"});
    const TAdjazenzmatrix M = MatrixOf(G);
    EXPECT_TRUE(IsSymmetric(M));
    EXPECT_EQ(M[2][2], 5);
    EXPECT_EQ(M[1][2], 3);
    EXPECT_EQ(M[3][2], 3) << "node 3 carries the name A too";
    EXPECT_EQ(M[1][4], 0) << "the later of two lines for A and C wins";
    EXPECT_EQ(M[3][4], 0);
    EXPECT_EQ(M[1][3], U) << "two positions with one name are not joined";
    EXPECT_EQ(M[2][4], U) << "an edge of weight Unendlich looks missing";
    EXPECT_EQ(M[4][4], 0) << "C-Z names no node";
    for (int j = 2; j <= MaxKnoten; ++j)
        if (j != 3) {
            EXPECT_EQ(M[1][j], M[3][j]) << "same name, same row";
        }
}

TEST(Adjazenzmatrix, UnusedPositionsAreNamedSpace)
{
    // An edge between spaces matches the unused positions like any name.
    TGraph G = MakeGraph("A", {"  ,7"});
    EXPECT_EQ(G.Kanten[1], (TKante{' ', ' ', 7}));
    const TAdjazenzmatrix M = MatrixOf(G);
    EXPECT_EQ(M[1][1], 0);
    EXPECT_EQ(M[2][3], 7);
    EXPECT_EQ(M[10][10], 7);
    EXPECT_EQ(M[1][2], U);
}

// Every cell is what a look through all edges gives it: the weight of the
// last one that joins its row's and column's names in either direction,
// whatever the names above the count and the edges beyond it hold.
TEST(Adjazenzmatrix, EachCellTakesTheLastEdgeThatJoinsItsNames)
{
    for (int nummer = 0; nummer < 2000; ++nummer) {
        SCOPED_TRACE(nummer);
        Zufall z(static_cast<std::uint64_t>(nummer) * 7919 + 1);
        TGraph G = ErzeugterGraph(nummer, true);
        // Few names, so that they repeat and match the unused positions too.
        for (int i = 1; i <= MaxKnoten; ++i)
            G.Knoten[i] = "AB C"[z.Bis(4)];
        for (int k = 1; k <= MaxKanten; ++k)
            G.Kanten[k] = {"AB C"[z.Bis(4)], "AB C"[z.Bis(4)], z.Bis(50)};
        G.KantenAnzahl = z.Bis(MaxKanten + 1);
        const TAdjazenzmatrix M = MatrixOf(G);
        for (int i = 1; i <= MaxKnoten; ++i) {
            for (int j = 1; j <= MaxKnoten; ++j) {
                std::int32_t erwartet = i == j ? 0 : U;
                for (int k = 1; k <= G.KantenAnzahl; ++k)
                    if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j]))
                        erwartet = G.Kanten[k].Gewicht;
                ASSERT_EQ(M[i][j], erwartet) << i << " " << j;
            }
        }
    }
}

} // namespace
