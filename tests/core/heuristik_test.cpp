// The round-trip heuristics against plain references and the exact optimum.

#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/HeldKarp.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every pair joined, both ways when directed, weights 1 to 20.
TGraph Vollstaendig(Zufall& z, bool gerichtet)
{
    const int n = 3 + z.Bis(6);
    TGraph G = MakeGraph(std::string_view("ABCDEFGH", static_cast<std::size_t>(n)), {});
    G.Gerichtet = gerichtet;
    for (int i = 0; i < n; ++i)
        for (int j = gerichtet ? 0 : i + 1; j < n; ++j)
            if (i != j)
                G.Kanten[++G.KantenAnzahl] = TKante{static_cast<char>('A' + i), static_cast<char>('A' + j), 1 + z.Bis(20)};
    return G;
}

TGraph Gerichtet(TGraph G)
{
    G.Gerichtet = true;
    return G;
}

// The first line of the facts, and the rest.
std::string ErsteZeile(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

// What the box and the facts say, on graphs where the rule is off, where it
// finds the optimum, and where it gets stuck with and without a round trip.
TEST(NaechsterNachbar, SaysHowFarTheTourIsFromTheShortest)
{
    struct TFall {
        const char* Name;
        TGraph G;
        const char* Text;
        const char* Fakten;
    };
    const TFall faelle[] = {
        // A-B-C-D costs a heavy edge back; A-B-D-C-A is 8.
        {"daneben", MakeGraph("ABCD", {"AB,1", "BC,2", "CD,1", "DA,10", "AC,3", "BD,3"}), "AB-BC-CD-DA-",
         "Länge der Rundreise: 14.\nDie kürzeste Rundreise ist 8 lang; der nächste Nachbar liegt 6 darüber (75 %)."},
        {"getroffen", MakeGraph("ABC", {"AB,1", "BC,2", "CA,3"}), "AB-BC-CA-",
         "Länge der Rundreise: 6.\nDie kürzeste Rundreise ist 6 lang; der nächste Nachbar findet hier eine kürzeste."},
        // The chord to C leads to B, which has no way on to D.
        {"Sackgasse", MakeGraph("ABCD", {"AB,5", "BC,1", "CD,5", "DA,5", "AC,1"}),
         "Der nächste Nachbar bleibt bei B stecken: B hat keinen unbesuchten Nachbarn.",
         "Die kürzeste Rundreise ist 16 lang; es gibt sie, nur findet der nächste Nachbar sie nicht."},
        {"kein Weg zurück", MakeGraph("ABC", {"AB,1", "BC,1"}),
         "Der nächste Nachbar bleibt bei C stecken: alle Knoten sind besucht, aber C ist nicht mit A verbunden.",
         "Es gibt auch keine Rundreise durch alle Knoten.\nEine Rundreise braucht an jedem Knoten zwei Nachbarn; "
         "weniger haben: A (1), C (1)."},
        {"Pfeile", Gerichtet(MakeGraph("ABC", {"AB,1", "BC,1", "AC,1"})),
         "Der nächste Nachbar bleibt bei C stecken: alle Knoten sind besucht, aber von C führt kein Pfeil zurück zu A.",
         "Es gibt auch keine Rundreise durch alle Knoten."},
        // Along the arcs the walk goes A-C-B-A; the edges would allow A-B first.
        {"Pfeile herum", Gerichtet(MakeGraph("ABC", {"AC,2", "CB,2", "BA,2", "AB,9"})), "AC-CB-BA-",
         "Länge der Rundreise: 6.\nDie kürzeste Rundreise ist 6 lang; der nächste Nachbar findet hier eine kürzeste."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, f.G);
        EXPECT_EQ(rtl::AnsiToUtf8(E.Text), f.Text);
        // A directed graph's facts go on with the arcs' own.
        EXPECT_EQ(f.G.Gerichtet ? E.Fakten.substr(0, std::string(f.Fakten).size()) : E.Fakten, f.Fakten);
    }
}

// The facts' first line when there is no round trip says why, as TSP does.
TEST(NaechsterNachbar, WithoutARoundTripSaysWhyAsTheExactSearchDoes)
{
    const TGraph G = MakeGraph("ABCD", {"AB,1", "BC,1", "AD,5"});
    const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, G);
    EXPECT_EQ(ErsteZeile(E.Fakten), "Es gibt auch keine Rundreise durch alle Knoten.");
    EXPECT_NE(E.Fakten.find(FuehreAus(TBefehl::TSP, G).Fakten), std::string::npos) << E.Fakten;
}

// On generated graphs, edges and arcs: the tour is the plain rule's, visits
// every node once over matrix edges, is as long as its edges, and is never
// shorter than the optimum; where the rule gets stuck there is no tour.
TEST(NaechsterNachbar, AgreesWithAPlainRuleAndNeverBeatsTheOptimum)
{
    int geschlossen = 0, steckt = 0, daneben = 0;
    for (int nummer = 0; nummer < 600; ++nummer) {
        SCOPED_TRACE(nummer);
        // The program's odd weights and names, plain weights from 1 to 9, or
        // complete graphs, where the rule always closes.
        Zufall z(static_cast<std::uint64_t>(nummer));
        TGraph G = nummer % 3 == 0   ? ErzeugterGraph(nummer, nummer % 2 == 0)
                   : nummer % 3 == 1 ? RandomGraph(z, [](Zufall& w) { return 1 + w.Bis(9); })
                                     : Vollstaendig(z, nummer % 2 == 1);
        G.Gerichtet = nummer % 2 == 1;
        const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, G);
        const TPlainNachbar P = PlainNaechsterNachbar(G);
        ASSERT_EQ(E.ListeGezeigt, P.Geschlossen);
        if (!P.Geschlossen) {
            steckt += P.Steckt != 0;
            EXPECT_FALSE(E.Laenge.has_value());
            continue;
        }
        ++geschlossen;
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const std::int32_t n = G.KnotenAnzahl;
        ASSERT_EQ(E.Liste.Anzahl, n);
        std::set<std::int32_t> besucht;
        std::int64_t summe = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            const TErgebniskante& k = E.Kanten[i];
            EXPECT_EQ(k.Von, P.Weg[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(k.Nach, P.Weg[static_cast<std::size_t>(i % n)]);
            ASSERT_TRUE(IstMatrixkante(M[k.Von][k.Nach]));
            summe += M[k.Von][k.Nach];
            besucht.insert(k.Von);
        }
        EXPECT_EQ(static_cast<std::int32_t>(besucht.size()), n);
        EXPECT_EQ(E.Laenge, summe);
        EXPECT_EQ(E.Laenge, P.Laenge);
        const THeldKarp R = HeldKarpTSP(G);
        ASSERT_TRUE(R.Gefunden);
        EXPECT_GE(*E.Laenge, R.Laenge);
        daneben += *E.Laenge > R.Laenge;
    }
    // The generated graphs reach every branch.
    EXPECT_GT(geschlossen, 20);
    EXPECT_GT(steckt, 20);
    EXPECT_GT(daneben, 50);
}

// Each step adds the node the plain rule takes next; the run ends in the tour.
TEST(NaechsterNachbar, StepsTakeOneNodeEachInTheRulesOrder)
{
    const TGraph G = MakeGraph("ABCD", {"AB,1", "BC,2", "CD,1", "DA,10", "AC,3", "BD,3"});
    const TAblauf A(TBefehl::NaechsterNachbar, G);
    // Start, three nodes, the way back, the end.
    ASSERT_EQ(A.Anzahl(), 6);
    const std::int32_t weg[] = {1, 2, 3, 4};
    for (TSchrittnummer s = 0; s <= 3; ++s) {
        const TSchritt S = A.Schritt(s);
        EXPECT_EQ(S.Aktuell, weg[s]);
        EXPECT_EQ(S.Rundreise.Weg.Anzahl, s + 1);
    }
    EXPECT_EQ(A.Schritt(4).Rundreise.Laenge, 14);
    EXPECT_EQ(A.LetzterSchritt().Rundreise.BesteLaenge, 14);
    const TArbeitsstand stand = Arbeitsstand(G, A.Schritt(1));
    ASSERT_EQ(stand.Tafeln.size(), 2u);
    // From B the unvisited C (2) and D (3).
    ASSERT_EQ(stand.Tafeln[1].Zeilen.size(), 2u);
    EXPECT_EQ(stand.Tafeln[1].Zeilen[0][0].Text, "C");
    EXPECT_EQ(stand.Tafeln[1].Zeilen[1][1].Text, "3");
}

// Farthest insertion: the start with the node farthest there and back, the
// farthest node next, the cheapest place; where no place has both edges it
// says so.
TEST(Einfuegen, InsertsTheFarthestNodeWhereTheTourGrowsLeast)
{
    struct TFall {
        const char* Name;
        TGraph G;
        const char* Text;
        const char* Fakten;
    };
    const TFall faelle[] = {
        // A-C first (5 there, 5 back), then B and D into the cheapest places.
        {"Quadrat", MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1", "DA,1", "AC,5"}), "AB-BC-CD-DA-",
         "Länge der Rundreise: 4.\nDie kürzeste Rundreise ist 4 lang; das Einfügen findet hier eine kürzeste."},
        {"kein Platz", MakeGraph("ABCD", {"AB,1", "AC,1", "BC,1", "CD,1"}),
         "Das Einfügen bleibt bei D stecken: an keiner Stelle der Rundreise führen Kanten zu D und weiter.",
         "Es gibt auch keine Rundreise durch alle Knoten."},
        {"kein Partner", Gerichtet(MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"})),
         "Das Einfügen bleibt bei A stecken: kein Nachbar ist mit A in beiden Richtungen durch Pfeile verbunden.",
         "Die kürzeste Rundreise ist 3 lang; es gibt sie, nur findet das Einfügen sie nicht."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TErgebnis E = FuehreAus(TBefehl::EinfuegenEntferntester, f.G);
        EXPECT_EQ(rtl::AnsiToUtf8(E.Text), f.Text);
        EXPECT_EQ(E.Fakten.substr(0, std::string(f.Fakten).size()), f.Fakten);
    }
}

// On generated graphs the tour is the plain rule's and never shorter than
// the optimum.
TEST(Einfuegen, AgreesWithAPlainRuleAndNeverBeatsTheOptimum)
{
    int geschlossen = 0, daneben = 0;
    for (int nummer = 0; nummer < 600; ++nummer) {
        SCOPED_TRACE(nummer);
        Zufall z(static_cast<std::uint64_t>(nummer));
        TGraph G = nummer % 3 == 0   ? ErzeugterGraph(nummer, nummer % 2 == 0)
                   : nummer % 3 == 1 ? RandomGraph(z, [](Zufall& w) { return 1 + w.Bis(9); })
                                     : Vollstaendig(z, nummer % 2 == 1);
        G.Gerichtet = nummer % 2 == 1;
        const TErgebnis E = FuehreAus(TBefehl::EinfuegenEntferntester, G);
        const TPlainEinfuegen P = PlainEinfuegen(G);
        ASSERT_EQ(E.ListeGezeigt, P.Geschlossen);
        if (!P.Geschlossen)
            continue;
        ++geschlossen;
        ASSERT_EQ(E.Liste.Anzahl, static_cast<std::int32_t>(P.Tour.size()));
        for (std::int32_t i = 1; i <= E.Liste.Anzahl; ++i)
            EXPECT_EQ(E.Kanten[i].Von, P.Tour[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(E.Laenge, P.Laenge);
        EXPECT_GE(*E.Laenge, HeldKarpTSP(G).Laenge);
        daneben += *E.Laenge > HeldKarpTSP(G).Laenge;
    }
    EXPECT_GT(geschlossen, 150);
    EXPECT_GT(daneben, 20);
}
