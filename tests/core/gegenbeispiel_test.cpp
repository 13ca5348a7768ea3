// The counterexamples refute their claims, and the search keeps the smallest.

#include "TestGraphs.h"

#include "graph/aufgaben/Gegenbeispiel.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/HeldKarp.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

std::int64_t Gesamt(const TGraph& G)
{
    std::int64_t summe = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        summe += G.Kanten[k].Gewicht;
    return summe;
}

} // namespace

// For each claim a graph is found, and on it the claim fails as the test
// sees it itself, not only as the sentence says.
TEST(Gegenbeispiel, FindsAGraphThatRefutesEachClaim)
{
    for (const TBehauptungsart& art : Behauptungen) {
        SCOPED_TRACE(art.Satz);
        const TGegenbeispiel B = SucheGegenbeispiel(art.Behauptung);
        ASSERT_TRUE(B.Gefunden) << B.Satz;
        const TGraph G = GraphAusListen(B.Listen);
        EXPECT_EQ(Widerlegung(art.Behauptung, G), B.Satz);
        switch (art.Behauptung) {
        case TBehauptung::NaechsterNachbar: {
            const TErgebnis E = FuehreAus(TBefehl::NaechsterNachbar, G);
            ASSERT_TRUE(HeldKarpTSP(G).Gefunden);
            ASSERT_TRUE(E.Laenge.has_value());
            EXPECT_GT(*E.Laenge, HeldKarpTSP(G).Laenge);
            break;
        }
        case TBehauptung::Greedyfarben:
            EXPECT_GT(FuehreAus(TBefehl::FaerbenGreedy, G).Farben, FuehreAus(TBefehl::ChromatischeZahl, G).Farben);
            break;
        case TBehauptung::DijkstraNegativ: {
            // Bellman and Ford would go round a negative edge for ever, so
            // the plain check is one step: some node's distance plus an edge
            // undercuts its neighbour's.
            const TErgebnis E = FuehreAus(TBefehl::Dijkstra, G, 1);
            TAdjazenzmatrix M;
            G.Adjazenzmatrix(M);
            bool unterboten = false;
            for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
                for (std::int32_t j = 1; j <= G.KnotenAnzahl; ++j)
                    unterboten = unterboten || (i != j && IstDijkstrakante(M[i][j]) && E.Abstand[i] < Unendlich &&
                                                E.Abstand[i] + M[i][j] < E.Abstand[j]);
            EXPECT_TRUE(unterboten);
            break;
        }
        case TBehauptung::TiefensucheKuerzeste: {
            // Some node lies deeper in the search's tree than in the
            // breadth-first one, whose paths have the fewest edges.
            const auto tiefen = [&G](TBefehl befehl) {
                const TErgebnis E = FuehreAus(befehl, G);
                std::vector<int> tiefe(static_cast<std::size_t>(G.KnotenAnzahl) + 1, 0);
                for (std::int32_t k = 1; k <= E.Liste.Anzahl; ++k)
                    tiefe[static_cast<std::size_t>(E.Kanten[k].Nach)] = tiefe[static_cast<std::size_t>(E.Kanten[k].Von)] + 1;
                return tiefe;
            };
            const std::vector<int> tief = tiefen(TBefehl::Tiefensuche), breit = tiefen(TBefehl::BreitensucheMitQueue);
            bool tiefer = false;
            for (std::size_t i = 1; i < tief.size(); ++i)
                tiefer = tiefer || tief[i] > breit[i];
            EXPECT_TRUE(tiefer);
            break;
        }
        }
    }
}

// No graph tried that is smaller refutes the claim: the search's order of
// nodes, edges and weight is the test's own.
TEST(Gegenbeispiel, KeepsTheSmallestGraphFound)
{
    const TGegenbeispiel B = SucheGegenbeispiel(TBehauptung::NaechsterNachbar);
    ASSERT_TRUE(B.Gefunden);
    const TGraph G = GraphAusListen(B.Listen);
    // Three nodes have one round trip, which the rule cannot miss.
    EXPECT_GE(G.KnotenAnzahl, 4);
    const auto gefunden = std::make_tuple(G.KnotenAnzahl, G.KantenAnzahl, Gesamt(G));
    for (std::int32_t versuch = 0; versuch < Gegenbeispielversuche; ++versuch) {
        const TGraph H = GraphAusListen(Zufallsgraph(Gegenbeispielvorgabe(TBehauptung::NaechsterNachbar, versuch)));
        if (std::make_tuple(H.KnotenAnzahl, H.KantenAnzahl, Gesamt(H)) < gefunden) {
            EXPECT_EQ(Widerlegung(TBehauptung::NaechsterNachbar, H), "") << versuch;
        }
    }
}
