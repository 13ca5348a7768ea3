#include "TestGraphs.h"

#include "graph/aufgaben/Eindeutigkeit.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Faerbung.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Neighbours as the matrix rule has them, read from the matrix alone.
struct TNachbarn {
    explicit TNachbarn(const TGraph& G) : n(GenutzteKnoten(G)) { G.Adjazenzmatrix(M); }
    bool operator()(int i, int j) const { return i != j && M[i][j] >= 1 && M[i][j] <= Unendlich - 1; }
    bool Schleife() const
    {
        for (int i = 1; i <= n; ++i)
            if (M[i][i] >= 1 && M[i][i] <= Unendlich - 1)
                return true;
        return false;
    }
    int n;
    TAdjazenzmatrix M;
};

template <class Farben>
bool Richtig(const TNachbarn& nb, const Farben& farbe, int farben)
{
    for (int i = 1; i <= nb.n; ++i) {
        if (farbe[i] < 1 || farbe[i] > farben)
            return false;
        for (int j = i + 1; j <= nb.n; ++j)
            if (nb(i, j) && farbe[i] == farbe[j])
                return false;
    }
    return true;
}

// The fewest colours by trying every assignment of k colours, k = 1, 2, ...
int WenigsteFarben(const TNachbarn& nb)
{
    if (nb.n == 0)
        return 0;
    for (int k = 1;; ++k) {
        std::vector<int> farbe(static_cast<std::size_t>(nb.n) + 1, 1);
        for (;;) {
            if (Richtig(nb, farbe, k))
                return k;
            int i = 1;
            while (i <= nb.n && ++farbe[static_cast<std::size_t>(i)] > k)
                farbe[static_cast<std::size_t>(i++)] = 1;
            if (i > nb.n)
                break;
        }
    }
}

// Up to eight nodes, duplicate names and every kind of weight: the exact
// number is the brute force's, with a proper colouring that reaches it and
// witnesses that hold; the greedy orders colour properly and never below it.
TEST(ChromatischeZahl, AgreesWithTryingEveryColouring)
{
    int gesehen[6] = {};
    for (int nummer = 0; nummer < 900; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        if (G.KnotenAnzahl > 8)
            continue;
        const TNachbarn nb(G);
        const TChromatisch C = ChromatischeZahl(G);
        if (nb.Schleife()) {
            EXPECT_NE(C.Schleife, 0);
            EXPECT_EQ(C.Zahl, 0);
            EXPECT_FALSE(FuehreAus(TBefehl::FaerbenGreedy, G).MitFarben);
            continue;
        }
        const int wenigste = WenigsteFarben(nb);
        ASSERT_EQ(C.Zahl, wenigste);
        ++gesehen[std::min(wenigste, 5)];
        EXPECT_TRUE(Richtig(nb, C.Farbe, C.Zahl));
        for (int a = 1; a <= C.Cliquengroesse; ++a)
            for (int b = a + 1; b <= C.Cliquengroesse; ++b)
                EXPECT_TRUE(nb(C.Clique[a], C.Clique[b]));
        if (C.Kreislaenge > 0) {
            EXPECT_EQ(C.Kreislaenge % 2, 1);
            for (int k = 1; k <= C.Kreislaenge; ++k)
                EXPECT_TRUE(nb(C.Kreis[k], C.Kreis[k % C.Kreislaenge + 1])) << k;
        }
        // An odd cycle exists exactly where two colours do not do.
        EXPECT_EQ(C.Kreislaenge > 0, wenigste >= 3);
        for (TBefehl befehl : {TBefehl::FaerbenGreedy, TBefehl::FaerbenWelshPowell}) {
            const TErgebnis E = FuehreAus(befehl, G);
            ASSERT_EQ(E.MitFarben, G.KnotenAnzahl > 0);
            if (!E.MitFarben)
                continue;
            EXPECT_TRUE(Richtig(nb, E.Farbe, E.Farben));
            EXPECT_GE(E.Farben, wenigste);
        }
    }
    // The graphs reach past the easy cases.
    EXPECT_GT(gesehen[3], 0);
    EXPECT_GT(gesehen[4], 0);
}

// The crown graph on six nodes with the order that pairs each node with its
// partner: greedy needs three colours where two do, and the facts say so.
TEST(FaerbenGreedy, NeedsMoreThanNecessaryInABadOrder)
{
    const TGraph G = MakeGraph("ABCDEF", {"AD,1", "AF,1", "BC,1", "BE,1", "CF,1", "DE,1"});
    const TErgebnis E = FuehreAus(TBefehl::FaerbenGreedy, G);
    EXPECT_EQ(E.Text, "A1, B1, C2, D2, E3, F3, \nFarben: 3");
    EXPECT_EQ(ChromatischeZahl(G).Zahl, 2);
    EXPECT_NE(E.Fakten.find("braucht hier 1 mehr als nötig: es geht mit 2 Farben"), std::string::npos) << E.Fakten;
    // Welsh-Powell, all degrees 2, keeps the list's order here.
    EXPECT_EQ(FuehreAus(TBefehl::FaerbenWelshPowell, G).Farben, 3);
}

// The witnesses the facts give: a clique, an odd cycle, the search's count.
TEST(FaktenFaerbung, GiveWhyFewerColoursCannotDo)
{
    struct TFall {
        const char* Knoten;
        Zeilen Kanten;
        const char* Satz;
    };
    const TFall faelle[] = {
        {"ABC", {"AB,1", "BC,1", "CA,1"}, "A, B und C sind alle paarweise Nachbarn"},
        {"ABCDE", {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1"}, "hat 5 Knoten, eine ungerade Zahl"},
        // The wheel on a five-cycle: no clique of four, yet four colours.
        {"ABCDEF", {"AB,1", "BC,1", "CD,1", "DE,1", "EA,1", "FA,1", "FB,1", "FC,1", "FD,1", "FE,1"},
         "die Suche hat mit 3 Farben"},
        {"AB", {"AB,1"}, "A und B sind Nachbarn"},
        {"AB", {}, "Ohne Kante genügt eine Farbe."},
    };
    for (const TFall& f : faelle) {
        const TErgebnis E = FuehreAus(TBefehl::FaerbenGreedy, MakeGraph(f.Knoten, f.Kanten));
        EXPECT_NE(E.Fakten.find(f.Satz), std::string::npos) << f.Knoten << "\n" << E.Fakten;
    }
}

// A Welsh-Powell task stands only where no order of equal degrees changes a
// colour: the leaves of a star may come in any order, the middle of a path
// may not.
TEST(EinwandWelshPowell, OnlyWhereATieOfDegreesChangesAColour)
{
    EXPECT_EQ(Einwand(TBefehl::FaerbenWelshPowell, MakeGraph("ABCD", {"AB,1", "AC,1", "AD,1"}), 1), "");
    EXPECT_NE(Einwand(TBefehl::FaerbenWelshPowell, MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1"}), 1), "");
    // The greedy order is the list's: one answer whatever the degrees.
    EXPECT_EQ(Einwand(TBefehl::FaerbenGreedy, MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1"}), 1), "");
    EXPECT_NE(Einwand(TBefehl::ChromatischeZahl, MakeGraph("AB", {"AB,1", "BB,1"}), 1), "");
}

TEST(FaerbenGreedy, NamesTheNodeWithALoop)
{
    const TErgebnis E = FuehreAus(TBefehl::FaerbenWelshPowell, MakeGraph("ABC", {"AB,1", "CC,4"}));
    EXPECT_FALSE(E.MitFarben);
    EXPECT_NE(E.Text.find("hat eine Schlinge"), std::string::npos);
    EXPECT_NE(E.Text.find("C"), std::string::npos);
    // A loop of weight 0 is no edge by the matrix rule.
    EXPECT_TRUE(FuehreAus(TBefehl::FaerbenGreedy, MakeGraph("ABC", {"AB,1", "CC,0"})).MitFarben);
}

} // namespace
