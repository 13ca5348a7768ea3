/*
 * Checks the random generator rtl::TZufall and the graphs that Zufallsgraph builds from a
 * TZufallsvorgabe. Some tests pin exact output for fixed seeds; others run many seeds and check
 * properties, such as ranges, connectedness and that no edge is doubled. For these the generated
 * lines go back through LiesListen or GraphAusListen, so the edges are compared in a TGraph. A
 * generator carries its state from draw to draw, so adding, dropping or reordering draws shifts
 * the numbers that follow.
 */
#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/modell/Zufallsgraph.h"
#include "rtl/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Pinned outputs: a change of the arithmetic would make other graphs and
// exercises from the seeds that users wrote down.
TEST(Zufall, GivesTheSameNumbersOnEveryMachine)
{
    rtl::TZufall z(0);
    EXPECT_EQ(z.Naechste(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(z.Naechste(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(z.Naechste(), 0x06C45D188009454Fu);

    rtl::TZufall wuerfel(4711);
    std::vector<std::int64_t> augen;
    for (int n = 0; n < 10; ++n)
        augen.push_back(wuerfel.Zahl(1, 6));
    EXPECT_EQ(augen, (std::vector<std::int64_t>{6, 3, 4, 5, 1, 3, 3, 4, 4, 5}));

    std::vector<int> karten(8);
    std::iota(karten.begin(), karten.end(), 1);
    // A fresh generator, so the pinned order does not depend on how many throws wuerfel made.
    rtl::TZufall mischer(4711);
    mischer.Mische(karten);
    EXPECT_EQ(karten, (std::vector<int>{5, 1, 6, 3, 2, 8, 7, 4}));
}

TEST(Zufall, StaysInItsRangeAndReachesItsEnds)
{
    rtl::TZufall z(20240101);
    std::set<std::int64_t> gesehen;
    for (int n = 0; n < 2000; ++n) {
        // The bounds stand in reverse order, and the draw must still fall within -3 to 5.
        const std::int64_t x = z.Zahl(5, -3);
        ASSERT_GE(x, -3);
        ASSERT_LE(x, 5);
        gesehen.insert(x);
    }
    // From -3 to 5 there are 5 - (-3) + 1 = 9 values, so both ends must have come up.
    EXPECT_EQ(gesehen.size(), 9u);
    EXPECT_EQ(z.Zahl(7, 7), 7);
    // The widest range takes every 64-bit value and cannot overflow.
    const std::int64_t weit = z.Zahl(INT64_MIN, INT64_MAX);
    EXPECT_GE(weit, INT64_MIN);
    EXPECT_FALSE(z.Treffer(1, 0));
    EXPECT_TRUE(z.Treffer(5, 5));
    EXPECT_FALSE(z.Treffer(0, 5));
}

TEST(Zufall, ShufflesIntoAPermutationAndPicksAnElement)
{
    rtl::TZufall z(99);
    for (std::size_t n : {0u, 1u, 2u, 17u}) {
        std::vector<std::size_t> werte(n);
        std::iota(werte.begin(), werte.end(), std::size_t{0});
        z.Mische(werte);
        std::vector<std::size_t> sortiert = werte;
        std::sort(sortiert.begin(), sortiert.end());
        // werte began as 0 to n-1, so a lost or doubled element shows as a position that does not
        // hold its own index.
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(sortiert[i], i);
        if (n > 0) {
            EXPECT_LT(z.Waehle(werte), n);
        }
    }
}

TEST(Zufallsgraph, TheSameSeedGivesTheSameLines)
{
    TZufallsvorgabe v;
    v.Startwert = 4711;
    // Only Startwert is set, so these lines also depend on the defaults of TZufallsvorgabe: 6
    // nodes, 8 edges, connected, weights 1 to 9.
    const TListen pin{{"A", "B", "C", "D", "E", "F"},
                      {"AB,3", "AC,3", "AE,3", "BC,7", "BE,6", "CD,7", "DF,5", "EF,3"}};
    EXPECT_EQ(Zufallsgraph(v).Knoten, pin.Knoten);
    EXPECT_EQ(Zufallsgraph(v).Kanten, pin.Kanten);
    EXPECT_EQ(Zufallsgraph(v), Zufallsgraph(v));
    v.Startwert = 4712;
    EXPECT_NE(Zufallsgraph(v), pin);

    // Ten nodes have 10 * 9 / 2 = 45 pairs, and 20 percent of them make the 9 edges below; the
    // edge count of 0 plays no part. F gets no edge, which is allowed as connectedness is off.
    TZufallsvorgabe dicht{10, true, 0, 20, -5, 5, false, 123456};
    EXPECT_EQ(Zufallsgraph(dicht).Kanten,
              (Zeilen{"AB,5", "AE,-5", "BC,5", "BE,-4", "BG,3", "BI,5", "BJ,-1", "CD,-1", "DH,-5"}));
}

// Connectedness by a walk from the first node.
bool Zusammenhaengend(const TGraph& G)
{
    std::set<char> erreicht{G.Knoten[1]};
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            const TKante& e = G.Kanten[k];
            // The counts differ when just one end is reached, so inserting both adds the other,
            // whichever way the edge is written. A pass that adds nothing ends the walk.
            if (erreicht.count(e.Von) != erreicht.count(e.Nach)) {
                erreicht.insert(e.Von);
                erreicht.insert(e.Nach);
                weiter = true;
            }
        }
    }
    return static_cast<int>(erreicht.size()) == G.KnotenAnzahl;
}

TEST(Zufallsgraph, HoldsToWhatWasAsked)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        rtl::TZufall z(seed);
        TZufallsvorgabe v;
        // The draws go past the limits on both sides, so Eingehalten has something to correct.
        v.Knoten = static_cast<std::int32_t>(z.Zahl(0, 12));
        v.NachDichte = z.Treffer(1, 2);
        v.Kanten = static_cast<std::int32_t>(z.Zahl(-2, 50));
        v.Dichte = static_cast<std::int32_t>(z.Zahl(-10, 110));
        v.GewichtVon = static_cast<std::int32_t>(z.Zahl(-20, 20));
        v.GewichtBis = static_cast<std::int32_t>(z.Zahl(-20, 20));
        v.Zusammenhaengend = z.Treffer(2, 3);
        v.Startwert = seed;
        const TZufallsvorgabe e = Eingehalten(v);
        const TListen listen = Zufallsgraph(v);
        const TListenlesung L = LiesListen(listen.Knoten, listen.Kanten);
        // Stops here, because the checks below mean nothing on a graph that was not read without
        // errors.
        ASSERT_FALSE(L.HatFehler()) << seed;
        EXPECT_EQ(L.G.KnotenAnzahl, std::clamp(v.Knoten, 2, 10));
        EXPECT_EQ(L.G.KantenAnzahl, e.Kanten);
        if (v.Zusammenhaengend) {
            EXPECT_TRUE(Zusammenhaengend(L.G)) << seed;
        }
        std::set<std::pair<char, char>> paare;
        for (int k = 1; k <= L.G.KantenAnzahl; ++k) {
            const TKante& kante = L.G.Kanten[k];
            // With the smaller letter first there are no loops, and the set below also catches a
            // pair drawn in both directions.
            EXPECT_LT(kante.Von, kante.Nach);
            EXPECT_TRUE(paare.insert({kante.Von, kante.Nach}).second);
            EXPECT_GE(kante.Gewicht, std::min(v.GewichtVon, v.GewichtBis));
            EXPECT_LE(kante.Gewicht, std::max(v.GewichtVon, v.GewichtBis));
        }
    }
}

TEST(Zufallsgraph, SettingsComeToTheirRanges)
{
    // One node becomes two, which need one edge to be connected. The weights are swapped into
    // order, and the lower one is cut to the limit.
    const TZufallsvorgabe v = Eingehalten({1, false, 0, 0, 5, -2000000000, true, 0});
    EXPECT_EQ(v.Knoten, 2);
    EXPECT_EQ(v.Kanten, 1);
    EXPECT_EQ(v.GewichtVon, -ZufallGewichtGrenze);
    EXPECT_EQ(v.GewichtBis, 5);
    // Half of the 45 pairs is 22.5, rounded up to 23.
    EXPECT_EQ(Eingehalten({10, true, 0, 50, 1, 1, false, 0}).Kanten, 23);
    EXPECT_EQ(Eingehalten({10, false, 99, 0, 1, 1, false, 0}).Kanten, 45);
}

TEST(Zufallsgraph, DirectedPutsAnArrowOnEachEdgeOfTheUndirectedGraph)
{
    int vorwaerts = 0, rueckwaerts = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        TZufallsvorgabe v;
        v.Knoten = 2 + static_cast<std::int32_t>(seed % 9);
        v.NachDichte = true;
        v.Dichte = 60;
        v.Startwert = seed;
        const TListen ungerichtet = Zufallsgraph(v);
        v.Gerichtet = true;
        const TListen gerichtet = Zufallsgraph(v);
        EXPECT_FALSE(ungerichtet.Gerichtet);
        EXPECT_TRUE(gerichtet.Gerichtet);
        EXPECT_EQ(gerichtet.Knoten, ungerichtet.Knoten);
        const TGraph U = GraphAusListen(ungerichtet);
        const TGraph G = GraphAusListen(gerichtet);
        // The loop uses G's count to index U as well, so the counts must agree first.
        ASSERT_EQ(G.KantenAnzahl, U.KantenAnzahl) << seed;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            const TKante& a = G.Kanten[k];
            const TKante& e = U.Kanten[k];
            EXPECT_EQ(a.Gewicht, e.Gewicht);
            EXPECT_EQ(std::minmax(a.Von, a.Nach), std::minmax(e.Von, e.Nach));
            ++(a.Von == e.Von ? vorwaerts : rueckwaerts);
        }
    }
    // Both ways come out, about as often.
    EXPECT_GT(vorwaerts, 300);
    // The 100 seeds give roughly 1100 edges, so 300 leaves wide room on either side.
    EXPECT_GT(rueckwaerts, 300);

    // Pinned, as the undirected lines are.
    TZufallsvorgabe v;
    v.Startwert = 4711;
    v.Gerichtet = true;
    const TListen listen = Zufallsgraph(v);
    // The same pairs, weights and order as in the undirected pin; AE, BC, CD and DF are turned
    // round.
    EXPECT_EQ(listen.Kanten, (Zeilen{"AB,3", "AC,3", "EA,3", "CB,7", "BE,6", "DC,7", "FD,5", "EF,3"}));
    EXPECT_EQ(Zufallsmeldung(v),
              "Zufallsgraph mit Startwert 4711: 6 Knoten, 8 Kanten, gerichtet, zusammenhängend, Gewichte 1 bis 9.");
    v.Gerichtet = false;
    EXPECT_EQ(Zufallsmeldung(v), "Zufallsgraph mit Startwert 4711: 6 Knoten, 8 Kanten, zusammenhängend, Gewichte 1 bis 9.");
}

} // namespace
