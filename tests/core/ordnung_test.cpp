// The order of arcs against plain references: a topological order is
// checked arc by arc, a cycle named must be made of arcs and exist by the
// transitive closure, and the strong components are the classes of mutual
// reachability in that closure.

#include "TestGraphs.h"

#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Formular.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/datei/Graphdatei.h"
#include "graph/verfahren/Ordnungstexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Zufall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

TGraph Pfeile(std::string_view names, const Zeilen& edgeLines)
{
    TGraph G = MakeGraph(names, edgeLines);
    G.Gerichtet = true;
    return G;
}

// Random arcs, a third of them against a seeded order so that many graphs
// have cycles, the rest along it.
TGraph ZufallsPfeile(std::uint64_t seed)
{
    rtl::TZufall z(seed);
    const auto n = static_cast<int>(z.Zahl(1, MaxKnoten));
    std::string namen;
    for (int i = 0; i < n; ++i)
        namen += static_cast<char>('A' + i);
    Zeilen kanten;
    const bool kreise = seed % 3 == 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && z.Treffer(1, 4) && (kreise || i < j))
                kanten.push_back(std::string{namen[static_cast<std::size_t>(i)], namen[static_cast<std::size_t>(j)]} +
                                 ",1");
    if (seed % 7 == 0 && n > 0)
        kanten.push_back(std::string{namen.back(), namen.back()} + ",1");
    return Pfeile(namen, kanten);
}

bool HatKreis(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const auto r = Erreichbar(G);
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
        for (std::int32_t j = 1; j <= GenutzteKnoten(G); ++j)
            if (IstMatrixkante(M[i][j]) && r[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)])
                return true;
    return false;
}

TEST(TopologischeSortierung, OrdersEveryArcForwardOrNamesARealCycle)
{
    int mitKreis = 0;
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        SCOPED_TRACE(seed);
        const TGraph G = ZufallsPfeile(seed);
        const std::int32_t n = GenutzteKnoten(G);
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const TErgebnis E = FuehreAus(TBefehl::TopologischeSortierung, G);
        ASSERT_TRUE(E.MitPlaetzen);
        if (!HatKreis(G)) {
            std::set<std::int32_t> plaetze;
            for (std::int32_t i = 1; i <= n; ++i)
                plaetze.insert(E.Platz[i]);
            ASSERT_EQ(static_cast<std::int32_t>(plaetze.size()), n);
            ASSERT_EQ(*plaetze.begin(), 1);
            ASSERT_EQ(*plaetze.rbegin(), n);
            for (std::int32_t i = 1; i <= n; ++i)
                for (std::int32_t j = 1; j <= n; ++j)
                    if (IstMatrixkante(M[i][j])) {
                        ASSERT_LT(E.Platz[i], E.Platz[j]) << G.Knoten[i] << G.Knoten[j];
                    }
            ASSERT_EQ(E.Liste.Anzahl, 0);
            continue;
        }
        ++mitKreis;
        ASSERT_EQ(E.Text, KeineSortierung);
        // A closed walk of arcs among nodes that have no place.
        ASSERT_GE(E.Liste.Anzahl, 1);
        for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k) {
            const TErgebniskante& e = E.Kanten[k];
            ASSERT_TRUE(IstMatrixkante(M[e.Von][e.Nach])) << k;
            ASSERT_EQ(E.Platz[e.Von], 0);
            ASSERT_EQ(G.Kanten[e.Kante].Von, G.Knoten[e.Von]);
            ASSERT_EQ(G.Kanten[e.Kante].Nach, G.Knoten[e.Nach]);
            ASSERT_EQ(e.Nach, E.Kanten[k % E.Liste.Anzahl + 1].Von);
        }
        EXPECT_NE(E.Fakten.find("Kreis: "), std::string::npos);
        // The nodes placed before the queue ran empty keep every arc forward.
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j)
                if (IstMatrixkante(M[i][j]) && E.Platz[j] != 0) {
                    ASSERT_TRUE(E.Platz[i] != 0 && E.Platz[i] < E.Platz[j]);
                }
    }
    EXPECT_GT(mitKreis, 50);
}

// The queue as the handbook says: sources ascending by the node list, and
// nodes freed by one node's arcs at once ascending too; the first cycle of
// the depth-first search among the nodes left.
TEST(TopologischeSortierung, TakesTiesByTheNodeListAndNamesTheFirstCycle)
{
    struct TFall {
        const char* Knoten;
        Zeilen Kanten;
        const char* Text;
        const char* Fakt;
    };
    const TFall faelle[] = {
        {"CBA", {"CA,1", "CB,1"}, "C, B, A", "Ohne Pfeil hinein, am Anfang in der Queue: C."},
        {"ABCD", {"DA,1", "CA,1"}, "B, C, D, A", "Ohne Pfeil hinein, am Anfang in der Queue: B, C, D."},
        {"ABCD", {"AB,1", "BC,1", "CD,1"}, "A, B, C, D", "Es ist die einzige topologische Sortierung"},
        {"ABCD", {"AB,1", "BC,1", "CD,1", "DB,1"}, "Es gibt keine topologische Sortierung",
         "Kreis: B → C → D → B.\nGeordnet, bevor die Queue leer war: A."},
        {"ABC", {"BB,1", "AC,1"}, "Es gibt keine topologische Sortierung", "Kreis: B → B."},
        // Node A is left, though on no cycle: the search starts anew.
        {"ABC", {"BA,1", "BC,1", "CB,1"}, "Es gibt keine topologische Sortierung", "Kreis: B → C → B."},
        {"AB", {"AB,0", "BA,1"}, "B, A", "Jeder Pfeil zeigt"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Knoten + std::string(" ") + f.Text);
        const TErgebnis E = FuehreAus(TBefehl::TopologischeSortierung, Pfeile(f.Knoten, f.Kanten));
        EXPECT_EQ(rtl::AnsiToUtf8(E.Text), f.Text);
        EXPECT_NE(E.Fakten.find(f.Fakt), std::string::npos) << E.Fakten;
    }
    const TErgebnis U = FuehreAus(TBefehl::TopologischeSortierung, MakeGraph("AB", {"AB,1"}));
    EXPECT_EQ(rtl::AnsiToUtf8(U.Text), NurFuerGerichtete("Topologische Sortierung"));
    EXPECT_FALSE(U.MitPlaetzen);
}

TEST(TopologischeSortierung, SortsTheExampleForGettingDressed)
{
    const TGraph G = LadeGraphdatei(std::filesystem::path(GRAPHEN_SOURCE_DIR) / "beispiele" / "anziehen.txt").Graph;
    ASSERT_TRUE(G.Gerichtet);
    EXPECT_EQ(FuehreAus(TBefehl::TopologischeSortierung, G).Text, "U, S, E, H, P, C, G, M, J");
    const TErgebnis S = FuehreAus(TBefehl::StarkeZusammenhangskomponenten,
                                  LadeGraphdatei(std::filesystem::path(GRAPHEN_SOURCE_DIR) / "beispiele" /
                                                 "zwei-starke-komponenten.txt")
                                      .Graph);
    EXPECT_EQ(rtl::AnsiToUtf8(S.Text), "2 starke Zusammenhangskomponenten: {A, B, C} {D, E, F}");
}

// The picture: each node its place; at a cycle its arcs marked, the
// nodes placed before it with their places and the others without.
TEST(TopologischeSortierung, ThePictureShowsThePlacesAndTheCycle)
{
    const TGraph G = Pfeile("ABCDE", {"AB,1", "BC,1", "CD,1", "DB,1", "AE,1"});
    const TErgebnis E = FuehreAus(TBefehl::TopologischeSortierung, G);
    const THervorhebung H = HervorhebungAus(E, G);
    EXPECT_EQ(H.Knoten[1].Wert, "1");
    EXPECT_EQ(H.Knoten[5].Wert, "2");
    for (const std::int32_t i : {2, 3, 4})
        EXPECT_EQ(H.Knoten[i].Wert, "") << i;
    std::set<std::int32_t> markiert;
    for (const TKantenmarke& k : H.Kanten)
        markiert.insert(k.Kante);
    EXPECT_EQ(markiert, (std::set<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(H.Knotenwerte, Platzwort);

    const TGraph D = Pfeile("ABC", {"CA,1", "AB,1"});
    const THervorhebung O = HervorhebungAus(FuehreAus(TBefehl::TopologischeSortierung, D), D);
    EXPECT_EQ(O.Knoten[3].Wert, "1");
    EXPECT_EQ(O.Knoten[1].Wert, "2");
    EXPECT_EQ(O.Knoten[2].Wert, "3");
    EXPECT_TRUE(O.Kanten.empty());
}

TEST(StarkeZusammenhangskomponenten, AreTheClassesOfMutualReachability)
{
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        SCOPED_TRACE(seed);
        TGraph G = seed % 2 == 0 ? ZufallsPfeile(seed) : ErzeugterGraph(static_cast<int>(seed), true);
        G.Gerichtet = true;
        rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
        const std::int32_t teile = GegenseitigErreichbar(G, teil);
        const TErgebnis E = FuehreAus(TBefehl::StarkeZusammenhangskomponenten, G);
        ASSERT_EQ(E.Baeume, teile);
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            ASSERT_EQ(E.Baum[i], teil[i]) << i;
            ASSERT_EQ(E.Farbe[i], teil[i]) << i;
        }
        // The facts of every directed graph count each arc, whatever its
        // weight; on arcs of weight 1 and names once they agree.
        if (seed % 2 == 0) {
            ASSERT_EQ(E.Fakten.find("Der Graph ist stark zusammenhängend") != std::string::npos,
                      teile == 1 && GenutzteKnoten(G) >= 1);
        }
    }
}

// The last step is the result: the order or the cycle, the components.
TEST(Ordnung, StepRunsEndInTheResultOnDirectedGraphs)
{
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        const TGraph G = ZufallsPfeile(seed);
        {
            const TErgebnis E = FuehreAus(TBefehl::TopologischeSortierung, G);
            const TAblauf A(TBefehl::TopologischeSortierung, G);
            const TSchritt& S = A.LetzterSchritt();
            ASSERT_TRUE(GleichePaare(A.Liste(), E.Liste));
            ASSERT_EQ(S.Kanten.Anzahl, E.Liste.Anzahl);
            for (std::int32_t k = 1; k <= S.Kanten.Anzahl; ++k)
                ASSERT_EQ(S.Kanten.Eintrag[k], E.Kanten[k]);
            for (std::int32_t k = 1; k <= S.Ordnung.Reihenfolge.Anzahl; ++k)
                ASSERT_EQ(E.Platz[S.Ordnung.Reihenfolge.Eintrag[k]], k);
            ASSERT_EQ(S.Ordnung.Kreis, E.Text == KeineSortierung);
        }
        {
            const TErgebnis E = FuehreAus(TBefehl::StarkeZusammenhangskomponenten, G);
            const TAblauf A(TBefehl::StarkeZusammenhangskomponenten, G);
            const TSchritt& S = A.LetzterSchritt();
            ASSERT_EQ(S.Struktur.Teile, E.Baeume);
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
                ASSERT_EQ(S.Struktur.Teil[i], E.Baum[i]);
                ASSERT_EQ(S.Knoten[i], TKnotenphase::Fertig);
            }
            // A component's colour, once shown, stays.
            const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
            for (const TSchritt& T : alle)
                for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                    ASSERT_TRUE(T.Struktur.Teil[i] == 0 || T.Struktur.Teil[i] == E.Baum[i]);
        }
    }
}

// The tasks are directed graphs with one answer: acyclic for the sorting,
// with a component of several nodes beside others; the forms' keys are the
// results'.
TEST(Ordnung, TasksAreDirectedAndTheirKeysAreTheResults)
{
    for (const TStufe stufe : Stufen)
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(seed);
            const TAufgabe T = Aufgabe({TBefehl::TopologischeSortierung, stufe, seed, 1, false});
            ASSERT_TRUE(T.Graph.Gerichtet);
            ASSERT_TRUE(T.Listen.Gerichtet);
            ASSERT_FALSE(HatKreis(T.Graph));
            const TErgebnis E = FuehreAus(TBefehl::TopologischeSortierung, T.Graph);
            std::string schluessel;
            for (const TFormteil& teil : Formular(T).Teile)
                if (teil.Art == TFormteilart::Kaestchen)
                    for (const TFormzelle& z : teil.Zeilen.front())
                        schluessel += (schluessel.empty() ? "" : ", ") + z.Text;
            EXPECT_EQ(schluessel, rtl::AnsiToUtf8(E.Text));

            const TAufgabe K = Aufgabe({TBefehl::StarkeZusammenhangskomponenten, stufe, seed, 1, false});
            ASSERT_TRUE(K.Graph.Gerichtet);
            rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
            const std::int32_t teile = GegenseitigErreichbar(K.Graph, teil);
            EXPECT_GE(teile, 2);
            EXPECT_LT(teile, GenutzteKnoten(K.Graph));
            EXPECT_GE(GenutzteKnoten(K.Graph), 5);
            EXPECT_LE(GenutzteKnoten(K.Graph), 8);
        }
}

} // namespace
