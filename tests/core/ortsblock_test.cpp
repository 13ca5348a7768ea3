/*
 * Checks the optional block of node places that follows the graph in a file. Ortsblock makes its
 * text from a graph and a TAnordnung, SpeichereInDatei appends it, and LadeGraphdatei gives the
 * places back in Orte, which stays empty when the block does not fit. Reading the graph itself
 * must not depend on the block, whether it fits or not.
 */
#include "TestFiles.h"
#include "TestGraphs.h"

#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

const std::string DefaultFile = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";
// 21 hyphens, the same line that parts nodes from edges; the case with 20 below is not accepted.
const std::string Trenner = "---------------------";

TEST(Ortsblock, IsWrittenOnlyWhenANodeWasPlaced)
{
    TempFolder folder;
    const TGraph G = DefaultGraph();
    TAnordnung A;
    EXPECT_TRUE(Ortsblock(G, A).empty());
    SpeichereInDatei(G, folder / "kreis.txt", Ortsblock(G, A));
    EXPECT_EQ(ReadFile(folder / "kreis.txt"), DefaultFile);
    // The size pins the CR LF line ends: 3 + 18 bytes for the nodes, 23 for the separator, 4 for
    // the count and 61 for the edges make 109.
    EXPECT_EQ(ReadFile(folder / "kreis.txt").size(), 109u);

    // A placeholder's place is not saved: it belongs to no node line.
    A.Setze(7, {100, 100});
    // X occurs only in an edge, so it gets number 7 after the six nodes, the one number that has a
    // place so far.
    const TGraph mitPlatzhalter = MakeGraph("ABCDEF", {"AB,1", "AX,2"});
    EXPECT_TRUE(Ortsblock(mitPlatzhalter, A).empty());

    // Placing one node is enough for a block with a line for each of the six; 123.4 and 876.6 are
    // saved as 123 and 877.
    A.Setze(2, {123.4, 876.6});
    SpeichereInDatei(G, folder / "gesetzt.txt", Ortsblock(G, A));
    std::string erwartet = DefaultFile + Trenner + "\r\n";
    for (int i = 1; i <= 6; ++i) {
        // Nodes that were not placed are saved where the circle of six puts them, rounded to whole
        // numbers.
        const TPunkt p = i == 2 ? TPunkt{123, 877} : Kreisort(i, 6);
        erwartet += std::to_string(std::lround(p.X)) + " " + std::to_string(std::lround(p.Y)) + "\r\n";
    }
    EXPECT_EQ(ReadFile(folder / "gesetzt.txt"), erwartet);

    // What reads the graph alone reads it as before.
    TGraph gelesen;
    gelesen.LadeAusDatei(folder / "gesetzt.txt");
    EXPECT_EQ(KantenZeilen(gelesen), KantenZeilen(G));
    EXPECT_EQ(KnotenZeilen(gelesen), KnotenZeilen(G));
}

TEST(Ortsblock, GivesBackThePlacesOfAllNodes)
{
    TempFolder folder;
    // The circle of nodes not placed counts the placeholder X too.
    const TGraph G = MakeGraph("ABC", {"AB,1", "CX,2"});
    TAnordnung A;
    A.Setze(1, {200, 300});
    SpeichereInDatei(G, folder / "g.txt", Ortsblock(G, A));
    const auto gelesen = LadeGraphdatei(folder / "g.txt").Orte;
    // Has to stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Ort(1, 4), (TPunkt{200, 300}));
    for (int i = 2; i <= 3; ++i) {
        // The circle has four positions, A, B, C and X, though only three nodes are saved.
        // Rounding matches the whole numbers in the file.
        const TPunkt kreis = Kreisort(i, 4);
        EXPECT_EQ(gelesen->Ort(i, 4), (TPunkt{std::round(kreis.X), std::round(kreis.Y)})) << i;
    }
    // The block has three lines, so the placeholder comes back without a place.
    EXPECT_FALSE(gelesen->Gesetzt(4));
}

TEST(Ortsblock, IgnoresEveryBlockThatDoesNotFit)
{
    const std::string graph = "2\r\nA\r\nB\r\n" + Trenner + "\r\n1\r\nAB,1\r\n";
    // A block counts as a whole or not at all: it needs one line per node, here two, each with two
    // decimal numbers from 0 to 1000. Blanks around the numbers and blank lines at the end do no
    // harm, but an empty line between the places does.
    const struct {
        const char* name;
        std::string nachGraph;
        bool passt;
    } faelle[] = {
        {"fits", Trenner + "\r\n100 200\r\n300 400\r\n", true},
        {"LF line ends, blanks, trailing blank lines", Trenner + "\n 100\t 200 \n300 400\n\n  \n", true},
        {"no last line end", Trenner + "\r\n100 200\r\n300 400", true},
        {"the edges of the square", Trenner + "\r\n0 0\r\n1000 1000\r\n", true},
        {"no block", "", false},
        {"only the separator", Trenner + "\r\n", false},
        {"separator of 20", Trenner.substr(1) + "\r\n100 200\r\n300 400\r\n", false},
        {"something else", "hallo\r\n100 200\r\n300 400\r\n", false},
        {"one line short", Trenner + "\r\n100 200\r\n", false},
        {"one line more", Trenner + "\r\n100 200\r\n300 400\r\n500 600\r\n", false},
        {"an empty line inside", Trenner + "\r\n100 200\r\n\r\n300 400\r\n", false},
        {"a letter", Trenner + "\r\n100 200\r\n300 4x0\r\n", false},
        {"one number", Trenner + "\r\n100 200\r\n300\r\n", false},
        {"three numbers", Trenner + "\r\n100 200\r\n300 400 500\r\n", false},
        {"negative", Trenner + "\r\n100 200\r\n-300 400\r\n", false},
        {"beyond the square", Trenner + "\r\n100 200\r\n300 1001\r\n", false},
        {"far beyond", Trenner + "\r\n100 200\r\n300 99999999999999999999\r\n", false},
        {"hexadecimal", Trenner + "\r\n100 200\r\n$10 400\r\n", false},
        {"a comma", Trenner + "\r\n100,200\r\n300 400\r\n", false},
        {"a long line", Trenner + "\r\n100 200\r\n300 400" + std::string(100, ' ') + "\r\n", false},
        {"text after it", Trenner + "\r\n100 200\r\n300 400\r\nEnde\r\n", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempFolder folder;
        WriteFile(folder / "g.txt", graph + f.nachGraph);
        const TGraphdatei gelesen = LadeGraphdatei(folder / "g.txt");
        // Only the places depend on the block; a block that does not fit raises no error.
        EXPECT_EQ(gelesen.Orte.has_value(), f.passt);
        // The graph itself reads as without the block.
        EXPECT_EQ(KantenZeilen(gelesen.Graph), Zeilen{"AB,1"});
        TGraph G;
        G.LadeAusDatei(folder / "g.txt");
        EXPECT_EQ(KantenZeilen(G), Zeilen{"AB,1"});
    }

    // Without nodes there is nothing to place; a file that is no graph gives no places.
    TempFolder folder;
    // The second separator is followed by no lines, which would match the count of zero nodes, yet
    // Orte must stay empty.
    WriteFile(folder / "leer.txt", "0\r\n" + Trenner + "\r\n0\r\n" + Trenner + "\r\n");
    EXPECT_FALSE(LadeGraphdatei(folder / "leer.txt").Orte);
    WriteFile(folder / "kaputt.txt", "x\r\n");
    // A broken or absent graph is an error, unlike a block that does not fit.
    EXPECT_THROW(LadeGraphdatei(folder / "kaputt.txt"), rtl::Exception);
    EXPECT_THROW(LadeGraphdatei(folder / "fehlt.txt"), rtl::Exception);
}

} // namespace
