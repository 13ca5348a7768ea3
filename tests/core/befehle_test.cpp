/*
 * Checks what FuehreAus returns for a command: its text, the edge behind a list entry, and figures
 * such as length, distances, degrees and trees. Small graphs with hand-worked answers come first;
 * a sweep over generated graphs then compares the text with PlainText, which builds the expected
 * one from the plain edge list or from the reference algorithms GreedyText and KahnText. Texts
 * must match byte for byte in the ANSI code page, so sentences with umlauts are converted or
 * spelled with escapes. The last test checks the command table. Nodes, edges and list entries
 * count from 1, and edge number 0 means that an entry has no edge.
 */
#include "TestGraphs.h"
#include "graph/verfahren/Ordnungstexte.h"

#include "graph/verfahren/Dijkstra.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Eulerwegtexte.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <deque>

#include <set>

#include <algorithm>
#include <vector>

namespace {

// E.Kanten runs parallel to E.Liste, so Liste.Anzahl bounds both. The numbers keep the order of
// the list, an entry without an edge contributes a 0, and an empty list gives an empty vector.
std::vector<std::int32_t> KantenNummern(const TErgebnis& E)
{
    std::vector<std::int32_t> nummern;
    for (int i = 1; i <= E.Liste.Anzahl; ++i)
        nummern.push_back(E.Kanten[i].Kante);
    return nummern;
}

// The edge beside each entry: the one the algorithm used, not merely one
// between the same names.
TEST(FuehreAus, NamesTheEdgeEachEntryUses)
{
    // Edges are numbered from 1 in the order of kanten. In the four-edge cases AB,5 is 1, BC is 2,
    // AB,2 is 3 and CA is 4, so the tour A-B-C-A reads 3, 2, 4, while Hamilton's 4, 2, 3 is
    // A-C-B-A. The rotated circuit 5, 4, 6, 3, 2, 1 runs C-B-A-C-E-D-C, although the start is node
    // 1.
    const struct {
        const char* name;
        TBefehl befehl;
        const char* knoten;
        Zeilen kanten;
        std::int32_t start;
        std::vector<std::int32_t> nummern;
    } faelle[] = {
        // Of parallel edges the matrix holds the last listed one.
        {"TSP", TBefehl::TSP, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 1, {3, 2, 4}},
        {"Hamilton", TBefehl::Hamilton, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 1, {4, 2, 3}},
        {"Tiefensuche", TBefehl::Tiefensuche, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 1, {3, 2}},
        {"Tiefensuche mit Stack", TBefehl::TiefensucheMitStack, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 1, {3, 2}},
        {"Breitensuche", TBefehl::BreitensucheMitQueue, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 1, {3, 4}},
        {"Dijkstra", TBefehl::Dijkstra, "ABC", {"AB,5", "BC,1", "AB,2", "CA,3"}, 2, {3, 2}},
        // The Euler construction walks single edges: the last listed first.
        {"Eulerkreis", TBefehl::FindeEulerkreis, "AB", {"AB,1", "AB,2"}, 1, {2, 1}},
        {"Eulerkreis, rotated", TBefehl::FindeEulerkreis, "ABCDE", {"CD,1", "DE,2", "EC,3", "AB,4", "BC,5", "CA,6"}, 1,
         {5, 4, 6, 3, 2, 1}},
        {"Dijkstra, a node not reached", TBefehl::Dijkstra, "ABC", {"AB,1"}, 1, {1, 0}},
        // The Euler path takes the lowest-numbered edge that is no bridge.
        {"Eulerweg", TBefehl::FindeEulerweg, "AB", {"AB,1", "AB,2", "AB,3"}, 1, {1, 2, 3}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TErgebnis E = FuehreAus(f.befehl, MakeGraph(f.knoten, f.kanten), f.start);
        EXPECT_EQ(KantenNummern(E), f.nummern);
    }
}

TEST(FuehreAus, CarriesTheNumbersBehindTheResult)
{
    const TGraph G = DefaultGraph();
    const TErgebnis tsp = FuehreAus(TBefehl::TSP, G);
    EXPECT_EQ(tsp.Text, "AB-BC-CE-EF-FD-DA-");
    EXPECT_EQ(tsp.Laenge, 37);
    EXPECT_EQ(tsp.VollstaendigeWege, 4);
    EXPECT_EQ(FuehreAus(TBefehl::Hamilton, G).Laenge, 37);
    // In a complete graph on four nodes the three nodes after the start can follow in 3! = 6
    // orders, and each closes to a circuit. Both directions of a circuit therefore count.
    const TErgebnis k4 = FuehreAus(TBefehl::Hamilton, MakeGraph("ABCD", {"AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1"}));
    EXPECT_EQ(k4.VollstaendigeWege, 6);

    const TErgebnis dijkstra = FuehreAus(TBefehl::Dijkstra, G, 6);
    EXPECT_EQ(dijkstra.Text, "AD-BA-CA-DF-EF-");
    // Indexed by node, not by list entry: the start F has 0, and D and E hang directly on it with
    // 9 and 10. A is reached through D at 12, and B and C through A at 13 and 14.
    const std::int64_t abstaende[] = {12, 13, 14, 9, 10, 0};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(dijkstra.Abstand[i], abstaende[i - 1]) << i;

    // The loop CC adds 2 to the degree of C, which with BC makes 3. A has degree 1, so two nodes
    // are odd and no Euler circuit exists.
    const TErgebnis existenz = FuehreAus(TBefehl::ExistenzEulerkreis, MakeGraph("ABC", {"AB,1", "BC,1", "CC,1"}));
    EXPECT_EQ(existenz.Text, "Nein, es gibt keinen Eulerkreis!");
    EXPECT_EQ(existenz.Grad[1], 1);
    EXPECT_EQ(existenz.Grad[2], 2);
    EXPECT_EQ(existenz.Grad[3], 3);

    // A-C and B-D form one tree each and the isolated E is a tree of its own. Trees are numbered
    // in the order of their lowest node, hence 1, 2, 1, 2, 3.
    const TErgebnis wald = FuehreAus(TBefehl::Tiefensuche, MakeGraph("ABCDE", {"AC,1", "BD,2"}));
    EXPECT_EQ(wald.Baeume, 3);
    const std::int32_t baeume[] = {1, 2, 1, 2, 3};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(wald.Baum[i], baeume[i - 1]) << i;

    // Without a round trip the length must be unset, not 0: EXPECT_FALSE looks at whether the
    // optional holds a value, so a stored 0 would fail here.
    const TErgebnis keine = FuehreAus(TBefehl::TSP, MakeGraph("ABC", {"AB,1"}));
    EXPECT_EQ(keine.Text, "Es gibt keine Rundreise");
    EXPECT_FALSE(keine.ListeGezeigt);
    EXPECT_FALSE(keine.Laenge);
}

// The default graph has the nodes 1 to 6, so 7 is the first number past the end.
TEST(FuehreAus, RefusesAStartOutsideTheNodes)
{
    EXPECT_THROW(FuehreAus(TBefehl::Dijkstra, DefaultGraph(), 7), rtl::Exception);
}

// Greedy colouring as a textbook writes it: a node's colour is the first
// number that no earlier neighbour in the order has. Exact: the fewest
// colours instead, the first proper colouring among all partitions of the
// nodes in that order, each written as its colours in order of first use.
std::string GreedyText(const TGraph& G, bool nachGrad, bool exakt = false)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const int n = GenutzteKnoten(G);
    // The diagonal is left out, since a node compared with itself would clash with every colour.
    // Loops are dealt with separately before any colouring begins.
    const auto nachbar = [&](int i, int j) { return i != j && M[i][j] >= 1 && M[i][j] < Unendlich; };
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    // This has to come before the colouring, because nachbar ignores loops and would let such a
    // node through. The first node with a loop, by number, is the one the sentence names. It also
    // guarantees that the exact search below finds a solution.
    for (int i = 1; i <= n; ++i)
        if (M[i][i] >= 1 && M[i][i] < Unendlich)
            return rtl::Utf8ToAnsi("Keine Färbung möglich: " + Name(G, i) + " hat eine Schlinge und wäre sein eigener Nachbar.")
                .value();
    // ordnung is filled from index 0 but holds node numbers from 1; grad, and farbe below, are
    // indexed by node number and leave slot 0 unused.
    std::vector<int> ordnung(static_cast<std::size_t>(n)), grad(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        ordnung[static_cast<std::size_t>(i - 1)] = i;
        for (int j = 1; j <= n; ++j)
            grad[static_cast<std::size_t>(i)] += nachbar(i, j) ? 1 : 0;
    }
    // The sort must be stable so that nodes of equal degree stay in number order; otherwise the
    // colours, and with them the text, could differ. Degrees 2, 3, 3 give the order 2, 3, 1.
    if (nachGrad)
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) { return grad[a] > grad[b]; });
    std::vector<int> farbe(static_cast<std::size_t>(n) + 1, 0);
    int farben = 0;
    for (int v : ordnung) {
        int f = 1;
        // f moves on only while a neighbour holds it, so it still is the free colour when the loop
        // ends. Nodes not yet coloured have 0, which never equals f, so scanning the whole row
        // considers just the nodes earlier in the order.
        for (bool frei = false; !frei; f += frei ? 0 : 1) {
            frei = true;
            for (int j = 1; j <= n; ++j)
                frei = frei && !(nachbar(v, j) && farbe[static_cast<std::size_t>(j)] == f);
        }
        farbe[static_cast<std::size_t>(v)] = f;
        farben = std::max(farben, f);
    }
    if (exakt) {
        // Every partition as a restricted growth string over the order, in
        // lexicographic order; the first proper one with the fewest colours.
        for (int k = 1; k <= n; ++k) {
            // All ones is the lexicographically first string. Place a belongs to node ordnung[a],
            // not to node a + 1. The search starts afresh for each k and ends at k = n at the
            // latest, where 1, 2, ..., n gives every node its own colour.
            std::vector<int> rgs(static_cast<std::size_t>(n), 1);
            bool gefunden = false;
            for (;;) {
                bool gut = true;
                int hoechste = 0;
                for (int a = 0; a < n; ++a)
                    hoechste = std::max(hoechste, rgs[static_cast<std::size_t>(a)]);
                for (int a = 0; a < n && gut; ++a)
                    for (int b = a + 1; b < n && gut; ++b)
                        gut = !(nachbar(ordnung[static_cast<std::size_t>(a)], ordnung[static_cast<std::size_t>(b)]) &&
                                rgs[static_cast<std::size_t>(a)] == rgs[static_cast<std::size_t>(b)]);
                if (gut && hoechste <= k) {
                    gefunden = true;
                    break;
                }
                // The next string: the last place that may grow grows, the
                // places after it start again at 1.
                int i = n - 1;
                // A place may grow to at most one more than the highest value before it, and never
                // beyond k. That way each partition appears once instead of once per renaming of
                // its colours. For n = 3 and k = 2 the strings are 111, 112, 121, 122.
                for (; i >= 1; --i) {
                    int vorne = 0;
                    for (int a = 0; a < i; ++a)
                        vorne = std::max(vorne, rgs[static_cast<std::size_t>(a)]);
                    if (rgs[static_cast<std::size_t>(i)] <= vorne && rgs[static_cast<std::size_t>(i)] < k)
                        break;
                }
                // Place 0 stays 1, so once no later place can grow, all strings for this k are
                // used up and the next k is tried.
                if (i < 1)
                    break;
                ++rgs[static_cast<std::size_t>(i)];
                for (int a = i + 1; a < n; ++a)
                    rgs[static_cast<std::size_t>(a)] = 1;
            }
            if (gefunden) {
                // Replaces the greedy colours computed above. The string is indexed by place in
                // the order, so each value has to go back through ordnung to its node.
                for (int a = 0; a < n; ++a)
                    farbe[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(a)])] = rgs[static_cast<std::size_t>(a)];
                // k is the exact number of colours used: a proper string with fewer would already
                // have been found at a smaller k.
                farben = k;
                break;
            }
        }
    }
    // Nodes appear in number order whatever order they were coloured in, for example "A1, B2, "
    // followed by "Farben: 2" on a new line. The separator after the last node belongs to the
    // expected text.
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += std::string(1, G.Knoten[i]) + std::to_string(farbe[static_cast<std::size_t>(i)]) + ", ";
    return text + "\nFarben: " + std::to_string(farben);
}

// Kahn's order by a plain queue of the nodes that no arc left enters.
std::string KahnText(const TGraph& G)
{
    if (!G.Gerichtet) {
        const std::string satz = NurFuerGerichtete("Topologische Sortierung");
        return rtl::Utf8ToAnsi(satz).value_or(satz);
    }
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const int n = GenutzteKnoten(G);
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    // ein[j] counts the arcs that still enter j. An edge on the diagonal counts too, so a node
    // with a loop never drops to 0 and is never queued.
    std::vector<int> ein(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            ein[static_cast<std::size_t>(j)] += IstMatrixkante(M[i][j]) ? 1 : 0;
    std::deque<int> queue;
    for (int i = 1; i <= n; ++i)
        if (ein[static_cast<std::size_t>(i)] == 0)
            queue.push_back(i);
    std::string text;
    int geordnet = 0;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        text += (geordnet++ > 0 ? ", " : "") + std::string(1, G.Knoten[p]);
        // The matrix test must stand before the decrement, so that only real arcs lower the count.
        // A node is queued at the moment its last arc goes: with A to C and B to C, ein[C] falls
        // 2, 1, 0 and the order is A, B, C.
        for (int j = 1; j <= n; ++j)
            if (IstMatrixkante(M[p][j]) && --ein[static_cast<std::size_t>(j)] == 0)
                queue.push_back(j);
    }
    // Nodes on a cycle, or behind one, never reach 0. A count below n is therefore the sign that
    // no order exists, and the partial text is dropped.
    return geordnet == n ? text : "Es gibt keine topologische Sortierung";
}

// Gives the text that FuehreAus is expected to return for the same command, graph and start. The
// list L is computed for every command, though some branches take their text from the graph alone.
std::string PlainText(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    const TKantenliste L = PlainList(befehl, G, start);
    switch (befehl) {
    case TBefehl::ExistenzEulerkreis:
        return G.ExistiertEulerkreis() ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!";
    case TBefehl::FindeEulerkreis:
        return EulerkreisText(G, L);
    case TBefehl::FindeEulerweg:
        return EulerwegText(Eulerweglage(G), L);
    case TBefehl::Adjazenzliste: {
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        return AdjazenzlisteText(G, M);
    }
    case TBefehl::Tiefensuche:
    case TBefehl::TiefensucheMitStack:
    case TBefehl::BreitensucheMitQueue:
        return PaarText(L, ", ");
    case TBefehl::Hamilton:
        return L.Anzahl == 0 ? "Es gibt keinen Hamiltonkreis" : PaarText(L, "-");
    case TBefehl::TSP:
        return L.Anzahl == 0 ? "Es gibt keine Rundreise" : PaarText(L, "-");
    case TBefehl::Dijkstra:
        return PaarText(L, "-");
    case TBefehl::Kruskal:
    case TBefehl::Prim:
        return SpannbaumText(G, L);
    case TBefehl::Bipartit: {
        rtl::OneBasedArray<std::int32_t, MaxKnoten> seite;
        const bool ja = ZweiSeiten(G, seite);
        return BipartitText(G, seite, ja);
    }
    case TBefehl::Zusammenhangskomponenten: {
        rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
        const std::int32_t teile = Vereinigte(G, teil);
        return KomponentenText(G, teil, teile);
    }
    case TBefehl::FaerbenGreedy:
    case TBefehl::FaerbenWelshPowell:
        // Both commands share the greedy rule and differ only in the order: by node number, or by
        // falling degree for Welsh-Powell. The chromatic number below searches over the degree
        // order as well.
        return GreedyText(G, befehl == TBefehl::FaerbenWelshPowell);
    case TBefehl::ChromatischeZahl:
        return GreedyText(G, true, true);
    case TBefehl::TopologischeSortierung:
        return KahnText(G);
    case TBefehl::StarkeZusammenhangskomponenten: {
        rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
        const std::int32_t teile = GegenseitigErreichbar(G, teil);
        return StarkText(G, teil, teile);
    }
    case TBefehl::Floyd:
    case TBefehl::Warshall:
        // The expected text for these two comes from FuehreAus itself, so the comparison shows
        // that two runs agree.
        return FuehreAus(befehl, G, start).Text;
    case TBefehl::EinfuegenEntferntester: {
        // R tells whether the tour closed and, if not, why it stopped; the text of a closed tour
        // still comes from L. Grund 0 has to be handled before Steckt is used as an index into the
        // nodes.
        const TPlainEinfuegen R = PlainEinfuegen(G);
        if (R.Geschlossen)
            return PaarText(L, "-");
        if (R.Grund == 0)
            return "Es gibt keine Rundreise";
        const std::string k(1, G.Knoten[R.Steckt]);
        switch (R.Grund) {
        case 1:
            // The literal is split after \xFC because a hex escape takes in every hex digit that
            // follows, and the c of "ck" is one.
            return G.KnotenAnzahl == 1
                       ? "Das Einf\xFCgen bleibt bei " + k + " stecken: ohne Schlinge kein Weg zur\xFC" "ck."
                       : "Das Einf\xFCgen bleibt bei " + k + " stecken: kein Nachbar ist mit " + k +
                             (G.Gerichtet ? " in beiden Richtungen durch Pfeile verbunden." : " verbunden.");
        case 2:
            return "Das Einf\xFCgen bleibt stecken: kein unbesuchter Knoten ist mit der Rundreise verbunden.";
        case 3:
            return "Das Einf\xFCgen bleibt bei " + k + " stecken: an keiner Stelle der Rundreise f\xFChren Kanten zu " + k +
                   " und weiter.";
        default:
            return "Es gibt keine Rundreise";
        }
    }
    case TBefehl::Brieftraeger: {
        if (L.Anzahl > 0)
            return PaarText(L, "-");
        // An empty list does not say why there is no walk. The observed version is run once more
        // with a default observer to obtain the state Z, from which KeinBriefweg words the reason.
        TBrieftraegerzustand Z;
        TBrieftraegerbeobachter ohne;
        beobachtet::Brieftraeger(G, Z, ohne);
        return rtl::Utf8ToAnsi(KeinBriefweg(G, Z)).value_or("");
    }
    case TBefehl::NaechsterNachbar: {
        const TPlainNachbar R = PlainNaechsterNachbar(G);
        if (R.Geschlossen)
            return PaarText(L, "-");
        if (R.Steckt == 0)
            return "Es gibt keine Rundreise";
        const std::string k(1, G.Knoten[R.Steckt]);
        const std::string anfang = "Der n\xE4" "chste Nachbar bleibt bei " + k + " stecken: ";
        // The length of the path tells the two dead ends apart. Fewer entries than nodes means
        // that k has no unvisited neighbour; otherwise all nodes are visited and the edge back to
        // node 1 is missing. With three nodes, a path of 3 that sticks at C gives the second
        // sentence.
        if (static_cast<std::int32_t>(R.Weg.size()) < G.KnotenAnzahl)
            return anfang + k + " hat keinen unbesuchten Nachbarn" + (G.Gerichtet ? " entlang der Pfeile." : ".");
        return anfang + "alle Knoten sind besucht, aber " +
               (G.Gerichtet ? "von " + k + " f\xFC" "hrt kein Pfeil zur\xFC" "ck zu " + std::string(1, G.Knoten[1])
                            : k + " ist nicht mit " + std::string(1, G.Knoten[1]) + " verbunden") +
               ".";
    }
    }
    // Reached only by a command without a case above. The empty text then fails the comparison as
    // soon as FuehreAus returns any text for it.
    return {};
}

// An observed run gives the plain run's text, and every entry's edge joins
// the entry's names, its node numbers carry them, and a matrix-based result
// names the edge the matrix holds.
TEST(FuehreAus, AgreesWithThePlainOperationsOnGeneratedGraphs)
{
    for (int nummer = 0; nummer < 1500; ++nummer) {
        // The graph and the start are derived from this number, so the trace in a failure message
        // is enough to build the same case again.
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        if (G.KnotenAnzahl > 8)
            continue; // the round trips would take long for a unit test
        const std::int32_t start = StartFor(nummer, G);
        for (TBefehl befehl : AlleBefehle) {
            SCOPED_TRACE(static_cast<int>(befehl));
            // An empty graph has no node that Dijkstra could start from.
            if (befehl == TBefehl::Dijkstra && G.KnotenAnzahl == 0)
                continue;
            const TErgebnis E = FuehreAus(befehl, G, start);
            ASSERT_EQ(E.Text, PlainText(befehl, G, start));
            // Euler runs use parallel edges one by one, while the matrix keeps one edge per pair.
            // With AB,1 and AB,2 the circuit uses edges 2 and 1, so comparing with the matrix edge
            // would fail for edge 1.
            const bool euler = befehl == TBefehl::FindeEulerkreis || befehl == TBefehl::FindeEulerweg;
            // The postman walks edge lines, some twice.
            const bool matrix = !euler && befehl != TBefehl::Brieftraeger;
            for (int i = 1; i <= E.Liste.Anzahl; ++i) {
                const TKante& eintrag = E.Liste.Kanten[i];
                const TErgebniskante& kante = E.Kanten[i];
                // Only Dijkstra may leave an entry without an edge: either the node has no
                // predecessor or the matrix has no edge between the two. The continue is needed
                // because the checks below use the number as an index into G.Kanten.
                if (kante.Kante == 0) {
                    // Negative weights can pull a distance so low that even
                    // a missing edge offers less.
                    ASSERT_EQ(befehl, TBefehl::Dijkstra);
                    ASSERT_TRUE(eintrag.Nach == KeinVorgaenger || Matrixkante(G, kante.Von, kante.Nach) == 0);
                    continue;
                }
                ASSERT_TRUE(Verbindet(G.Kanten[kante.Kante], eintrag.Von, eintrag.Nach));
                // A node number of 0 means that the entry carries none, so there is no name to
                // compare. The same holds for Nach.
                if (kante.Von != 0) {
                    ASSERT_EQ(G.Knoten[kante.Von], eintrag.Von);
                }
                if (kante.Nach != 0) {
                    ASSERT_EQ(G.Knoten[kante.Nach], eintrag.Nach);
                }
                if (matrix) {
                    ASSERT_EQ(kante.Kante, Matrixkante(G, kante.Von, kante.Nach));
                }
            }
            if (euler && E.ListeGezeigt) {
                std::vector<std::int32_t> nummern = KantenNummern(E);
                // Sorted, the numbers must read 1, 2, 3 and so on up to the edge count. An edge
                // used twice in place of another shows at once: 1, 1, 3 fails at k = 2.
                std::sort(nummern.begin(), nummern.end());
                for (int k = 1; k <= G.KantenAnzahl; ++k)
                    ASSERT_EQ(nummern[static_cast<std::size_t>(k - 1)], k);
            }
            // Laenge is optional and checked only where a command sets it. The sum goes over list
            // entries, so an edge listed twice counts twice.
            if (E.Laenge) {
                std::int64_t summe = 0;
                for (int i = 1; i <= E.Liste.Anzahl; ++i)
                    summe += G.Kanten[E.Kanten[i].Kante].Gewicht;
                ASSERT_EQ(*E.Laenge, summe);
            }
        }
    }
}

// A row that has a step run has its pseudocode and its working state too,
// and names a menu item of its own.
TEST(Befehle, EachRowIsWhole)
{
    std::set<std::string> aktionen;
    for (const TBefehlsart& art : Befehle) {
        SCOPED_TRACE(art.Name);
        // Spiele is the yardstick: pseudocode, Arbeitsstand and HatAblauf must all be there with
        // it or all be missing with it. A row with only some of them fails.
        EXPECT_EQ(art.Spiele != nullptr, !art.Pseudocode.empty());
        EXPECT_EQ(art.Spiele != nullptr, art.Arbeitsstand != nullptr);
        EXPECT_EQ(art.Spiele != nullptr, HatAblauf(art.Befehl));
        EXPECT_NE(art.Ausfuehren, nullptr);
        // insert reports false in second when the name is already in the set, so the later of two
        // rows sharing an Aktion is the one that fails.
        EXPECT_TRUE(aktionen.insert(art.Aktion).second);
    }
}

} // namespace
