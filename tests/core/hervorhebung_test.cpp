#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A line of the picture by its edge number and its drawn ends.
struct TLinie {
    std::int32_t Kante, Von, Nach;
    std::vector<std::int32_t> Nummern;

    friend bool operator==(const TLinie&, const TLinie&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TLinie& l)
    {
        out << "edge " << l.Kante << " " << l.Von << "-" << l.Nach << " #";
        for (std::int32_t n : l.Nummern)
            out << " " << n;
        return out;
    }
};

std::vector<TLinie> Markiert(const TZeichnung& Z)
{
    std::vector<TLinie> linien;
    for (const TBildkante& linie : Z.Kanten) {
        if (!linie.Markiert)
            continue;
        std::vector<std::int32_t> nummern;
        for (const TNummernschild& n : linie.Nummern)
            nummern.push_back(n.Nummer);
        linien.push_back({linie.Kante, linie.Von, linie.Nach, nummern});
    }
    return linien;
}

TZeichnung Bild(const TGraph& G, const TErgebnis& E)
{
    return ZeichnungAus(G, {}, HervorhebungAus(E, G));
}

// Parallel edges between A and B: the matrix holds the last listed one,
// AB,2 (edge 3); the Euler construction walks single edges.
const Zeilen Parallel = {"AB,5", "BC,1", "AB,2", "CA,3"};

TEST(HervorhebungAus, MarksTheEdgeEachCommandUsedInItsOrder)
{
    const TGraph G = MakeGraph("ABC", Parallel);
    const struct {
        const char* name;
        TBefehl befehl;
        std::int32_t start;
        std::vector<TLinie> linien;
        std::string unterschrift;
    } faelle[] = {
        {"TSP", TBefehl::TSP, 1, {{2, 2, 3, {2}}, {3, 1, 2, {1}}, {4, 1, 3, {3}}}, "Kürzeste Rundreise ab „A“, Gesamtlänge 6"},
        {"Hamilton", TBefehl::Hamilton, 1, {{2, 2, 3, {2}}, {3, 1, 2, {3}}, {4, 1, 3, {1}}}, "Hamiltonkreis ab „A“, Gesamtlänge 6"},
        {"Tiefensuche", TBefehl::Tiefensuche, 1, {{2, 2, 3, {2}}, {3, 1, 2, {1}}}, "Tiefensuche ab „A“: 2 Kanten in nummerierter Reihenfolge"},
        {"Tiefensuche mit Stack", TBefehl::TiefensucheMitStack, 1, {{2, 2, 3, {2}}, {3, 1, 2, {1}}},
         "Tiefensuche mit Stack ab „A“: 2 Kanten in nummerierter Reihenfolge"},
        {"Breitensuche", TBefehl::BreitensucheMitQueue, 1, {{3, 1, 2, {1}}, {4, 1, 3, {2}}},
         "Breitensuche mit Queue ab „A“: 2 Kanten in nummerierter Reihenfolge"},
        // A tree: no order, distances instead.
        {"Dijkstra", TBefehl::Dijkstra, 2, {{2, 2, 3, {}}, {3, 1, 2, {}}},
         "Kürzeste Wege ab „B“, an jedem Knoten sein Abstand"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TZeichnung Z = Bild(G, FuehreAus(f.befehl, G, f.start));
        EXPECT_EQ(Markiert(Z), f.linien);
        EXPECT_EQ(Z.Unterschrift, f.unterschrift);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Z.Knoten[i].Marke.Start, i == f.start) << i;
    }

    // The Euler circuit walks both parallel edges, the last listed first.
    const TGraph zwei = MakeGraph("AB", {"AB,1", "AB,2"});
    const TZeichnung euler = Bild(zwei, FuehreAus(TBefehl::FindeEulerkreis, zwei));
    EXPECT_EQ(Markiert(euler), (std::vector<TLinie>{{1, 1, 2, {2}}, {2, 1, 2, {1}}}));
    EXPECT_EQ(euler.Unterschrift, "Eulerkreis ab „A“: 2 Kanten in nummerierter Reihenfolge");

    // The Euler path takes single edges too: B and C have odd degree, so it
    // runs from B through both parallel edges to C.
    const TGraph weg = MakeGraph("ABC", {"AB,1", "AB,2", "BC,3"});
    const TZeichnung eulerweg = Bild(weg, FuehreAus(TBefehl::FindeEulerweg, weg));
    EXPECT_EQ(Markiert(eulerweg).size(), 3u);
    EXPECT_TRUE(eulerweg.Knoten[2].Marke.Start);
    EXPECT_EQ(eulerweg.Unterschrift, "Eulerweg ab „B“: 3 Kanten in nummerierter Reihenfolge");
}

TEST(HervorhebungAus, ShowsDistancesDegreesAndSentences)
{
    const TGraph G = MakeGraph("ABCD", {"AB,2", "BC,3", "BB,1"});
    const TZeichnung dijkstra = Bild(G, FuehreAus(TBefehl::Dijkstra, G, 1));
    const char* abstaende[] = {"0", "2", "5", "∞"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(dijkstra.Knoten[i].Marke.Wert, abstaende[i - 1]);
    EXPECT_EQ(dijkstra.Unterschrift, "Kürzeste Wege ab „A“, an jedem Knoten sein Abstand (∞: nicht erreichbar)");

    const TZeichnung existenz = Bild(G, FuehreAus(TBefehl::ExistenzEulerkreis, G));
    const TKnotenzustand zustaende[] = {TKnotenzustand::Markiert, TKnotenzustand::Normal, TKnotenzustand::Markiert,
                                        TKnotenzustand::Normal};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(existenz.Knoten[i].Marke.Zustand, zustaende[i - 1]) << i;
    EXPECT_EQ(existenz.Knoten[2].Marke.Wert, "Grad 4");
    EXPECT_TRUE(Markiert(existenz).empty());
    EXPECT_EQ(existenz.Unterschrift, "Nein, es gibt keinen Eulerkreis! Ungerader Grad: „A“, „C“.");

    // A sentence in place of a result: nothing marked, the sentence below.
    for (TBefehl befehl : {TBefehl::TSP, TBefehl::Hamilton, TBefehl::FindeEulerkreis}) {
        const TErgebnis E = FuehreAus(befehl, G);
        const TZeichnung Z = Bild(G, E);
        EXPECT_TRUE(Markiert(Z).empty());
        EXPECT_EQ(Z.Unterschrift, E.Text);
        EXPECT_FALSE(Z.Knoten[1].Marke.Start);
    }
    // The adjacency list is no result to show.
    const TZeichnung liste = Bild(G, FuehreAus(TBefehl::Adjazenzliste, G));
    EXPECT_TRUE(liste.Unterschrift.empty());
    EXPECT_TRUE(Markiert(liste).empty());

    const TZeichnung fehler = ZeichnungAus(G, {}, FehlerHervorhebung("Kaputt."));
    EXPECT_EQ(fehler.Unterschrift, "Kaputt.");
    EXPECT_TRUE(Markiert(fehler).empty());
}

// Where a name stands twice, a walk goes by its first node; a name that no
// node line has is walked at its placeholder.
TEST(HervorhebungAus, FindsTheLineAtDuplicateNamesAndPlaceholders)
{
    const TGraph G = MakeGraph("ABA", {"AB,1", "BX,1", "XA,1"});
    const TZeichnung Z = Bild(G, FuehreAus(TBefehl::FindeEulerkreis, G));
    ASSERT_EQ(Z.KnotenAnzahl, 4);
    EXPECT_EQ(Z.Knoten[4].Name, 'X');
    EXPECT_EQ(Markiert(Z), (std::vector<TLinie>{{1, 1, 2, {3}}, {2, 2, 4, {2}}, {3, 1, 4, {1}}}));

    // A round trip of two nodes walks one edge twice.
    const TGraph paar = MakeGraph("AB", {"AB,4"});
    const TZeichnung hin = Bild(paar, FuehreAus(TBefehl::TSP, paar));
    EXPECT_EQ(Markiert(hin), (std::vector<TLinie>{{1, 1, 2, {1, 2}}}));
    EXPECT_NE(hin.Kanten[0].Nummern[0].Ort, hin.Kanten[0].Nummern[1].Ort);
}

// A route in the picture is a result: a command that ends with its sentence
// shows none, at the end of its run neither, and an Euler walk shown is one.
TEST(HervorhebungAus, ShowsARouteOnlyWhereTheResultIsOne)
{
    const auto pruefe = [](const TGraph& G, std::int32_t start) {
        for (TBefehl befehl : AlleBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            if (!Passend(befehl, G, 6))
                continue;
            const TErgebnis E = FuehreAus(befehl, G, start);
            const TZeichnung Z = Bild(G, E);
            if (!BildZeigtListe(E)) {
                ASSERT_TRUE(Markiert(Z).empty()) << E.Text;
            } else if (befehl == TBefehl::FindeEulerkreis) {
                ASSERT_TRUE(IstEulerkreis(G, E.Liste));
            } else if (befehl == TBefehl::FindeEulerweg) {
                ASSERT_TRUE(IstEulerweg(G, E.Liste));
            }
            if (!HatAblauf(befehl))
                continue;
            const TAblauf A(befehl, G, start);
            const TZeichnung ende = ZeichnungAus(G, {}, HervorhebungAus(A.Schritt(A.Letzter()), A));
            ASSERT_EQ(Markiert(ende), Markiert(Z));
        }
    };
    // The complete graph on ten nodes: every degree is odd, and the
    // construction turns its list until all 45 edges are in it.
    {
        SCOPED_TRACE("K10");
        const TGraph K10 = VollstaendigerGraph();
        ASSERT_EQ(FuehreAus(TBefehl::FindeEulerkreis, K10).Liste.Anzahl, 45);
        pruefe(K10, 1);
    }
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, nummer % 2 == 0);
        pruefe(G, StartFor(nummer, G));
    }
}

TEST(HervorhebungAus, CountsTreesAndTheEmptyGraph)
{
    const TGraph wald = MakeGraph("ABCDE", {"AC,1", "BD,2"});
    EXPECT_EQ(HervorhebungAus(FuehreAus(TBefehl::Tiefensuche, wald), wald).Unterschrift,
              "Tiefensuche ab „A“: 2 Kanten in nummerierter Reihenfolge, 3 Bäume");
    const TGraph leer;
    EXPECT_EQ(HervorhebungAus(FuehreAus(TBefehl::Tiefensuche, leer), leer).Unterschrift, "Tiefensuche: kein Knoten");
    const TGraph einer = MakeGraph("A", {});
    EXPECT_EQ(HervorhebungAus(FuehreAus(TBefehl::BreitensucheMitQueue, einer), einer).Unterschrift,
              "Breitensuche mit Queue ab „A“: keine Kante");
}

} // namespace
