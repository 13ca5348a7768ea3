// The postman's round against an independent length and the walk's rules.

#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Brieftraeger.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every line once plus the cheapest pairing of the odd nodes, by brute
// force over the pairings with Floyd's distances over the matrix.
std::int64_t Referenzlaenge(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = GenutzteKnoten(G);
    constexpr std::int64_t Weit = std::numeric_limits<std::int64_t>::max() / 4;
    std::vector<std::vector<std::int64_t>> d(static_cast<std::size_t>(n + 1), std::vector<std::int64_t>(static_cast<std::size_t>(n + 1), Weit));
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            if (i == j || M[i][j] < Unendlich)
                d[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = i == j ? 0 : M[i][j];
    for (std::size_t k = 1; k < d.size(); ++k)
        for (std::size_t i = 1; i < d.size(); ++i)
            for (std::size_t j = 1; j < d.size(); ++j)
                d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
    std::int64_t summe = 0;
    std::vector<std::size_t> ungerade;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        summe += G.Kanten[k].Gewicht;
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t grad = 0;
        for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
            grad += (G.Kanten[k].Von == G.Knoten[i]) + (G.Kanten[k].Nach == G.Knoten[i]);
        if (grad % 2 != 0)
            ungerade.push_back(static_cast<std::size_t>(i));
    }
    return summe + GuenstigstePaarung(d, ungerade);
}

} // namespace

TEST(Brieftraeger, SaysWhatItDoublesOrWhyThereIsNoWalk)
{
    struct TFall {
        const char* Name;
        TGraph G;
        // The start of the box's text, and a line the facts hold.
        const char* Text;
        const char* Fakt;
    };
    TGraph gerichtet = MakeGraph("ABC", {"AB,1", "BC,1", "CA,1"});
    gerichtet.Gerichtet = true;
    const TFall faelle[] = {
        // The house of Nikolaus: A and B are odd and joined directly.
        {"Nikolaus", MakeGraph("ABCDE", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1"}), "",
         "Doppelt gegangen: AB."},
        {"gerade", MakeGraph("ABC", {"AB,2", "BC,3", "CA,4"}), "AC-CB-BA-",
         "Alle Grade sind gerade: der Rundgang ist ein Eulerkreis, keine Kante wird doppelt gegangen."},
        // Four odd nodes; the light pairs beat the direct heavy edges.
        {"Paarung", MakeGraph("ABCD", {"AB,1", "CD,1", "AC,5", "BD,5", "AD,9", "BC,9"}), "",
         "Günstigste Paarung (von 3): A–B + C–D mit 2."},
        {"negativ", MakeGraph("ABC", {"AB,1", "BC,-2", "CA,1"}),
         "Die Kante BC hat das negative Gewicht -2; mit ihr gibt es keine kürzesten Wege nach Dijkstra, also auch keinen "
         "kürzesten Rundgang.",
         ""},
        {"getrennt", MakeGraph("ABCD", {"AB,1", "CD,1"}),
         "Die Kanten hängen nicht zusammen (CD ist von den anderen nicht zu erreichen): kein geschlossener Weg geht "
         "über alle.",
         ""},
        {"fremd", MakeGraph("AB", {"AB,1", "AZ,1"}),
         "Die Kante AZ nennt einen Namen, den kein Knoten hat; der Briefträger kommt nicht hin.", ""},
        {"leer", MakeGraph("AB", {}), "Der Graph hat keine Kante; der Briefträger hat keinen Weg zu gehen.", ""},
        {"gerichtet", gerichtet, "", ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TErgebnis E = FuehreAus(TBefehl::Brieftraeger, f.G);
        EXPECT_TRUE(rtl::AnsiToUtf8(E.Text).starts_with(f.Text)) << rtl::AnsiToUtf8(E.Text);
        EXPECT_NE(E.Fakten.find(f.Fakt), std::string::npos) << E.Fakten;
        if (*f.Text == 0 && !f.G.Gerichtet) {
            ASSERT_TRUE(E.Laenge.has_value());
            EXPECT_EQ(*E.Laenge, Referenzlaenge(f.G));
        }
    }
    EXPECT_EQ(FuehreAus(TBefehl::Brieftraeger, gerichtet).ListeGezeigt, false);
    EXPECT_EQ(FuehreAus(TBefehl::Brieftraeger, faelle[0].G).Laenge, 9);
    EXPECT_EQ(FuehreAus(TBefehl::Brieftraeger, faelle[2].G).Laenge, 32);
}

// On generated graphs with loops, parallel lines and names without nodes:
// the walk closes, walks every line at least once, is as long as its lines
// and as the independent reference.
TEST(Brieftraeger, WalksEveryLineAndIsAsShortAsTheReference)
{
    int gefunden = 0, doppelt = 0;
    for (int nummer = 0; nummer < 800; ++nummer) {
        SCOPED_TRACE(nummer);
        Zufall z(static_cast<std::uint64_t>(nummer));
        const TGraph G = RandomGraph(z, [](Zufall& w) { return 1 + w.Bis(9); });
        const TErgebnis E = FuehreAus(TBefehl::Brieftraeger, G);
        if (!E.ListeGezeigt)
            continue;
        ++gefunden;
        std::vector<int> gegangen(static_cast<std::size_t>(GenutzteKanten(G)) + 1, 0);
        std::int64_t summe = 0;
        for (std::int32_t i = 1; i <= E.Liste.Anzahl; ++i) {
            const TErgebniskante& k = E.Kanten[i];
            ASSERT_TRUE(k.Kante >= 1 && k.Kante <= GenutzteKanten(G));
            ASSERT_TRUE(Verbindet(G.Kanten[k.Kante], E.Liste.Kanten[i].Von, E.Liste.Kanten[i].Nach));
            ++gegangen[static_cast<std::size_t>(k.Kante)];
            summe += G.Kanten[k.Kante].Gewicht;
            EXPECT_EQ(E.Liste.Kanten[i].Nach, E.Liste.Kanten[i % E.Liste.Anzahl + 1].Von) << i;
        }
        for (std::size_t k = 1; k < gegangen.size(); ++k)
            EXPECT_GE(gegangen[k], 1) << k;
        doppelt += E.Liste.Anzahl > GenutzteKanten(G);
        EXPECT_EQ(E.Laenge, summe);
        EXPECT_EQ(summe, Referenzlaenge(G));
    }
    EXPECT_GT(gefunden, 100);
    EXPECT_GT(doppelt, 50);
}

// The run lists the pairings in one step and ends in the result.
TEST(Brieftraeger, TheStepsGoFromTheOddNodesToTheWalk)
{
    const TGraph G = MakeGraph("ABCD", {"AB,1", "CD,1", "AC,5", "BD,5", "AD,9", "BC,9"});
    const TAblauf A(TBefehl::Brieftraeger, G);
    // Start, 4 odd nodes, 6 paths, the pairing, 2 doubled lines, 8 steps of
    // the walk, the end.
    EXPECT_EQ(A.Anzahl(), 1 + 4 + 6 + 1 + 2 + 8 + 1);
    const TSchritt paarung = A.Schritt(11);
    EXPECT_EQ(paarung.Text, "Von den 3 Paarungen ist A–B + C–D mit 2 die günstigste.");
    const TArbeitsstand stand = Arbeitsstand(G, paarung);
    ASSERT_EQ(stand.Tafeln.size(), 3u);
    EXPECT_EQ(stand.Tafeln[2].Zeilen.size(), 3u);
    EXPECT_TRUE(stand.Tafeln[2].Zeilen[0][1].Markiert);
    EXPECT_EQ(A.LetzterSchritt().Kanten.Anzahl, 8);
}
