/*
 * Checks that node places and the kind of a graph survive in a text file behind the graph's own
 * lines, and that this added block leaves the reading of the graph itself unchanged. The tests put
 * places into a TAnordnung, let Ortsblock turn them into text, have SpeichereInDatei write that
 * text behind the graph, and compare the bytes or read them back with LadeGraphdatei. Files
 * written by hand cover the blocks that must be refused. AlterBlockPasst plays the earlier reader,
 * to show that the block of a directed graph does not pass there as a list of places.
 */
#include "TestFiles.h"
#include "TestGraphs.h"

#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The exact bytes of the default graph saved without places, each line ended by CR LF. A
// comparison with them shows that an unplaced graph gains nothing, not even a separator at the
// end.
const std::string DefaultFile = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";
// The same 21 dashes stand between nodes and edges and again between the edges and the block. A
// case below cuts one dash off and must be refused.
const std::string Trenner = "---------------------";

TEST(Ortsblock, IsWrittenOnlyWhenANodeWasPlaced)
{
    TempFolder folder;
    const TGraph G = DefaultGraph();
    TAnordnung A;
    EXPECT_TRUE(Ortsblock(G, A).empty());
    SpeichereInDatei(G, folder / "kreis.txt", Ortsblock(G, A));
    EXPECT_EQ(ReadFile(folder / "kreis.txt"), DefaultFile);
    // Counted by lines: 3 bytes for the node count, 18 for six names, 23 for the separator, 4 for
    // the edge count, 9 * 6 + 7 = 61 for the edges, 109 together.
    EXPECT_EQ(ReadFile(folder / "kreis.txt").size(), 109u);

    // A placeholder's place is not saved: it belongs to no node line.
    A.Setze(7, {100, 100});
    // X is only named by an edge, so it comes after the six listed nodes as number 7, the very
    // number just placed. The block must stay empty all the same.
    const TGraph mitPlatzhalter = MakeGraph("ABCDEF", {"AB,1", "AX,2"});
    EXPECT_TRUE(Ortsblock(mitPlatzhalter, A).empty());

    // One placed node is enough for a block, and the block then has a line for each of the six
    // nodes: B with its own place, the others with their places on the circle.
    A.Setze(2, {123.4, 876.6});
    SpeichereInDatei(G, folder / "gesetzt.txt", Ortsblock(G, A));
    std::string erwartet = DefaultFile + Trenner + "\r\n";
    for (int i = 1; i <= 6; ++i) {
        // The file holds whole numbers, rounded and not cut off: 123.4 becomes 123 and 876.6
        // becomes 877. Node 7 is still set in A but gets no line, as G has six nodes.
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
    // Only A is placed. With X there are four nodes on the circle, which is why the places below
    // are asked for with 4 although the file has three node lines.
    TAnordnung A;
    A.Setze(1, {200, 300});
    SpeichereInDatei(G, folder / "g.txt", Ortsblock(G, A));
    const auto gelesen = LadeGraphdatei(folder / "g.txt").Orte;
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Ort(1, 4), (TPunkt{200, 300}));
    // B and C were written as rounded circle places, so the expected values must be rounded as
    // well; after loading they are fixed numbers from the file.
    for (int i = 2; i <= 3; ++i) {
        const TPunkt kreis = Kreisort(i, 4);
        EXPECT_EQ(gelesen->Ort(i, 4), (TPunkt{std::round(kreis.X), std::round(kreis.Y)})) << i;
    }
    // X had no line in the block, so it comes back as not set.
    EXPECT_FALSE(gelesen->Gesetzt(4));
}

TEST(Ortsblock, IgnoresEveryBlockThatDoesNotFit)
{
    const std::string graph = "2\r\nA\r\nB\r\n" + Trenner + "\r\n1\r\nAB,1\r\n";
    // Each case is the text put behind a graph of two nodes, so exactly two lines with two whole
    // numbers from 0 to 1000 fit. Blanks, tabs and blank lines at the end are tolerated, but 100
    // blanks behind the last number are not. One bad line refuses the whole block, not just the
    // place of one node.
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
        EXPECT_EQ(gelesen.Orte.has_value(), f.passt);
        // The graph itself reads as without the block.
        EXPECT_EQ(KantenZeilen(gelesen.Graph), Zeilen{"AB,1"});
        // LadeAusDatei is a second way into the file, without places; it too must come through
        // each of these blocks with the one edge intact.
        TGraph G;
        G.LadeAusDatei(folder / "g.txt");
        EXPECT_EQ(KantenZeilen(G), Zeilen{"AB,1"});
    }

    // Without nodes there is nothing to place; a file that is no graph gives no places.
    TempFolder folder;
    // The second separator is there, yet with a node count of 0 no line of places can follow, so
    // the result has no places instead of an empty set of them.
    WriteFile(folder / "leer.txt", "0\r\n" + Trenner + "\r\n0\r\n" + Trenner + "\r\n");
    EXPECT_FALSE(LadeGraphdatei(folder / "leer.txt").Orte);
    WriteFile(folder / "kaputt.txt", "x\r\n");
    // A broken block is passed over quietly, but a node count that is no number, or a file that
    // does not exist, throws.
    EXPECT_THROW(LadeGraphdatei(folder / "kaputt.txt"), rtl::Exception);
    EXPECT_THROW(LadeGraphdatei(folder / "fehlt.txt"), rtl::Exception);
}

// The block as Graphen read it before graphs had a kind: exactly the
// separator and one place line of two numbers per node, then blank lines.
bool AlterBlockPasst(const std::string& datei, int knoten)
{
    // Cuts the file into lines without their ends. A last line without a line feed counts as well,
    // and a CR before the line feed is dropped, so that the comparison with Trenner holds for both
    // kinds of line end.
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    while (pos < datei.size()) {
        std::size_t ende = datei.find('\n', pos);
        if (ende == std::string::npos)
            ende = datei.size();
        std::string zeile = datei.substr(pos, ende - pos);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
        pos = ende + 1;
    }
    // Count line, nodes, separator, count line, edges.
    std::size_t z = 1 + static_cast<std::size_t>(knoten) + 1;
    z += 1 + static_cast<std::size_t>(std::stoi(zeilen[z]));
    if (z >= zeilen.size() || zeilen[z] != Trenner)
        return false;
    for (int i = 1; i <= knoten; ++i) {
        int x = 0, y = 0;
        char rest = 0;
        // sscanf gives exactly 2 when two numbers fill the line. A further character is taken by
        // %c and makes it 3, and a word such as gerichtet gives 0; both refuse the block.
        if (++z >= zeilen.size() || std::sscanf(zeilen[z].c_str(), "%d %d%c", &x, &y, &rest) != 2)
            return false;
    }
    // z still stands on the last line of places, so it moves on first; from there only blanks and
    // tabs may follow.
    for (++z; z < zeilen.size(); ++z)
        if (zeilen[z].find_first_not_of(" \t") != std::string::npos)
            return false;
    return true;
}

TEST(Ortsblock, ADirectedGraphKeepsItsKindWithAndWithoutPlaces)
{
    // The edge to X adds a placeholder, so the circle has four places while the block, if written,
    // has three lines.
    TGraph G = MakeGraph("ABC", {"AB,1", "BC,2", "CA,5", "CX,7"});
    G.Gerichtet = true;
    TAnordnung ohne, mit;
    mit.Setze(2, {250, 750});
    const std::string kanten = "4\r\nAB,1\r\nBC,2\r\nCA,5\r\nCX,7\r\n";
    const std::string graph = "3\r\nA\r\nB\r\nC\r\n" + Trenner + "\r\n" + kanten;
    for (const TAnordnung* A : {&ohne, &mit}) {
        SCOPED_TRACE(A == &mit ? "with places" : "without places");
        TempFolder folder;
        SpeichereInDatei(G, folder / "g.txt", Ortsblock(G, *A));
        const std::string bytes = ReadFile(folder / "g.txt");
        // rfind with position 0 finds the text only at the very start, so this asks whether the
        // file begins with the graph, the separator and the word. Places, if there are any, come
        // after the word.
        EXPECT_EQ(bytes.rfind(graph + Trenner + "\r\ngerichtet\r\n", 0), 0u);

        const TGraphdatei gelesen = LadeGraphdatei(folder / "g.txt");
        EXPECT_EQ(gelesen.Graph, G);
        ASSERT_EQ(gelesen.Orte.has_value(), A == &mit);
        if (gelesen.Orte) {
            EXPECT_EQ(gelesen.Orte->Ort(2, 4), (TPunkt{250, 750}));
            for (int i : {1, 3}) {
                const TPunkt kreis = Kreisort(i, 4);
                EXPECT_EQ(gelesen.Orte->Ort(i, 4), (TPunkt{std::round(kreis.X), std::round(kreis.Y)})) << i;
            }
        }

        // The plain reader and an older Graphen: the same lines as edges, no places.
        TGraph ungerichtet = G;
        ungerichtet.Gerichtet = false;
        EXPECT_EQ(FromFileBytes(bytes), ungerichtet);
        EXPECT_FALSE(AlterBlockPasst(bytes, 3));
    }
    // The old rule itself: the undirected graph's block fits it.
    TempFolder folder;
    // This shows that AlterBlockPasst can say yes at all; without it the refusals above would
    // prove nothing. Only the kind differs from G, so it is the word that made the earlier rule
    // refuse.
    TGraph U = G;
    U.Gerichtet = false;
    SpeichereInDatei(U, folder / "u.txt", Ortsblock(U, mit));
    EXPECT_TRUE(AlterBlockPasst(ReadFile(folder / "u.txt"), 3));

    // The graph alone saves and opens with its kind too; undirected as ever.
    G.SpeichereInDatei(folder / "allein.txt");
    EXPECT_EQ(ReadFile(folder / "allein.txt"), graph + Trenner + "\r\ngerichtet\r\n");
    TGraph wieder;
    wieder.LadeAusDatei(folder / "allein.txt");
    EXPECT_EQ(wieder, G);
    // An undirected graph gets no word and no second separator, so its file ends with the last
    // edge.
    U.SpeichereInDatei(folder / "u-allein.txt");
    EXPECT_EQ(ReadFile(folder / "u-allein.txt"), graph);
}

TEST(Ortsblock, ReadsTheKindWhereverThePlacesDoNotFit)
{
    const std::string graph = "2\r\nA\r\nB\r\n" + Trenner + "\r\n1\r\nAB,1\r\n";
    // The word counts only on the line directly behind the separator, in small letters and without
    // blanks before it. Once it is read, a fault in the places costs only the places: the graph
    // stays directed and orte is false.
    const struct {
        const char* name;
        std::string nachGraph;
        bool gerichtet;
        bool orte;
    } faelle[] = {
        {"the kind alone", Trenner + "\r\ngerichtet\r\n", true, false},
        {"no last line end, blanks after the word", Trenner + "\r\ngerichtet \t", true, false},
        {"the kind and places", Trenner + "\r\ngerichtet\r\n100 200\r\n300 400\r\n\r\n", true, true},
        {"the kind and one place short", Trenner + "\r\ngerichtet\r\n100 200\r\n", true, false},
        {"the kind and text after the places", Trenner + "\r\ngerichtet\r\n1 2\r\n3 4\r\nx\r\n", true, false},
        {"the word twice", Trenner + "\r\ngerichtet\r\ngerichtet\r\n1 2\r\n3 4\r\n", true, false},
        {"another case", Trenner + "\r\nGerichtet\r\n", false, false},
        {"blanks before the word", Trenner + "\r\n gerichtet\r\n", false, false},
        {"the word without the separator", "gerichtet\r\n", false, false},
        {"the word after the places", Trenner + "\r\n1 2\r\n3 4\r\ngerichtet\r\n", false, false},
        {"a long line", Trenner + "\r\ngerichtet" + std::string(100, ' ') + "\r\n", false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempFolder folder;
        WriteFile(folder / "g.txt", graph + f.nachGraph);
        const TGraphdatei gelesen = LadeGraphdatei(folder / "g.txt");
        EXPECT_EQ(gelesen.Graph.Gerichtet, f.gerichtet);
        EXPECT_EQ(gelesen.Orte.has_value(), f.orte);
        EXPECT_EQ(KantenZeilen(gelesen.Graph), Zeilen{"AB,1"});
    }
    // Without nodes, too, the kind is read.
    TempFolder folder;
    // X and Y are named by the edge but not listed as nodes. The word still sits behind the edges
    // and is found, while there are no places to read.
    WriteFile(folder / "leer.txt", "0\r\n" + Trenner + "\r\n1\r\nXY,4\r\n" + Trenner + "\r\ngerichtet\r\n");
    const TGraphdatei leer = LadeGraphdatei(folder / "leer.txt");
    EXPECT_TRUE(leer.Graph.Gerichtet);
    EXPECT_FALSE(leer.Orte);
}

} // namespace
