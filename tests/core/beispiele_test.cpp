/*
 * Checks the example graphs against the table that lists them and against what each picture
 * promises: degrees, parts, cycles, distances and walks. A test reads its file through Lade or the
 * caching Graph, then measures the result with small helpers that work from the node and edge
 * lists alone, so the expected values mostly do not lean on the graph's own algorithms. The cache
 * is the one thing that tests share and that changes; it hands out const references, so a test
 * that wants another graph alters a copy. Nodes, edges and walks are counted from 1 throughout.
 */
#include "graph/bild/Anordnen.h"
#include "graph/datei/Beispiele.h"
#include "graph/datei/Graphdatei.h"
#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/Zeilenlisten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Ordner = fs::path(GRAPHEN_SOURCE_DIR) / "beispiele";

TGraphdatei Lade(const char* datei)
{
    return LadeGraphdatei(Ordner / datei);
}

// Reads a file on its first use only. The reference stays good while further files are loaded,
// because a std::map does not move its entries; a test may hold several graphs at once. The key is
// a std::string copy, so the name passed in may be a temporary.
const TGraph& Graph(const char* datei)
{
    static std::map<std::string, TGraph> gelesen;
    auto g = gelesen.find(datei);
    if (g == gelesen.end())
        g = gelesen.emplace(datei, Lade(datei).Graph).first;
    return g->second;
}

std::map<char, int> Grade(const TGraph& G)
{
    std::map<char, int> grad;
    // Entering every node with 0 first keeps a node without edges in the result. Parallel edges
    // count one by one, and for arcs the degree is incoming plus outgoing.
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        grad[G.Knoten[i]] = 0;
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        ++grad[G.Kanten[k].Von];
        ++grad[G.Kanten[k].Nach];
    }
    return grad;
}

// Counts the parts by a union of names, ignoring the direction of arcs. For nodes A, B, C and the
// edge A-B, A is hung under B, the roots are B and C, and the answer is 2.
int Teile(const TGraph& G)
{
    std::map<char, char> teil;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        teil[G.Knoten[i]] = G.Knoten[i];
    const auto wurzel = [&](char c) {
        while (teil[c] != c)
            c = teil[c];
        return c;
    };
    // Roots are joined, not the end nodes themselves. If both ends already share a root it is set
    // to itself, so no ring arises and the search for a root ends.
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        teil[wurzel(G.Kanten[k].Von)] = wurzel(G.Kanten[k].Nach);
    std::set<char> wurzeln;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        wurzeln.insert(wurzel(G.Knoten[i]));
    return static_cast<int>(wurzeln.size());
}

// Every two nodes joined once, no loops.
bool Einfach(const TGraph& G)
{
    std::set<std::pair<char, char>> paare;
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& e = G.Kanten[k];
        // Ordering the two names makes A-B and B-A the same pair, so two opposite arcs also count
        // as joined twice.
        if (e.Von == e.Nach || !paare.insert({std::min(e.Von, e.Nach), std::max(e.Von, e.Nach)}).second)
            return false;
    }
    return true;
}

TEST(Beispiele, TheTableNamesEveryFileOfTheFolderOnce)
{
    std::set<std::string> tabelle, ordner;
    for (const TBeispiel& b : Beispiele)
        EXPECT_TRUE(tabelle.insert(b.Datei).second) << b.Datei;
    for (const auto& eintrag : fs::directory_iterator(Ordner))
        ordner.insert(eintrag.path().filename().string());
    // Comparing whole sets fails both ways: for a file that the table lacks and for an entry
    // without a file.
    EXPECT_EQ(tabelle, ordner);
}

TEST(Beispiele, EachOpensWithGoodPlacesAndReadsAsTheListsShowIt)
{
    for (const TBeispiel& b : Beispiele) {
        SCOPED_TRACE(b.Datei);
        const TGraphdatei d = Lade(b.Datei);
        ASSERT_TRUE(d.Orte.has_value());
        const TGraph& G = d.Graph;
        // The graph is written out as list lines and read back; a line the reader objects to shows
        // up as a finding.
        EXPECT_TRUE(LiesListen(TListen{KnotenZeilen(G), KantenZeilen(G), G.Gerichtet}).Befunde.empty());
        for (int i = 1; i <= G.KnotenAnzahl; ++i)
            for (int j = i + 1; j <= G.KnotenAnzahl; ++j)
                EXPECT_GE(Laenge(d.Orte->Ort(i, G.KnotenAnzahl) - d.Orte->Ort(j, G.KnotenAnzahl)), Mindestabstand) << i << j;
        EXPECT_FALSE(Beispielname(b).empty());
        EXPECT_EQ(Beispielname(b).find('&'), std::string::npos);
    }
}

TEST(Beispiele, TheHouseHasAnEulerPathFromDToE)
{
    const TGraph& G = Graph("haus-vom-nikolaus.txt");
    TKantenliste L;
    G.FindeEulerweg(L);
    ASSERT_EQ(L.Anzahl, 8);
    // Compared as a set, since the walk may begin at either end.
    EXPECT_EQ((std::set<char>{L.Kanten[1].Von, L.Kanten[L.Anzahl].Nach}), (std::set<char>{'D', 'E'}));
}

TEST(Beispiele, KoenigsbergHasNoEulerPath)
{
    const TGraph& G = Graph("koenigsberger-bruecken.txt");
    EXPECT_EQ(G.KnotenAnzahl, 4);
    EXPECT_EQ(G.KantenAnzahl, 7);
    // Seven edges on four nodes, which have only six pairs, must join some pair twice. With all
    // four degrees odd there can be no Euler path, which allows at most two odd nodes.
    EXPECT_FALSE(Einfach(G));
    for (const auto& [name, grad] : Grade(G))
        EXPECT_EQ(grad % 2, 1) << name;
    TKantenliste L;
    G.FindeEulerweg(L);
    EXPECT_EQ(L.Anzahl, 0);
}

TEST(Beispiele, TheCompleteGraphsJoinEveryPair)
{
    for (int n = 3; n <= 10; ++n) {
        const TGraph& G = Graph(("k" + std::to_string(n) + ".txt").c_str());
        EXPECT_EQ(G.KnotenAnzahl, n);
        // The count alone could be met with a doubled edge; together with Einfach it means every
        // pair. For n = 4 that is 6 edges on 6 pairs.
        EXPECT_EQ(G.KantenAnzahl, n * (n - 1) / 2);
        EXPECT_TRUE(Einfach(G));
    }
}

TEST(Beispiele, CycleWheelPetersenTreeAndTwoParts)
{
    const TGraph& kreis = Graph("kreis.txt");
    EXPECT_EQ(kreis.KantenAnzahl, kreis.KnotenAnzahl);
    for (const auto& [name, grad] : Grade(kreis))
        EXPECT_EQ(grad, 2) << name;
    // Degree 2 everywhere would also fit two separate triangles; only one part makes it a single
    // cycle.
    EXPECT_EQ(Teile(kreis), 1);

    const TGraph& rad = Graph("rad.txt");
    // The hub is the first node of the list and touches all others; a rim node has two rim
    // neighbours and the hub.
    for (const auto& [name, grad] : Grade(rad))
        EXPECT_EQ(grad, name == rad.Knoten[1] ? rad.KnotenAnzahl - 1 : 3) << name;
    EXPECT_TRUE(Einfach(rad));

    const TGraph& petersen = Graph("petersen.txt");
    EXPECT_EQ(petersen.KnotenAnzahl, 10);
    EXPECT_EQ(petersen.KantenAnzahl, 15);
    EXPECT_TRUE(Einfach(petersen));
    for (const auto& [name, grad] : Grade(petersen))
        EXPECT_EQ(grad, 3) << name;
    // No cycle shorter than five: no triangle, no square.
    TAdjazenzmatrix M;
    petersen.Adjazenzmatrix(M);
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            for (int c = 1; c <= 10; ++c) {
                // Keeps only paths a-b-c of three different nodes. An edge a-c would close a
                // triangle, and a fourth node d next to both c and a would close a square.
                if (a == b || b == c || a == c || M[a][b] != 1 || M[b][c] != 1)
                    continue;
                EXPECT_NE(M[a][c], 1);
                for (int d = 1; d <= 10; ++d) {
                    if (d != a && d != b && d != c) {
                        EXPECT_FALSE(M[c][d] == 1 && M[d][a] == 1);
                    }
                }
            }

    const TGraph& baum = Graph("baum.txt");
    // One edge fewer than nodes, in one part, leaves no room for a cycle.
    EXPECT_EQ(baum.KantenAnzahl, baum.KnotenAnzahl - 1);
    EXPECT_EQ(Teile(baum), 1);

    EXPECT_EQ(Teile(Graph("zwei-teile.txt")), 2);
}

TEST(Beispiele, TheMapsDistancesAreRoadsNoDetourBeats)
{
    const TGraph& G = Graph("deutschlandkarte.txt");
    EXPECT_EQ(G.KnotenAnzahl, 10);
    EXPECT_TRUE(Einfach(G));
    EXPECT_EQ(Teile(G), 1);
    std::int64_t d[MaxKnoten + 1][MaxKnoten + 1];
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            d[a][b] = M[a][b];
    // The stopover c must be the outermost loop: after its round, d[a][b] is the shortest way with
    // stops among nodes 1 to c. Further in, ways with several stops could be missed.
    for (int c = 1; c <= 10; ++c)
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= 10; ++b)
                d[a][b] = std::min(d[a][b], d[a][c] + d[c][b]);
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& e = G.Kanten[k];
        EXPECT_GE(e.Gewicht, 100);
        // A road of 300 would fail here if two others led there in 120 + 150 = 270.
        EXPECT_EQ(d[ErsterKnoten(G, e.Von)][ErsterKnoten(G, e.Nach)], e.Gewicht) << e.Von << e.Nach;
    }
    TKantenliste rundreise;
    G.TSP(rundreise);
    // A round trip through ten nodes has ten edges, the way back included.
    EXPECT_EQ(rundreise.Anzahl, 10);

    const TBeispiel& karte = *std::find_if(std::begin(Beispiele), std::end(Beispiele), [](const TBeispiel& b) {
        return std::string(b.Datei) == "deutschlandkarte.txt";
    });
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        EXPECT_NE(std::string(karte.Legende).find(std::string(1, G.Knoten[i]) + "\u00A0"), std::string::npos);
    // rfind from position 0 yields 0 only if the message begins with this text.
    EXPECT_EQ(Beispielmeldung(karte).rfind("Beispiel „Deutschlandkarte“: B\u00A0Berlin, D\u00A0Dresden", 0), 0u);
}

// The nodes that can reach each other both ways, node by node, by the
// closure of the arcs.
std::vector<std::set<int>> StarkeKomponenten(const TGraph& G)
{
    const int n = G.KnotenAnzahl;
    std::vector<std::vector<bool>> weg(n + 1, std::vector<bool>(n + 1));
    // A node reaches itself, so one on no cycle still forms a component of its own.
    for (int i = 1; i <= n; ++i)
        weg[i][i] = true;
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        weg[ErsterKnoten(G, G.Kanten[k].Von)][ErsterKnoten(G, G.Kanten[k].Nach)] = true;
    for (int c = 1; c <= n; ++c)
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (weg[a][c] && weg[c][b])
                    weg[a][b] = true;
    // Nodes of one component build the same set, and the outer set keeps it once. Arcs 1→2, 2→1
    // and 2→3 give {1,2}, {1,2} and {3}, hence two components.
    std::set<std::set<int>> komponenten;
    for (int a = 1; a <= n; ++a) {
        std::set<int> k;
        for (int b = 1; b <= n; ++b)
            if (weg[a][b] && weg[b][a])
                k.insert(b);
        komponenten.insert(k);
    }
    return {komponenten.begin(), komponenten.end()};
}

// A depth-first search that meets a node still on its path finds a cycle.
bool HatKreis(const TGraph& G)
{
    // 0 is unseen, 1 on the current path, 2 finished. Meeting a finished node is no cycle: with
    // 1→2, 1→3, 2→4 and 3→4, node 4 is met twice.
    std::vector<int> farbe(G.KnotenAnzahl + 1, 0);
    const std::function<bool(int)> besuche = [&](int a) {
        farbe[a] = 1;
        for (int k = 1; k <= G.KantenAnzahl; ++k) {
            if (ErsterKnoten(G, G.Kanten[k].Von) != a)
                continue;
            const int b = ErsterKnoten(G, G.Kanten[k].Nach);
            if (farbe[b] == 1 || (farbe[b] == 0 && besuche(b)))
                return true;
        }
        farbe[a] = 2;
        return false;
    };
    // Every unseen node starts a search, since a cycle need not be reachable from the first one.
    for (int a = 1; a <= G.KnotenAnzahl; ++a)
        if (farbe[a] == 0 && besuche(a))
            return true;
    return false;
}

// The name must stand in the table, as the search result is dereferenced directly.
const TBeispiel& Beispiel(const std::string& datei)
{
    return *std::find_if(std::begin(Beispiele), std::end(Beispiele),
                         [&](const TBeispiel& b) { return b.Datei == datei; });
}

TEST(Beispiele, TheDirectedOnesOpenDirectedInTheirOwnSubmenu)
{
    const std::set<std::string> gerichtet{"anziehen.txt", "einbahnstrassen.txt", "zwei-starke-komponenten.txt"};
    for (const TBeispiel& b : Beispiele) {
        SCOPED_TRACE(b.Datei);
        const bool soll = gerichtet.count(b.Datei) > 0;
        EXPECT_EQ(Lade(b.Datei).Graph.Gerichtet, soll);
        EXPECT_EQ(b.Gruppe == GerichteteGraphen, soll);
        // Every arc joins two listed nodes.
        const TGraph& G = Graph(b.Datei);
        for (int k = 1; soll && k <= G.KantenAnzahl; ++k) {
            EXPECT_NE(ErsterKnoten(G, G.Kanten[k].Von), 0) << k;
            EXPECT_NE(ErsterKnoten(G, G.Kanten[k].Nach), 0) << k;
        }
    }
}

TEST(Beispiele, GettingDressedHasNoCycleAndItsLegendNamesEveryNode)
{
    const TGraph& G = Graph("anziehen.txt");
    EXPECT_LE(G.KnotenAnzahl, MaxKnoten);
    EXPECT_FALSE(HatKreis(G));
    EXPECT_TRUE(Einfach(G));
    EXPECT_EQ(Teile(G), 1);
    const std::string legende = Beispiel("anziehen.txt").Legende;
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        EXPECT_NE(legende.find(std::string(1, G.Knoten[i]) + "\u00A0"), std::string::npos) << G.Knoten[i];
    // What the names promise: underpants before trousers before shoes, socks before shoes.
    const std::map<char, std::string> wort{{'U', "Unterhose"}, {'H', "Hose"}, {'C', "Schuhe"}, {'S', "Socken"}};
    for (const auto& [name, text] : wort)
        EXPECT_NE(legende.find(std::string(1, name) + "\u00A0" + text), std::string::npos) << text;
    std::set<std::pair<char, char>> pfeile;
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        pfeile.insert({G.Kanten[k].Von, G.Kanten[k].Nach});
    for (const auto& pfeil : {std::pair{'U', 'H'}, std::pair{'H', 'C'}, std::pair{'S', 'C'}})
        EXPECT_TRUE(pfeile.count(pfeil)) << pfeil.first << pfeil.second;
    // The test's search does find a cycle where there is one.
    TGraph mitKreis = G;
    // U→H→C is checked above, so C→U closes a ring. The graph is a copy because the cached one is
    // shared.
    mitKreis.Kanten[++mitKreis.KantenAnzahl] = {'C', 'U', 1};
    EXPECT_TRUE(HatKreis(mitKreis));
}

TEST(Beispiele, TheOneWayStreetsReachEveryCrossingAndSomeOnlyByADetour)
{
    const TGraph& G = Graph("einbahnstrassen.txt");
    // One strong component: every crossing can be reached from every other.
    EXPECT_EQ(StarkeKomponenten(G).size(), 1u);
    std::set<std::pair<char, char>> pfeile;
    bool einbahn = false, beideRichtungen = false;
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const TKante& e = G.Kanten[k];
        EXPECT_NE(e.Von, e.Nach);
        EXPECT_GT(e.Gewicht, 0);
        EXPECT_TRUE(pfeile.insert({e.Von, e.Nach}).second);
    }
    // Each arc is looked up reversed: found, the street runs both ways; otherwise it is one-way.
    // Both kinds must occur.
    for (const auto& [von, nach] : pfeile)
        (pfeile.count({nach, von}) ? beideRichtungen : einbahn) = true;
    EXPECT_TRUE(einbahn);
    EXPECT_TRUE(beideRichtungen);
}

TEST(Beispiele, TwoStrongComponentsJoinedOneWay)
{
    const TGraph& G = Graph("zwei-starke-komponenten.txt");
    const auto komponenten = StarkeKomponenten(G);
    ASSERT_EQ(komponenten.size(), 2u);
    EXPECT_TRUE(HatKreis(G));
    // One part but two strong components: the arcs between them all run the same way, or the two
    // would merge.
    EXPECT_EQ(Teile(G), 1);
    for (const auto& k : komponenten)
        EXPECT_GE(k.size(), 2u);
}

} // namespace
