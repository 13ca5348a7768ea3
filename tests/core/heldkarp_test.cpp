/*
 * Holds HeldKarpHamilton and HeldKarpTSP against slower ways of reaching the same answer.
 * ErwarteGleich sends a graph through both modes: Erschoepfend runs the exhaustive search with a
 * Mitschrift that records its events as a THeldKarp, and result and edge list must then agree.
 * Ties are part of the agreement, so it matters which of several equal round trips is kept, not
 * just its length. For directed graphs Durchprobiert adds a check that reads the edge table
 * without either search.
 */
#include "TestGraphs.h"

#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/HeldKarp.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Rundreise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <string_view>
#include <vector>

// GoogleTest finds this function through the type of its argument, so it stands outside the
// unnamed namespace that holds the rest.
void PrintTo(const THeldKarp& R, std::ostream* os)
{
    *os << (R.Gefunden ? "circuit" : "no circuit") << " path";
    for (int i = 1; i <= MaxKnoten; ++i)
        *os << ' ' << R.Pfad[i];
    *os << ", length " << R.Laenge << ", " << R.Wege << " complete paths, " << R.Kreise << " close";
}

namespace {

// What the exhaustive search hands back and follows, in the form of the
// table's result: the path kept as the command keeps it, and the events
// counted.
struct Mitschrift : TRundreisebeobachter {
    explicit Mitschrift(bool tsp) : tsp(tsp) {}

    // Positions count from 1, and tiefe is the last one filled. Verlasse lowers tiefe but leaves
    // the entry, which the next node entered at that depth overwrites.
    void Betrete(std::int32_t k) { pfad[++tiefe] = k; }
    void Verlasse(std::int32_t) { --tiefe; }
    void Vollstaendig(std::int32_t) { ++R.Wege; }
    void Kreis()
    {
        ++R.Kreise;
        // Without tsp each circuit replaces the one before, so the last one found stays. With tsp
        // the path is left to Bester.
        if (!tsp)
            R.Pfad = pfad;
    }
    void Bester(std::int64_t laenge)
    {
        R.Pfad = pfad;
        R.Laenge = laenge;
    }

    bool tsp;
    beobachtet::TPfad pfad{};
    int tiefe = 0;
    THeldKarp R;
};

THeldKarp Erschoepfend(const TGraph& G, bool tsp, TKantenliste& liste)
{
    Mitschrift m(tsp);
    if (tsp)
        beobachtet::TSP(G, liste, m);
    else
        beobachtet::Hamiltonkreis(G, liste, m);
    m.R.Gefunden = liste.Anzahl > 0;
    // A TSP run already has its length from Bester; adding the legs again would double it.
    if (m.R.Gefunden && !tsp) {
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const int n = G.KnotenAnzahl;
        // Adds the legs round the path and, at i = n, the one back to the start. A path 1, 3, 2
        // gives M[1][3] + M[3][2] + M[2][1]; a single node gives its loop M[1][1].
        for (int i = 1; i <= n; ++i)
            m.R.Laenge += M[m.R.Pfad[i]][m.R.Pfad[i < n ? i + 1 : 1]];
    }
    return m.R;
}

void ErwarteGleich(const TGraph& G)
{
    SCOPED_TRACE(::testing::Message() << G.KnotenAnzahl << " nodes, edges " << PaarText([&] {
                                             TKantenliste kanten;
                                             kanten.Anzahl = GenutzteKanten(G);
                                             for (int k = 1; k <= kanten.Anzahl; ++k)
                                                 kanten.Kanten[k] = G.Kanten[k];
                                             return kanten;
                                         }(), " "));
    for (bool tsp : {false, true}) {
        SCOPED_TRACE(tsp ? "TSP" : "Hamilton");
        TKantenliste erwartet;
        const THeldKarp R = Erschoepfend(G, tsp, erwartet);
        EXPECT_EQ(tsp ? HeldKarpTSP(G) : HeldKarpHamilton(G), R);
        TKantenliste liste;
        // A count that no finished list has, so that a call that leaves the list untouched shows.
        liste.Anzahl = -1;
        tsp ? HeldKarpTSP(G, liste) : HeldKarpHamilton(G, liste);
        EXPECT_TRUE(GleichePaare(liste, erwartet)) << PaarText(liste, "-") << " instead of "
                                                   << PaarText(erwartet, "-");
    }
}

TGraph Graph(std::int32_t knoten, const char* namen, std::vector<TKante> kanten)
{
    TGraph G;
    G.KnotenAnzahl = knoten;
    // The count is stored as given, even out of range, but names are written only as far as the
    // string goes. With MaxKnoten + 1 and ten letters, the terminator stops the loop before
    // position 11.
    for (int i = 1; i <= knoten && namen[i - 1] != '\0'; ++i)
        G.Knoten[i] = namen[i - 1];
    G.KantenAnzahl = static_cast<std::int32_t>(kanten.size());
    for (std::size_t k = 0; k < kanten.size(); ++k)
        G.Kanten[static_cast<int>(k) + 1] = kanten[k];
    return G;
}

TEST(HeldKarp, AgreesWithTheSearchAtTheEdgesOfTheNodeCount)
{
    constexpr std::int32_t U = Unendlich;
    // One node needs a loop to close its circuit, and two nodes use their edge there and back.
    // Weights lie on both sides of what counts as an edge, and the last case is a ring of the
    // heaviest ones, the largest total a round trip can reach.
    const TGraph faelle[] = {
        Graph(0, "", {}),
        // The unused first position is named by a space, and so is this loop.
        Graph(0, "", {{' ', ' ', 5}}),
        Graph(-1, "", {{' ', ' ', 1}}),
        Graph(MaxKnoten + 1, "ABCDEFGHIJ", {{' ', ' ', 1}, {'A', 'B', 1}}),
        Graph(1, "A", {}),
        Graph(1, "A", {{'A', 'A', 5}}),
        Graph(1, "A", {{'A', 'A', 0}}),
        Graph(1, "A", {{'A', 'A', -2}}),
        Graph(1, "A", {{'A', 'A', SchwersteKante}}),
        Graph(1, "A", {{'A', 'A', U}}),
        Graph(2, "AB", {}),
        Graph(2, "AB", {{'A', 'B', 3}}),
        Graph(2, "AB", {{'A', 'B', 3}, {'A', 'A', 1}, {'B', 'B', 1}}),
        Graph(2, "AB", {{'A', 'B', 3}, {'B', 'A', U}}),
        Graph(2, "AA", {{'A', 'A', 4}}),
        Graph(2, "Aa", {{'A', 'a', 2}}),
        Graph(3, "ABC", {{'A', 'B', SchwersteKante}, {'B', 'C', SchwersteKante}, {'C', 'A', SchwersteKante}}),
        Graph(3, "ABA", {{'A', 'B', 1}, {'A', 'A', 2}}),
        Graph(MaxKnoten, "ABCDEFGHIJ", {}),
        Graph(MaxKnoten, "AAAAAAAAAA", {{'A', 'A', 1}}),
        Graph(MaxKnoten, "ABCDEFGHIJ",
              {{'A', 'B', SchwersteKante}, {'B', 'C', SchwersteKante}, {'C', 'D', SchwersteKante},
               {'D', 'E', SchwersteKante}, {'E', 'F', SchwersteKante}, {'F', 'G', SchwersteKante},
               {'G', 'H', SchwersteKante}, {'H', 'I', SchwersteKante}, {'I', 'J', SchwersteKante},
               {'J', 'A', SchwersteKante}}),
    };
    for (const TGraph& G : faelle)
        ErwarteGleich(G);
}

// Dense graphs whose few small weights tie many round trips, among them the
// weights that are no edge, the heaviest that is one, loops, parallel edges
// (the later one counts) and now and then a name twice.
TGraph Dicht(Zufall& z, int knoten)
{
    // Nine of the fourteen entries are 1, 2 or 3, so totals often tie.
    static constexpr std::int32_t gewichte[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, -1, Unendlich, SchwersteKante,
                                                std::numeric_limits<std::int32_t>::min()};
    TGraph G;
    G.KnotenAnzahl = knoten;
    for (int i = 1; i <= knoten; ++i)
        G.Knoten[i] = z.Bis(10) == 0 ? static_cast<char>('A' + z.Bis(knoten)) : static_cast<char>('A' + i - 1);
    const int dichte = 40 + z.Bis(61);
    const auto gewicht = [&] { return gewichte[z.Bis(static_cast<int>(std::size(gewichte)))]; };
    for (int i = 1; i <= knoten; ++i) {
        for (int j = i; j <= knoten && G.KantenAnzahl < MaxKanten; ++j) {
            // Loops come with a chance of 10 in 100, other pairs with dichte, which lies between
            // 40 and 100.
            if (z.Bis(100) >= (i == j ? 10 : dichte))
                continue;
            G.Kanten[++G.KantenAnzahl] = z.Bis(2) ? TKante{G.Knoten[i], G.Knoten[j], gewicht()}
                                                   : TKante{G.Knoten[j], G.Knoten[i], gewicht()};
            // The table is checked for room again because the edge just added may have taken the
            // last slot. The weight drawn here overrides the first one and may turn the pair into
            // no edge.
            if (z.Bis(8) == 0 && G.KantenAnzahl < MaxKanten)
                G.Kanten[++G.KantenAnzahl] = TKante{G.Knoten[j], G.Knoten[i], gewicht()};
        }
    }
    return G;
}

TEST(HeldKarp, AgreesWithTheSearchOnGeneratedGraphsOfUpToEightNodes)
{
    for (int nummer = 0; nummer < 1100; ++nummer) {
        SCOPED_TRACE(nummer);
        for (bool doppelt : {false, true}) {
            const TGraph G = ErzeugterGraph(nummer, doppelt);
            // The exhaustive search grows with the factorial: eight nodes have up to 7! = 5040
            // orders after the start, ten have 9! = 362880.
            if (G.KnotenAnzahl <= 8)
                ErwarteGleich(G);
        }
    }
    // One generator runs through the whole loop, so a graph depends on all the draws before it and
    // its number alone does not reproduce it.
    Zufall z(27);
    for (int nummer = 0; nummer < 800; ++nummer) {
        SCOPED_TRACE(nummer);
        ErwarteGleich(Dicht(z, 1 + nummer % 8));
        ErwarteGleich(RandomGraph(z, [](Zufall& w) { return 1 + w.Bis(3); }));
    }
}

// The largest searches, with weights 1 to 3 on all pairs or nearly all, so
// that very many round trips share the least total.
TEST(HeldKarp, AgreesWithTheSearchOnNineAndTenNodesWithManyTies)
{
    Zufall z(1027);
    for (int nummer = 0; nummer < 24; ++nummer) {
        SCOPED_TRACE(nummer);
        const int knoten = nummer % 2 == 0 ? 9 : MaxKnoten;
        TGraph G = MakeGraph(std::string_view("ABCDEFGHIJ", static_cast<std::size_t>(knoten)), {});
        for (int i = 1; i <= knoten; ++i) {
            for (int j = i + 1; j <= knoten; ++j) {
                // Where nummer is divisible by 3, about one pair in ten is left out. Where it is
                // divisible by 4, each weight is 1: number 4 is the complete graph on nine nodes,
                // whose 8! = 40320 round trips all total 9.
                if (nummer % 3 != 0 || z.Bis(10) != 0)
                    G.Kanten[++G.KantenAnzahl] = {G.Knoten[i], G.Knoten[j], 1 + z.Bis(nummer % 4 == 0 ? 1 : 3)};
            }
        }
        ErwarteGleich(G);
    }
}

} // namespace

namespace {

// Directed graphs: arcs one way or both ways with their own weights, now
// and then a weight that is no arc, a loop or a later arc that overrides an
// earlier one. Names are distinct.
TGraph Pfeilgraph(Zufall& z, int knoten)
{
    static constexpr std::int32_t gewichte[] = {1, 2, 3, 4, 1, 2, 3, 5, 0, -1, Unendlich, SchwersteKante};
    TGraph G = MakeGraph(std::string_view("ABCDEFGHIJ", static_cast<std::size_t>(knoten)), {});
    G.Gerichtet = true;
    const int dichte = 30 + z.Bis(61);
    for (int i = 1; i <= knoten; ++i) {
        // Starts at 1 and not at i, so the two directions of a pair are drawn separately, each
        // with its own weight.
        for (int j = 1; j <= knoten && G.KantenAnzahl < MaxKanten; ++j) {
            if (z.Bis(100) >= (i == j ? 5 : dichte))
                continue;
            const std::int32_t w = gewichte[z.Bis(static_cast<int>(std::size(gewichte)))];
            G.Kanten[++G.KantenAnzahl] = TKante{G.Knoten[i], G.Knoten[j], w};
        }
    }
    if (G.KantenAnzahl >= 2 && G.KantenAnzahl < MaxKanten && z.Bis(4) == 0) {
        // The new arc goes into the slot after the last one, so writing it does not touch the arc
        // this refers to. Its weight of 1 to 5 makes it a real arc even if the earlier one was
        // none.
        const TKante& frueher = G.Kanten[1 + z.Bis(G.KantenAnzahl)];
        G.Kanten[G.KantenAnzahl + 1] = {frueher.Von, frueher.Nach, 1 + z.Bis(5)};
        ++G.KantenAnzahl;
    }
    return G;
}

// Every order of the nodes 2..n, read off the edge table itself: an arc
// counts from its first name to its second only, the last listed of the
// same two names in that order holding the weight.
THeldKarp Durchprobiert(const TGraph& G, bool tsp)
{
    // Must be at least 1, because folge.back() and folge.begin() + 1 need an element.
    const int n = G.KnotenAnzahl;
    const auto bogen = [&](int von, int nach) -> std::int64_t {
        std::int64_t w = -1;
        for (int k = 1; k <= G.KantenAnzahl; ++k)
            if (G.Kanten[k].Von == G.Knoten[von] && G.Kanten[k].Nach == G.Knoten[nach])
                w = G.Kanten[k].Gewicht;
        // The range is tested after the scan, so a later line with a weight that is no arc removes
        // an earlier good one.
        return w >= 1 && w <= SchwersteKante ? w : -1;
    };
    THeldKarp R;
    std::vector<int> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 1);
    std::int64_t beste = std::numeric_limits<std::int64_t>::max();
    // Node 1 stays in front and the rest is permuted in rising order, so four nodes give 3! = 6
    // orders. A continue in the body goes to the loop's condition, which moves on to the next
    // order.
    do {
        std::int64_t summe = 0;
        bool weg = true;
        for (int s = 0; s + 1 < n && weg; ++s) {
            const std::int64_t w = bogen(folge[s], folge[s + 1]);
            weg = w > 0;
            summe += w;
        }
        if (!weg)
            continue;
        // Counted before the way back is looked up, so a path that does not close still counts.
        // With one node there are no legs, and this gives 1.
        ++R.Wege;
        const std::int64_t zurueck = bogen(folge.back(), 1);
        if (zurueck < 0)
            continue;
        ++R.Kreise;
        summe += zurueck;
        // Hamilton keeps the last circuit in this order, TSP the first of those with the least
        // total, because an equal sum does not replace it. Changing the comparison to allow
        // equality would pick another path among ties.
        if (!tsp || summe < beste) {
            beste = summe;
            R.Gefunden = true;
            R.Laenge = summe;
            for (int s = 0; s < n; ++s)
                R.Pfad[s + 1] = folge[static_cast<std::size_t>(s)];
        }
    } while (std::next_permutation(folge.begin() + 1, folge.end()));
    return R;
}

TEST(HeldKarp, FollowsTheArcsOfGeneratedDirectedGraphsLikeTheSearchAndABruteForce)
{
    Zufall z(3141);
    int mitKreis = 0, nurUngerichtet = 0;
    for (int nummer = 0; nummer < 700; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = Pfeilgraph(z, 1 + nummer % 8);
        ErwarteGleich(G);
        for (bool tsp : {false, true}) {
            SCOPED_TRACE(tsp ? "TSP" : "Hamilton");
            EXPECT_EQ(tsp ? HeldKarpTSP(G) : HeldKarpHamilton(G), Durchprobiert(G, tsp));
        }
        // The same edges without their direction. Graphs that have a circuit only this way show
        // that the arcs' direction matters to the result.
        TGraph ungerichtet = G;
        ungerichtet.Gerichtet = false;
        mitKreis += HeldKarpHamilton(G).Gefunden ? 1 : 0;
        nurUngerichtet += HeldKarpHamilton(ungerichtet).Gefunden && !HeldKarpHamilton(G).Gefunden ? 1 : 0;
    }
    // Both outcomes come often, and often the arcs alone give no circuit
    // where the edges would.
    EXPECT_GT(mitKreis, 100);
    EXPECT_LT(mitKreis, 600);
    EXPECT_GT(nurUngerichtet, 50);
}

} // namespace
