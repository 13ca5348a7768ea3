#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/ueben/Uebung.h"
#include "rtl/Convert.h"
#include "graph/verfahren/Ergebnistexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::string Hamilton(const TGraph& G)
{
    TKantenliste liste;
    G.Hamiltonkreis(liste);
    return PaarText(liste, "-");
}

std::string Rundreise(const TGraph& G)
{
    TKantenliste liste;
    G.TSP(liste);
    return PaarText(liste, "-");
}

// An empty text stands for "no circuit": both searches then hand back an
// empty list.
TEST(Rundreise, FindsTheCircuitsOfTheTypicalGraphs)
{
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string hamilton;
        std::string tsp;
    } faelle[] = {
        // Four circuits of weight 37: the last for Hamilton, the first for TSP.
        {"default graph", "ABCDEF", DefaultEdgeLines,
         "AD-DF-FE-EC-CB-BA-", "AB-BC-CE-EF-FD-DA-"},
        {"single node", "A", {}, "", ""},
        {"single node with a loop", "A", {"AA,5"}, "AA-", "AA-"},
        {"two nodes, there and back", "AB", {"AB,3"}, "AB-BA-", "AB-BA-"},
        {"triangle", "ABC", {"AB,1", "BC,1", "CA,1"}, "AC-CB-BA-", "AB-BC-CA-"},
        {"square with diagonals", "ABCD", {"AB,1", "BC,1", "CD,1", "DA,1", "AC,5", "BD,5"}, "AD-DC-CB-BA-",
         "AB-BC-CD-DA-"},
        {"weight 0 is no edge", "ABC", {"AB,0", "BC,1", "CA,1"}, "", ""},
        {"path only", "ABC", {"AB,1"}, "", ""},
        {"nothing at all", "", {}, "", ""},
        // The unused first position is named by a space, and so is this loop.
        {"no node but a loop on the space name", "", {"  ,5"}, "", ""},
        {"first node without edges", "ABC", {"BC,1"}, "", ""},
        {"a node off the circuit", "ABCD", {"AB,1", "BC,1", "CA,1", "AD,1"}, "", ""},
        // The cheaper of two parallel edges is overwritten by the later one.
        {"parallel edges, the last counts", "ABC", {"AB,1", "BC,1", "CA,1", "AB,0"}, "", ""},
        {"names differ by case", "Aa", {"Aa,2"}, "Aa-aA-", "Aa-aA-"},
        // The cheapest tour is not the first in search order.
        {"shortest comes later", "ABCD", {"AB,9", "BC,1", "CD,9", "DA,1", "AC,1", "BD,1"}, "AD-DC-CB-BA-",
         "AC-CB-BD-DA-"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph G = MakeGraph(f.knoten, f.kanten);
        EXPECT_EQ(Hamilton(G), f.hamilton);
        EXPECT_EQ(Rundreise(G), f.tsp);
    }
}

TEST(Rundreise, CountsExactlyTheWeightsFromOneToJustBelowUnendlich)
{
    const struct {
        const char* gewicht;
        bool kante;
    } faelle[] = {
        {"1", true},           {"1073741822", true},   {"$3FFFFFFE", true},    {"1073741823", false},
        {"1073741824", false}, {"2147483647", false},  {"0", false},           {"-1", false},
        {"-1073741822", false}, {"-2147483648", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gewicht);
        // The weight on a loop and on one side of a triangle.
        const TGraph schleife = MakeGraph("A", {std::string("AA,") + f.gewicht});
        const TGraph dreieck = MakeGraph("ABC", {std::string("AB,") + f.gewicht, "BC,1", "CA,1"});
        EXPECT_EQ(Hamilton(schleife), f.kante ? "AA-" : "");
        EXPECT_EQ(Rundreise(schleife), f.kante ? "AA-" : "");
        EXPECT_EQ(Hamilton(dreieck), f.kante ? "AC-CB-BA-" : "");
        EXPECT_EQ(Rundreise(dreieck), f.kante ? "AB-BC-CA-" : "");
    }
}

// Totals of 2147483647 and more must still be compared by their true value.
TEST(TSP, ComparesTotalsBeyondThe32BitRange)
{
    const std::string gross = "1073741822";
    const struct {
        const char* name;
        const char* knoten;
        Zeilen kanten;
        std::string tsp;
    } faelle[] = {
        {"only round trip weighs 2147483647", "ABC", {"AB,1073741822", "BC,1073741822", "CA,3"}, "AB-BC-CA-"},
        {"every round trip weighs 3 times the limit", "ABC", {"AB," + gross, "BC," + gross, "CA," + gross},
         "AB-BC-CA-"},
        {"every round trip weighs 10 times the limit", "ABCDEFGHIJ",
         {"AB," + gross, "BC," + gross, "CD," + gross, "DE," + gross, "EF," + gross, "FG," + gross, "GH," + gross,
          "HI," + gross, "IJ," + gross, "JA," + gross},
         "AB-BC-CD-DE-EF-FG-GH-HI-IJ-JA-"},
        // The ring weighs 4294967288, which a 32-bit sum would see as -8.
        {"ring heavier than the tours over the diagonals", "ABCD",
         {"AB," + gross, "BC," + gross, "CD," + gross, "DA," + gross, "AC,1", "BD,1"}, "AB-BD-DC-CA-"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Rundreise(MakeGraph(f.knoten, f.kanten)), f.tsp);
    }
}

TEST(Rundreise, AGraphBeyondItsCapacityHasNoCircuit)
{
    for (std::int32_t anzahl : {-1, MaxKnoten + 1}) {
        SCOPED_TRACE(anzahl);
        TGraph G;
        G.KnotenAnzahl = anzahl;
        G.KantenAnzahl = 1;
        G.Kanten[1] = {' ', ' ', 1};
        EXPECT_EQ(Hamilton(G), "");
        EXPECT_EQ(Rundreise(G), "");
    }
}

TGraph ZufallsGraph(Zufall& z)
{
    // Few distinct small weights, so that ties are common, and the weights
    // at and beyond the edge limits.
    static constexpr std::int32_t gewichte[] = {
        1, 2, 3, 1, 2, 5, 1, 2, 3, 7, 1073741822, 1073741821, 1073741822, 0, -4, Unendlich,
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    TGraph G;
    G.KnotenAnzahl = 1 + z.Bis(8);
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    const int dichte = 50 + z.Bis(51); // percent of the pairs joined
    for (int i = 1; i <= G.KnotenAnzahl; ++i) {
        for (int j = i; j <= G.KnotenAnzahl && G.KantenAnzahl < MaxKanten; ++j) {
            if (z.Bis(100) >= (i == j ? 15 : dichte))
                continue;
            const std::int32_t w = gewichte[z.Bis(static_cast<int>(std::size(gewichte)))];
            G.Kanten[++G.KantenAnzahl] = z.Bis(2) ? TKante{G.Knoten[i], G.Knoten[j], w}
                                                   : TKante{G.Knoten[j], G.Knoten[i], w};
        }
    }
    return G;
}

bool Kante(std::int32_t w)
{
    return w >= 1 && w <= 1073741822;
}

// A circuit as node numbers 1, p2, ..., pn (back to 1 implied).
using Knotenfolge = std::vector<int>;

// The list as node numbers when it is a Hamilton circuit from node 1 whose
// every step is an edge of M; empty otherwise. Names are distinct here.
Knotenfolge AlsKreis(const TGraph& G, const TAdjazenzmatrix& M, const TKantenliste& liste)
{
    const int n = G.KnotenAnzahl;
    const auto nummer = [&](char name) {
        for (int i = 1; i <= n; ++i) {
            if (G.Knoten[i] == name)
                return i;
        }
        return 0;
    };
    if (liste.Anzahl != n)
        return {};
    Knotenfolge folge;
    std::vector<bool> gesehen(static_cast<std::size_t>(n) + 1, false);
    for (int j = 1; j <= n; ++j) {
        const int von = nummer(liste.Kanten[j].Von);
        const int nach = nummer(liste.Kanten[j].Nach);
        const int weiter = j < n ? nummer(liste.Kanten[j + 1].Von) : 1;
        if (von == 0 || nach != weiter || gesehen[static_cast<std::size_t>(von)] || !Kante(M[von][nach]))
            return {};
        if (j == 1 && von != 1)
            return {};
        gesehen[static_cast<std::size_t>(von)] = true;
        folge.push_back(von);
    }
    return folge;
}

std::int64_t Gesamtgewicht(const TAdjazenzmatrix& M, const Knotenfolge& folge)
{
    std::int64_t summe = 0;
    for (std::size_t j = 0; j < folge.size(); ++j)
        summe += M[folge[j]][folge[(j + 1) % folge.size()]];
    return summe;
}

// Every order of the nodes 2..n in lexicographic order, that is the order in
// which the circuits from node 1 come.
struct Durchmusterung {
    std::vector<Knotenfolge> kreise;
    std::int64_t kleinstes = std::numeric_limits<std::int64_t>::max();
    Knotenfolge erster_kuerzester;
};

Durchmusterung AlleKreise(const TAdjazenzmatrix& M, int n)
{
    Durchmusterung d;
    Knotenfolge folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 1);
    do {
        bool kreis = true;
        for (std::size_t j = 0; j < folge.size(); ++j)
            kreis = kreis && Kante(M[folge[j]][folge[(j + 1) % folge.size()]]);
        if (!kreis)
            continue;
        d.kreise.push_back(folge);
        const std::int64_t summe = Gesamtgewicht(M, folge);
        if (summe < d.kleinstes) {
            d.kleinstes = summe;
            d.erster_kuerzester = folge;
        }
    } while (std::next_permutation(folge.begin() + 1, folge.end()));
    return d;
}

std::string Verbinde(const Zeilen& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen)
        text += zeile + " ";
    return text;
}

TEST(Rundreise, AgreesWithABruteForceOnGeneratedGraphs)
{
    Zufall z(20240501);
    int mitKreis = 0;
    for (int runde = 0; runde < 600; ++runde) {
        const TGraph G = ZufallsGraph(z);
        SCOPED_TRACE(::testing::Message() << "graph " << runde << ": " << G.KnotenAnzahl << " nodes, edges "
                                          << Verbinde(KantenZeilen(G)));
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const Durchmusterung d = AlleKreise(M, G.KnotenAnzahl);

        TKantenliste hamilton;
        TKantenliste tsp;
        G.Hamiltonkreis(hamilton);
        G.TSP(tsp);
        if (d.kreise.empty()) {
            EXPECT_EQ(hamilton.Anzahl, 0);
            EXPECT_EQ(tsp.Anzahl, 0);
            continue;
        }
        ++mitKreis;

        const Knotenfolge h = AlsKreis(G, M, hamilton);
        ASSERT_FALSE(h.empty()) << "Hamilton: " << PaarText(hamilton, "-");
        EXPECT_EQ(h, d.kreise.back());

        const Knotenfolge t = AlsKreis(G, M, tsp);
        ASSERT_FALSE(t.empty()) << "TSP: " << PaarText(tsp, "-");
        EXPECT_EQ(Gesamtgewicht(M, t), d.kleinstes);
        EXPECT_EQ(t, d.erster_kuerzester);
    }
    // The generator must reach both outcomes often.
    EXPECT_GT(mitKreis, 150);
    EXPECT_LT(mitKreis, 500);
}

} // namespace

namespace {

// On a directed graph the round trips follow the arcs, and the facts say
// what keeps the arcs from closing a circuit.
TEST(Rundreise, FollowsTheArcsAndSaysWhyNoneCloses)
{
    struct Fall {
        TBefehl befehl;
        Zeilen kanten;
        const char* text;
        const char* fakt;
    };
    const Fall faelle[] = {
        // The way back is dearer: the circuit and its reverse are two.
        {TBefehl::TSP, {"AB,1", "BA,5", "BC,1", "CB,5", "CA,1", "AC,5"}, "AB-BC-CA-",
         "Gesamtlänge der Rundreise: 3.\nDie Rundreise folgt den Pfeilen"},
        {TBefehl::TSP, {"BA,1", "AB,5", "CB,1", "BC,5", "AC,1", "CA,5"}, "AC-CB-BA-", "Gesamtlänge der Rundreise: 3."},
        {TBefehl::Hamilton, {"AC,1", "CB,1", "BA,1"}, "AC-CB-BA-", "Gesamtlänge des Hamiltonkreises: 3.\nDer Hamiltonkreis folgt den Pfeilen"},
        // As edges these would close a triangle.
        {TBefehl::Hamilton, {"AB,1", "BC,1", "AC,1"}, "Es gibt keinen Hamiltonkreis",
         "Ein Hamiltonkreis braucht an jedem Knoten einen Pfeil hinein; keiner führt in A.\n"
         "Ein Hamiltonkreis braucht an jedem Knoten einen Pfeil hinaus; keiner führt aus C."},
        {TBefehl::TSP, {"AB,1", "BA,1", "BC,1", "CB,1"}, "Es gibt keine Rundreise",
         "Von A aus führt ein Weg entlang der Pfeile durch alle Knoten, doch von seinem Ende führt kein Pfeil "
         "zurück zu A."},
        {TBefehl::Hamilton, {"AB,1", "BA,1", "AC,1", "CA,1", "BC,1", "CB,1", "AD,1", "DA,1"},
         "Es gibt keinen Hamiltonkreis",
         "Kein Weg von A aus führt entlang der Pfeile durch alle Knoten."},
    };
    for (const Fall& fall : faelle) {
        TGraph G = MakeGraph(std::count_if(fall.kanten.begin(), fall.kanten.end(),
                                           [](const std::string& z) { return z.find('D') != std::string::npos; })
                                 ? "ABCD"
                                 : "ABC",
                             fall.kanten);
        G.Gerichtet = true;
        SCOPED_TRACE(Verbinde(fall.kanten));
        const TErgebnis E = FuehreAus(fall.befehl, G);
        EXPECT_EQ(E.Text, fall.text);
        EXPECT_EQ(E.Fakten.rfind(fall.fakt, 0), 0u) << E.Fakten;
    }
}

} // namespace

namespace {

// Practising TSP along the arcs: the better way round is a round trip of its
// own, named as it goes, and a step against an arc is called so.
TEST(Rundreise, IsPractisedAlongTheArcs)
{
    TGraph G = MakeGraph("ABC", {"AB,5", "BC,5", "CA,5", "AC,1", "CB,1", "BA,1"});
    G.Gerichtet = true;
    TUebung U(std::make_shared<const TAblauf>(TBefehl::TSP, G, 1));
    bool umgekehrt = false;
    while (const TFrage* F = U.Frage()) {
        if (F->Grund != TFragegrund::Verbesserung) {
            U.Antworte(RichtigeAntwort(*F));
            continue;
        }
        // A–C–B–A, whose reverse A–B–C–A the search met first and is longer.
        umgekehrt = umgekehrt || F->Folge == std::vector<std::int32_t>{1, 3, 2};
        std::string namen;
        for (const std::int32_t k : F->Folge)
            namen += G.Knoten[k];
        ASSERT_TRUE(F->Laenge);
        EXPECT_EQ(U.Tippe(namen, true, rtl::IntToStr(*F->Laenge)), TAntwortfolge::Richtig) << namen << " "
                                                                                          << U.Rueckmeldung();
    }
    EXPECT_TRUE(umgekehrt);
    EXPECT_EQ(U.Richtige(), U.Fragen().size());

    TGraph kreis = MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"});
    kreis.Gerichtet = true;
    TUebung P(std::make_shared<const TAblauf>(TBefehl::TSP, kreis, 1));
    ASSERT_TRUE(P.Frage() && P.Frage()->Grund == TFragegrund::Wegknoten);
    // From A the arc leads to B only; C–A points the other way.
    EXPECT_EQ(P.Tippe("C", true), TAntwortfolge::NochEinmal);
    EXPECT_NE(P.Rueckmeldung().find("Von A, dem Ende des Weges, führt kein Pfeil zu C."), std::string::npos)
        << P.Rueckmeldung();
}

} // namespace
