/*
 * Tests PruefeReihenfolge, which decides whether an order of nodes is possible for a command when
 * ties may fall either way, and gives the reason if not. AlleFolgen, AlleDijkstrafolgen and
 * AlleSortierungen work out by brute force the set of possible orders of a small graph from Klein.
 * The tests then go through the arrangements of its nodes and demand a yes exactly for those in
 * the set. EigeneFolge records the order of the program's own searches through TMarken, which must
 * be accepted too. The remaining checks fix the wording of the answers on graphs small enough to
 * follow by hand.
 */
#include "TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/ueben/Reihenfolge.h"
#include "graph/verfahren/Traversierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace {

using TFolge = std::vector<std::int32_t>;

// The nodes a run marks, in order: the program's own order.
struct TMarken : TTraversierungsbeobachter {
    // A node enters the list either as the root of a new tree or as the far end of a tree edge, so
    // the other events of a search can be left alone.
    TFolge Folge;
    void Wurzel(std::int32_t i) { Folge.push_back(i); }
    void Baumkante(std::int32_t, std::int32_t j) { Folge.push_back(j); }
};

// Each search needs a state built for its own structure, hence the three branches. Any command
// other than the two depth-first ones ends in the breadth-first branch, so callers must pass one
// of the three searches. L has to be handed over but is not used afterwards.
TFolge EigeneFolge(TBefehl befehl, const TGraph& G)
{
    TMarken m;
    TKantenliste L;
    if (befehl == TBefehl::Tiefensuche) {
        TTraversierungszustand<TAufrufe> Z;
        beobachtet::Tiefensuche(G, Z, L, m);
    } else if (befehl == TBefehl::TiefensucheMitStack) {
        TTraversierungszustand<TStack> Z;
        beobachtet::TiefensucheMitStack(G, Z, L, m);
    } else {
        TTraversierungszustand<TQueue> Z;
        beobachtet::BreitensucheMitQueue(G, Z, L, m);
    }
    return m.Folge;
}

// Every order a search can visit in, by brute force: each node gets its own
// order of neighbours (every permutation of them, for every node), and a
// plain search takes them in that order, beginning anew at the lowest
// unvisited node.
std::set<TFolge> AlleFolgen(const TGraph& G, bool tief)
{
    // The number of searches is the product of the factorials of the neighbour counts: nodes with
    // 3, 2 and 1 neighbours give 6 * 2 * 1 = 12 runs. That is why this is only for very small
    // graphs.
    const int n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Nodes count from 1, so slot 0 stays empty. Parallel edges are one entry in the matrix and so
    // give one neighbour.
    std::vector<TFolge> nachbarn(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        for (int j = 1; j <= n; ++j)
            if (IstMatrixkante(M[p][j]))
                nachbarn[static_cast<std::size_t>(p)].push_back(j);
    std::set<TFolge> alle;
    // waehle(p) fixes an order for the neighbours of node p and leaves the later nodes to the next
    // call. Beyond node n every list is fixed, and one search is run with them.
    const std::function<void(int)> waehle = [&](int p) {
        if (p > n) {
            TFolge folge;
            std::vector<bool> besucht(static_cast<std::size_t>(n) + 1, false);
            const std::function<void(int)> besuche = [&](int k) {
                for (int j : nachbarn[static_cast<std::size_t>(k)])
                    if (!besucht[static_cast<std::size_t>(j)]) {
                        // Marking before the descent keeps loops and arcs back from entering a
                        // node twice, and lets the recursion end.
                        besucht[static_cast<std::size_t>(j)] = true;
                        folge.push_back(j);
                        besuche(j);
                    }
            };
            // Going through the nodes in ascending order makes each new start the lowest unvisited
            // node. This choice is not a tie and is therefore not varied.
            for (int w = 1; w <= n; ++w) {
                if (besucht[static_cast<std::size_t>(w)])
                    continue;
                besucht[static_cast<std::size_t>(w)] = true;
                folge.push_back(w);
                if (tief) {
                    besuche(w);
                    continue;
                }
                // The vector grows while it is read, so it is walked by index: push_back may move
                // its memory and would leave an iterator dangling.
                std::vector<int> queue{w};
                for (std::size_t q = 0; q < queue.size(); ++q)
                    for (int j : nachbarn[static_cast<std::size_t>(queue[q])])
                        if (!besucht[static_cast<std::size_t>(j)]) {
                            besucht[static_cast<std::size_t>(j)] = true;
                            folge.push_back(j);
                            queue.push_back(j);
                        }
            }
            // Different orders of neighbours often lead to the same visiting order; the set keeps
            // it once.
            alle.insert(folge);
            return;
        }
        TFolge& eigene = nachbarn[static_cast<std::size_t>(p)];
        // next_permutation reaches all arrangements only when it begins with the ascending one.
        // When it returns false it has put the list back in ascending order, so the next round for
        // an earlier node starts complete again.
        std::sort(eigene.begin(), eigene.end());
        // The body must run once before the first question, or a node without neighbours would
        // stop the recursion and no order would be found.
        do
            waehle(p + 1);
        while (std::next_permutation(eigene.begin(), eigene.end()));
    };
    waehle(1);
    return alle;
}

// Dijkstra's orders of finishing, every tie taken either way.
std::set<TFolge> AlleDijkstrafolgen(const TGraph& G, int start)
{
    const int n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::set<TFolge> alle;
    // The arguments are taken by value, so each tie taken goes on with distances, marks and order
    // of its own. If A reaches B and C at distance 1 each, the results are A, B, C and A, C, B.
    const std::function<void(std::vector<std::int64_t>, std::vector<bool>, TFolge)> weiter =
        [&](std::vector<std::int64_t> d, std::vector<bool> fertig, TFolge folge) {
            std::int64_t min = Unendlich;
            for (int j = 1; j <= n; ++j)
                if (!fertig[static_cast<std::size_t>(j)])
                    min = std::min(min, d[static_cast<std::size_t>(j)]);
            // What is left cannot be reached from the start. The order is recorded without those
            // nodes, so it can be shorter than n.
            if (min >= Unendlich) {
                alle.insert(folge);
                return;
            }
            // Each unfinished node at the smallest distance is taken once as the next one; the
            // loop over v is what branches the search at a tie.
            for (int v = 1; v <= n; ++v) {
                if (fertig[static_cast<std::size_t>(v)] || d[static_cast<std::size_t>(v)] != min)
                    continue;
                auto d2 = d;
                auto f2 = fertig;
                auto folge2 = folge;
                f2[static_cast<std::size_t>(v)] = true;
                folge2.push_back(v);
                // Relaxing is done on the copy, so the next v in the loop still sees the old
                // distances. The test against Unendlich leaves out pairs without an edge.
                for (int j = 1; j <= n; ++j)
                    if (!f2[static_cast<std::size_t>(j)] && M[v][j] < Unendlich)
                        d2[static_cast<std::size_t>(j)] = std::min(d2[static_cast<std::size_t>(j)], min + M[v][j]);
                weiter(d2, f2, folge2);
            }
        };
    // Only the start has a distance at the beginning, so it is the first node of every order here.
    std::vector<std::int64_t> d(static_cast<std::size_t>(n) + 1, Unendlich);
    d[static_cast<std::size_t>(start)] = 0;
    weiter(d, std::vector<bool>(static_cast<std::size_t>(n) + 1, false), {});
    return alle;
}

// Small graphs, each node's neighbours few enough for brute force.
TGraph Klein(int nummer, bool gerichtet)
{
    Zufall z(static_cast<std::uint64_t>(nummer) * 7919 + 3);
    // At least one node, so the tests can divide by the node count and take a first node. The
    // count may not go beyond five, as the names are cut from the text ABCDE.
    const int n = 1 + z.Bis(5);
    TGraph G = MakeGraph(std::string_view("ABCDE", static_cast<std::size_t>(n)), {});
    G.KantenAnzahl = z.Bis(7);
    // Both ends are drawn independently, so loops and repeated edges occur. Weights begin at 1, so
    // no edge has weight 0.
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        G.Kanten[k] = {static_cast<char>('A' + z.Bis(n)), static_cast<char>('A' + z.Bis(n)), 1 + z.Bis(3)};
    G.Gerichtet = gerichtet;
    return G;
}

// Every order that some order of neighbours produces is accepted, and every
// other arrangement of the nodes is refused, with the place where it breaks.
TEST(Reihenfolge, AcceptsExactlyTheOrdersSomeNeighbourOrderProduces)
{
    for (int nummer = 0; nummer < 150; ++nummer) {
        const TGraph G = Klein(nummer, nummer % 2 == 1);
        for (TBefehl befehl : {TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack, TBefehl::BreitensucheMitQueue}) {
            // The reference works on the graph as the command reads it, while PruefeReihenfolge
            // below gets G itself and has to do that reading on its own.
            const std::set<TFolge> alle = AlleFolgen(WieGelesen(befehl, G), befehl != TBefehl::BreitensucheMitQueue);
            TFolge folge(static_cast<std::size_t>(GenutzteKnoten(G)));
            // Starting from 1, 2, 3 and so on, the ascending arrangement, lets next_permutation
            // below go through all of them; five nodes make 120.
            std::iota(folge.begin(), folge.end(), 1);
            do {
                const TReihenfolgepruefung p = PruefeReihenfolge(befehl, G, folge);
                ASSERT_EQ(p.Moeglich, alle.count(folge) == 1) << nummer << " " << Befehlsname(befehl) << ": " << p.Text;
                if (!p.Moeglich) {
                    // Bruch is an index into the order given. All nodes are present here, so a
                    // refusal must point at one of them and not behind the end.
                    EXPECT_LT(p.Bruch, folge.size()) << p.Text;
                }
            } while (std::next_permutation(folge.begin(), folge.end()));
        }
    }
}

TEST(Reihenfolge, DijkstrasOrderMayTakeTiesEitherWay)
{
    for (int nummer = 0; nummer < 200; ++nummer) {
        const TGraph G = Klein(nummer, nummer % 2 == 1);
        // The start changes with the number and stays between 1 and the node count: number 7 with
        // three nodes gives 1 + 7 % 3 = 2.
        const int start = 1 + nummer % GenutzteKnoten(G);
        // As the command reads the graph: along the arcs once it follows them.
        const std::set<TFolge> alle = AlleDijkstrafolgen(WieGelesen(TBefehl::Dijkstra, G), start);
        TFolge folge(static_cast<std::size_t>(GenutzteKnoten(G)));
        std::iota(folge.begin(), folge.end(), 1);
        // Every prefix length of every arrangement: the reached nodes only.
        do {
            // An order is right only when it holds all reachable nodes and no others. If A reaches
            // only B, then A, B is accepted, but A alone and A, B, C are refused.
            for (std::size_t laenge = 1; laenge <= folge.size(); ++laenge) {
                const TFolge teil(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(laenge));
                const TReihenfolgepruefung p = PruefeReihenfolge(TBefehl::Dijkstra, G, teil, start);
                ASSERT_EQ(p.Moeglich, alle.count(teil) == 1) << nummer << ": " << p.Text;
            }
        } while (std::next_permutation(folge.begin(), folge.end()));
    }
}

// The program's own order, with its ascending rule, is always one of them,
// on graphs of every size and kind.
TEST(Reihenfolge, TheProgramsOwnOrderIsAlwaysPossible)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
        for (TBefehl befehl : {TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack, TBefehl::BreitensucheMitQueue}) {
            const TFolge eigene = EigeneFolge(befehl, WieGelesen(befehl, G));
            // A graph without nodes leaves nothing to check.
            if (eigene.empty())
                continue;
            EXPECT_TRUE(PruefeReihenfolge(befehl, G, eigene).Moeglich) << nummer << " " << Befehlsname(befehl);
        }
    }
}

TEST(Reihenfolge, SaysWhereAndWhyAnOrderBreaks)
{
    // A - B - D, A - C: after A, B the search is at B, whose neighbour D waits.
    const TGraph G = MakeGraph("ABCD", {"AB,1", "AC,1", "BD,1"});
    // The rows also show how the text is read: small letters and commas are accepted. In
    // breadth-first order D may not follow A, B because A is still at the front of the queue and C
    // waits there. For Dijkstra the same order fails since D is at 1 + 1 = 2 and C at 1. An
    // incomplete order, an unknown name, an empty text and a command without such ties each get an
    // answer of their own.
    const struct {
        TBefehl befehl;
        const char* folge;
        bool moeglich;
        const char* text;
    } faelle[] = {
        {TBefehl::Tiefensuche, "A B D C", true, "Die Reihenfolge A, B, D, C ist möglich."},
        {TBefehl::Tiefensuche, "a, c, b, d", true, "Die Reihenfolge A, C, B, D ist möglich."},
        {TBefehl::Tiefensuche, "A B C D", false,
         "Nach A, B kann C nicht kommen: C ist kein Nachbar von B, und B hat noch den unbesuchten Nachbarn D."},
        {TBefehl::BreitensucheMitQueue, "A B C D", true, "Die Reihenfolge A, B, C, D ist möglich."},
        {TBefehl::BreitensucheMitQueue, "A B D C", false,
         "Nach A, B kann D nicht kommen: D ist kein Nachbar von A (vorn in der Queue), und A hat noch den "
         "unbesuchten Nachbarn C."},
        {TBefehl::Tiefensuche, "B A C D", false,
         "B kann nicht als erster Knoten kommen: Die Suche beginnt beim ersten Knoten der Liste, A."},
        {TBefehl::Tiefensuche, "A B A", false, "Nach A, B kann A nicht kommen: A ist schon besucht."},
        {TBefehl::Tiefensuche, "A B D", false, "Die Suche besucht jeden Knoten; es fehlen noch C."},
        {TBefehl::Tiefensuche, "A X", false, "Kein Knoten heißt „X“."},
        {TBefehl::Tiefensuche, "", false, "Die Reihenfolge nennt keinen Knoten."},
        {TBefehl::Dijkstra, "A B C D", true, "Die Reihenfolge A, B, C, D ist möglich."},
        {TBefehl::Dijkstra, "A B D C", false,
         "Nach A, B kann D nicht kommen: D hat die vorläufige Entfernung 2, C aber nur 1."},
        {TBefehl::Kruskal, "A B", false, "Bei „Kruskal“ ist die Reihenfolge keine Frage des Gleichstands."},
    };
    for (const auto& f : faelle) {
        // No start node is given here; the accepted Dijkstra row shows that the distances then
        // count from A.
        const TReihenfolgepruefung p = PruefeReihenfolge(f.befehl, G, f.folge);
        EXPECT_EQ(p.Moeglich, f.moeglich) << f.folge;
        EXPECT_EQ(p.Text, f.text) << f.folge;
    }
    // Two parts: after the first, the search begins anew at the lowest unvisited node.
    const TGraph Z = MakeGraph("ABCD", {"AB,1", "CD,1"});
    // After A, B no visited node has an unvisited neighbour, so only C may follow, though D is
    // joined to C by an edge.
    EXPECT_EQ(PruefeReihenfolge(TBefehl::Tiefensuche, Z, "A B D C").Text,
              "Nach A, B kann D nicht kommen: Von den besuchten Knoten führt keine Kante weiter, also beginnt die "
              "Suche neu beim niedrigsten unbesuchten Knoten, C.");
}

} // namespace

namespace {

// Kahn's orders by brute force: at each step any node of the front batch
// (the nodes freed at once), its freed successors a batch behind the rest.
std::set<TFolge> AlleSortierungen(const TGraph& G)
{
    const int n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::set<TFolge> alle;
    // queue is a list of batches, and only inside the front batch is the choice free. hinein holds
    // the arcs still coming into each node from nodes not yet taken.
    const std::function<void(std::vector<int>, std::vector<std::vector<int>>, TFolge)> weiter =
        [&](std::vector<int> hinein, std::vector<std::vector<int>> queue, TFolge folge) {
            // Taking the last node of a batch leaves it empty at the front; it must go before the
            // next batch can be used.
            while (!queue.empty() && queue.front().empty())
                queue.erase(queue.begin());
            // On a graph with a cycle the queue runs dry early, and the order recorded is shorter
            // than n.
            if (queue.empty()) {
                alle.insert(folge);
                return;
            }
            for (std::size_t k = 0; k < queue.front().size(); ++k) {
                // Copies again, so that each choice of k begins from the same state.
                auto h = hinein;
                auto q = queue;
                auto f = folge;
                const int v = q.front()[k];
                q.front().erase(q.front().begin() + static_cast<std::ptrdiff_t>(k));
                f.push_back(v);
                std::vector<int> frei;
                // A count falls to 0 only once, with the last arc into j, so no node is queued
                // twice. With arcs from A and B into C, taking A brings C from 2 to 1, and only B
                // frees it.
                for (int j = 1; j <= n; ++j)
                    if (IstMatrixkante(M[v][j]) && --h[static_cast<std::size_t>(j)] == 0)
                        frei.push_back(j);
                if (!frei.empty())
                    q.push_back(frei);
                weiter(h, q, f);
            }
        };
    // Counted from the matrix, as the loop above counts down by the matrix; otherwise repeated
    // arcs would leave a node that never reaches 0.
    std::vector<int> hinein(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (IstMatrixkante(M[i][j]))
                ++hinein[static_cast<std::size_t>(j)];
    std::vector<int> erste;
    for (int j = 1; j <= n; ++j)
        if (hinein[static_cast<std::size_t>(j)] == 0)
            erste.push_back(j);
    // All nodes without an arc into them form the first batch. If there are none, the batch is
    // empty and the only order recorded is the empty one.
    weiter(hinein, {erste}, {});
    return alle;
}

// Every arrangement of the nodes, and every prefix of it: accepted exactly
// when Kahn's queue with some order of ties gives it, complete; and each
// accepted order sends every arc forward.
TEST(Reihenfolge, ATopologicalOrderIsKahnsWithAnyOrderOfTies)
{
    for (int nummer = 0; nummer < 200; ++nummer) {
        const TGraph G = Klein(nummer, true);
        const std::set<TFolge> alle = AlleSortierungen(G);
        TFolge folge(static_cast<std::size_t>(GenutzteKnoten(G)));
        std::iota(folge.begin(), folge.end(), 1);
        do {
            const TReihenfolgepruefung p = PruefeReihenfolge(TBefehl::TopologischeSortierung, G, folge);
            // For a graph with a cycle the set holds only shorter orders, so none of its
            // arrangements is found and each must be refused.
            const bool vollstaendig = alle.count(folge) == 1 && folge.size() == static_cast<std::size_t>(GenutzteKnoten(G));
            ASSERT_EQ(p.Moeglich, vollstaendig) << nummer << ": " << p.Text;
            if (p.Moeglich)
                for (int k = 1; k <= GenutzteKanten(G); ++k) {
                    // The arcs carry names, the order carries numbers, so each end is looked up
                    // first. Both iterators point into the same vector, and comparing them
                    // compares positions. A loop would give equal positions, but it is a cycle and
                    // never gets this far.
                    const auto a = std::find(folge.begin(), folge.end(), ErsterKnoten(G, G.Kanten[k].Von));
                    const auto b = std::find(folge.begin(), folge.end(), ErsterKnoten(G, G.Kanten[k].Nach));
                    if (G.Kanten[k].Gewicht >= 1) {
                        EXPECT_LT(a, b) << nummer;
                    }
                }
        } while (std::next_permutation(folge.begin(), folge.end()));
    }
    const TGraph G = MakeGraph("ABCD", {"AC,1", "BC,1", "CD,1"});
    TGraph D = G;
    D.Gerichtet = true;
    EXPECT_EQ(PruefeReihenfolge(TBefehl::TopologischeSortierung, D, "B A C D").Text,
              "Die Reihenfolge B, A, C, D ist möglich.");
    // C has two arcs into it, from A and B. After A one is left, and the message names that
    // number.
    EXPECT_EQ(PruefeReihenfolge(TBefehl::TopologischeSortierung, D, "A C B D").Text,
              "Nach A kann C nicht kommen: C hat noch 1 Pfeil hinein.");
    const TGraph F = [] {
        TGraph g = MakeGraph("ABC", {"AC,1"});
        g.Gerichtet = true;
        return g;
    }();
    // A, C, B would send the only arc forward and is still refused. A and B are in the first
    // batch, and C, freed by A, queues behind B, so only A, B, C and B, A, C are possible.
    EXPECT_EQ(PruefeReihenfolge(TBefehl::TopologischeSortierung, F, "A C B").Text,
              "Nach A kann C nicht kommen: C steht in der Queue hinter B.");
}

} // namespace
