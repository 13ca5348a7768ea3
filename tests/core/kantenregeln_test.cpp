/*
 * Pins down which weights count as edges and which listed edge stands for a pair of nodes. The
 * first test sorts weights at the limits, the second looks up edges by hand-picked positions, and
 * the last compares Matrixkante with the adjacency matrix on generated graphs.
 */
#include "TestGraphs.h"

#include "graph/modell/Kantenregeln.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

TEST(Kantenregeln, SortEveryWeightByTheAlgorithmsThatTakeIt)
{
    // Dijkstra refuses only weights from Unendlich upwards, while a matrix edge must also be
    // positive: 0 and -1 are taken by the one and not by the other.
    const struct {
        std::int32_t gewicht;
        TKantenart art;
        bool dijkstra;
    } faelle[] = {
        {1, TKantenart::Kante, true},
        {SchwersteKante, TKantenart::Kante, true},
        {0, TKantenart::Gewicht0, true},
        {-1, TKantenart::Negativ, true},
        {Min32, TKantenart::Negativ, true},
        {Unendlich, TKantenart::Unendlich, false},
        {Unendlich + 1, TKantenart::Unendlich, false},
        {Max32, TKantenart::Unendlich, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gewicht);
        EXPECT_EQ(Kantenart(f.gewicht), f.art);
        EXPECT_EQ(IstMatrixkante(f.gewicht), f.art == TKantenart::Kante);
        EXPECT_EQ(IstDijkstrakante(f.gewicht), f.dijkstra);
    }
}

TEST(Matrixkante, IsTheLastListedEdgeBetweenTheNames)
{
    // Edges 5 and 6 both join B and C, so 6 is expected, in either direction. Edge 12 has an end
    // that no node bears.
    const TGraph G = MakeGraph("ABCDEFA", {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9",
                                           "EF,10", "CC,3", "XA,1"});
    EXPECT_EQ(Matrixkante(G, 2, 3), 6);
    EXPECT_EQ(Matrixkante(G, 3, 2), 6);
    EXPECT_EQ(Matrixkante(G, 6, 4), 9);
    EXPECT_EQ(Matrixkante(G, 1, 6), 0);
    EXPECT_EQ(Matrixkante(G, 3, 3), 11);
    EXPECT_EQ(Matrixkante(G, 1, 1), 0);
    // Both positions named A share their edges.
    EXPECT_EQ(Matrixkante(G, 7, 2), 1);
}

// The edge that Matrixkante names is the one whose weight the matrix holds.
TEST(Matrixkante, AgreesWithTheMatrixOnGeneratedGraphs)
{
    for (int nummer = 0; nummer < 2000; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        for (int i = 1; i <= G.KnotenAnzahl; ++i) {
            for (int j = 1; j <= G.KnotenAnzahl; ++j) {
                const std::int32_t k = Matrixkante(G, i, j);
                // Edge number 0 means that no edge joins the pair; the matrix then holds 0 on the
                // diagonal and Unendlich elsewhere.
                ASSERT_EQ(M[i][j], k == 0 ? (i == j ? 0 : Unendlich) : G.Kanten[k].Gewicht);
            }
        }
    }
}

} // namespace
