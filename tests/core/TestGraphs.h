#pragma once

#include "graph/befehle/Befehle.h"
#include "graph/datei/Graphdatei.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/verfahren/Ordnung.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Spannbaum.h"
#include "graph/verfahren/Struktur.h"
#include "rtl/Bytes.h"
#include "rtl/Textdatei.h"
#include "rtl/Zufall.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The graphs of the tests, core and window alike.

// The graph the window starts with, as its two lists...
inline const Zeilen DefaultNodeLines{"A", "B", "C", "D", "E", "F"};
inline const Zeilen DefaultEdgeLines{"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10"};

// ...and as the file that saving it writes: 19 lines, 109 bytes.
inline const std::string DefaultFile = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                       "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";

// A graph from its node names ("ABC", one per character) and edge lines.
inline TGraph MakeGraph(std::string_view names, const Zeilen& edgeLines)
{
    Zeilen nodeLines;
    for (char name : names)
        nodeLines.emplace_back(1, name);
    return GraphAusZeilen(nodeLines, edgeLines);
}

inline TGraph DefaultGraph()
{
    return GraphAusZeilen(DefaultNodeLines, DefaultEdgeLines);
}

// The largest search there is: MaxKnoten nodes, every pair joined, so 9!
// complete paths from node 1. The weights are distinct (k * 17 mod 46 runs
// through 1 to 45), so shorter round trips keep turning up along the search.
inline TGraph VollstaendigerGraph()
{
    TGraph G;
    G.KnotenAnzahl = MaxKnoten;
    for (int i = 1; i <= MaxKnoten; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    int k = 0;
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = i + 1; j <= MaxKnoten; ++j) {
            ++k;
            G.Kanten[k] = {G.Knoten[i], G.Knoten[j], k * 17 % 46};
        }
    }
    G.KantenAnzahl = k;
    return G;
}

// Nearest neighbour by plain loops: the walk from node 1, its weight, and
// the node it got stuck at (0 when it closed or had no node).
struct TPlainNachbar {
    std::vector<std::int32_t> Weg;
    std::int64_t Laenge = 0;
    bool Geschlossen = false;
    std::int32_t Steckt = 0;
};

inline TPlainNachbar PlainNaechsterNachbar(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = G.KnotenAnzahl;
    TPlainNachbar R;
    if (n < 1 || n > MaxKnoten)
        return R;
    std::vector<bool> drin(static_cast<std::size_t>(n) + 1, false);
    R.Weg.push_back(1);
    drin[1] = true;
    while (static_cast<std::int32_t>(R.Weg.size()) < n) {
        const std::int32_t k = R.Weg.back();
        std::int32_t beste = 0;
        // From the top down, so that an equal weight moves to the lower number.
        for (std::int32_t i = n; i >= 1; --i)
            if (!drin[static_cast<std::size_t>(i)] && IstMatrixkante(M[k][i]) && (beste == 0 || M[k][i] <= M[k][beste]))
                beste = i;
        if (beste == 0) {
            R.Steckt = k;
            return R;
        }
        R.Laenge += M[k][beste];
        R.Weg.push_back(beste);
        drin[static_cast<std::size_t>(beste)] = true;
    }
    if (!IstMatrixkante(M[R.Weg.back()][1])) {
        R.Steckt = R.Weg.back();
        return R;
    }
    R.Laenge += M[R.Weg.back()][1];
    R.Geschlossen = true;
    return R;
}

// Farthest insertion by plain loops over a vector tour; Steckt as in
// TEinfuegezustand, Grund 1 no partner for node 1, 2 no node joined to the
// tour, 3 no place for the node.
struct TPlainEinfuegen {
    std::vector<std::int32_t> Tour;
    std::int64_t Laenge = 0;
    bool Geschlossen = false;
    std::int32_t Steckt = 0;
    int Grund = 0;
};

inline TPlainEinfuegen PlainEinfuegen(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = G.KnotenAnzahl;
    TPlainEinfuegen R;
    if (n < 1 || n > MaxKnoten)
        return R;
    const auto kante = [&](std::int32_t a, std::int32_t b) { return IstMatrixkante(M[a][b]); };
    const auto laenge = [&] {
        std::int64_t summe = 0;
        for (std::size_t i = 0; i < R.Tour.size(); ++i)
            summe += M[R.Tour[i]][R.Tour[(i + 1) % R.Tour.size()]];
        return summe;
    };
    R.Tour = {1};
    if (n == 1) {
        R.Geschlossen = kante(1, 1);
        R.Laenge = R.Geschlossen ? M[1][1] : 0;
        R.Steckt = R.Geschlossen ? 0 : 1;
        R.Grund = R.Geschlossen ? 0 : 1;
        return R;
    }
    std::int32_t partner = 0;
    for (std::int32_t j = n; j >= 2; --j)
        if (kante(1, j) && kante(j, 1) && (partner == 0 || M[1][j] + std::int64_t{M[j][1]} >= M[1][partner] + std::int64_t{M[partner][1]}))
            partner = j;
    if (partner == 0) {
        R.Steckt = 1;
        R.Grund = 1;
        return R;
    }
    R.Tour.push_back(partner);
    while (static_cast<std::int32_t>(R.Tour.size()) < n) {
        std::int32_t v = 0;
        std::int64_t weitester = -1;
        for (std::int32_t u = 1; u <= n; ++u) {
            if (std::find(R.Tour.begin(), R.Tour.end(), u) != R.Tour.end())
                continue;
            std::int64_t nah = -1;
            for (const std::int32_t t : R.Tour)
                for (const std::int64_t d : {kante(t, u) ? std::int64_t{M[t][u]} : -1, kante(u, t) ? std::int64_t{M[u][t]} : -1})
                    if (d >= 0 && (nah < 0 || d < nah))
                        nah = d;
            if (nah > weitester) {
                weitester = nah;
                v = u;
            }
        }
        if (v == 0) {
            R.Steckt = R.Tour.back();
            R.Grund = 2;
            return R;
        }
        std::size_t stelle = R.Tour.size();
        std::int64_t zuwachs = 0;
        for (std::size_t i = 0; i < R.Tour.size(); ++i) {
            const std::int32_t a = R.Tour[i], b = R.Tour[(i + 1) % R.Tour.size()];
            const std::int64_t mehr = std::int64_t{M[a][v]} + M[v][b] - M[a][b];
            if (kante(a, v) && kante(v, b) && (stelle == R.Tour.size() || mehr < zuwachs)) {
                stelle = i;
                zuwachs = mehr;
            }
        }
        if (stelle == R.Tour.size()) {
            R.Steckt = v;
            R.Grund = 3;
            return R;
        }
        R.Tour.insert(R.Tour.begin() + static_cast<std::ptrdiff_t>(stelle) + 1, v);
    }
    R.Laenge = laenge();
    R.Geschlossen = true;
    return R;
}

// The list the graph's own operation for the command fills; empty for the
// commands that fill none.
inline TKantenliste PlainList(TBefehl befehl, const TGraph& G, std::int32_t start)
{
    TKantenliste L;
    switch (befehl) {
    case TBefehl::FindeEulerkreis:
        G.FindeEulerkreis(L);
        break;
    case TBefehl::FindeEulerweg:
        G.FindeEulerweg(L);
        break;
    case TBefehl::Tiefensuche:
        G.Tiefensuche(L);
        break;
    case TBefehl::TiefensucheMitStack:
        G.TiefensucheMitStack(L);
        break;
    case TBefehl::BreitensucheMitQueue:
        G.BreitensucheMitQueue(L);
        break;
    case TBefehl::Hamilton:
        G.Hamiltonkreis(L);
        break;
    case TBefehl::TSP:
        G.TSP(L);
        break;
    case TBefehl::Dijkstra:
        G.Dijkstra(start, L);
        break;
    case TBefehl::Kruskal:
        Kruskal(G, L);
        break;
    case TBefehl::Prim:
        Prim(G, L);
        break;
    case TBefehl::Bipartit: {
        TStrukturzustand Z;
        TStrukturbeobachter ohne;
        beobachtet::Bipartit(G, Z, L, ohne);
        break;
    }
    case TBefehl::Zusammenhangskomponenten: {
        TStrukturzustand Z;
        TStrukturbeobachter ohne;
        beobachtet::Zusammenhangskomponenten(G, Z, L, ohne);
        break;
    }
    case TBefehl::NaechsterNachbar: {
        const TPlainNachbar R = PlainNaechsterNachbar(G);
        if (!R.Geschlossen)
            break;
        L.Anzahl = static_cast<std::int32_t>(R.Weg.size());
        for (std::size_t i = 0; i < R.Weg.size(); ++i) {
            L.Kanten[static_cast<std::int32_t>(i) + 1].Von = G.Knoten[R.Weg[i]];
            L.Kanten[static_cast<std::int32_t>(i) + 1].Nach = G.Knoten[R.Weg[(i + 1) % R.Weg.size()]];
        }
        break;
    }
    case TBefehl::Brieftraeger: {
        // The plain construction on the graph with the doubled lines, from
        // the first node with a line.
        TBrieftraegerzustand Z;
        TBrieftraegerbeobachter ohne;
        beobachtet::Brieftraeger(G, Z, ohne);
        if (Z.Lage != TBrieflage::Gefunden)
            break;
        TGraph E = Z.Erweitert;
        std::int32_t erster = 1;
        while (Z.Grad[erster] == 0)
            ++erster;
        std::swap(E.Knoten[1], E.Knoten[erster]);
        E.FindeEulerkreis(L);
        break;
    }
    case TBefehl::EinfuegenEntferntester: {
        const TPlainEinfuegen R = PlainEinfuegen(G);
        if (!R.Geschlossen)
            break;
        L.Anzahl = static_cast<std::int32_t>(R.Tour.size());
        for (std::size_t i = 0; i < R.Tour.size(); ++i) {
            L.Kanten[static_cast<std::int32_t>(i) + 1].Von = G.Knoten[R.Tour[i]];
            L.Kanten[static_cast<std::int32_t>(i) + 1].Nach = G.Knoten[R.Tour[(i + 1) % R.Tour.size()]];
        }
        break;
    }
    case TBefehl::TopologischeSortierung: {
        TTopozustand Z;
        TTopobeobachter ohne;
        if (G.Gerichtet)
            beobachtet::TopologischeSortierung(G, Z, L, ohne);
        break;
    }
    case TBefehl::StarkeZusammenhangskomponenten:
    case TBefehl::ExistenzEulerkreis:
    case TBefehl::Adjazenzliste:
    case TBefehl::FaerbenGreedy:
    case TBefehl::FaerbenWelshPowell:
    case TBefehl::ChromatischeZahl:
    case TBefehl::Floyd:
    case TBefehl::Warshall:
        break;
    }
    return L;
}

// The parts by the matrix rule, by a plain union-find over every pair of
// nodes, numbered from 1 in the order of their lowest node; their number.
inline std::int32_t Vereinigte(const TGraph& G, rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = GenutzteKnoten(G);
    rtl::OneBasedArray<std::int32_t, MaxKnoten> oben{};
    for (std::int32_t i = 1; i <= n; ++i)
        oben[i] = i;
    const auto wurzel = [&oben](std::int32_t v) {
        while (oben[v] != v)
            v = oben[v];
        return v;
    };
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            if (IstMatrixkante(M[i][j]))
                oben[wurzel(i)] = wurzel(j);
    std::int32_t teile = 0;
    teil.Fill(0);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t vorne = 0;
        for (std::int32_t j = 1; j < i && vorne == 0; ++j)
            if (wurzel(j) == wurzel(i))
                vorne = j;
        teil[i] = vorne == 0 ? ++teile : teil[vorne];
    }
    return teile;
}

// Which node reaches which along the arcs (edges both ways), by a plain
// transitive closure of the matrix rule; every node reaches itself.
inline std::vector<std::vector<bool>> Erreichbar(const TGraph& G)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const auto n = static_cast<std::size_t>(GenutzteKnoten(G));
    std::vector<std::vector<bool>> r(n + 1, std::vector<bool>(n + 1, false));
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= n; ++j)
            r[i][j] = i == j || IstMatrixkante(M[i][j]);
    for (std::size_t k = 1; k <= n; ++k)
        for (std::size_t i = 1; i <= n; ++i)
            for (std::size_t j = 1; j <= n; ++j)
                r[i][j] = r[i][j] || (r[i][k] && r[k][j]);
    return r;
}

// The strong components by mutual reachability, numbered from 1 in the
// order of their first node; their number.
inline std::int32_t GegenseitigErreichbar(const TGraph& G, rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil)
{
    const auto r = Erreichbar(G);
    std::int32_t teile = 0;
    teil.Fill(0);
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        for (std::int32_t j = 1; j < i && teil[i] == 0; ++j)
            if (r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] &&
                r[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)])
                teil[i] = teil[j];
        if (teil[i] == 0)
            teil[i] = ++teile;
    }
    return teile;
}

// The two sides by brute force over all 2^n assignments, the lowest node of
// each part (by Vereinigte) on side 1, which leaves at most one: whether one
// makes every edge of the matrix rule, a loop too, join the two sides.
inline bool ZweiSeiten(const TGraph& G, rtl::OneBasedArray<std::int32_t, MaxKnoten>& seite)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    rtl::OneBasedArray<std::int32_t, MaxKnoten> teil;
    Vereinigte(G, teil);
    const std::int32_t n = GenutzteKnoten(G);
    for (std::uint32_t wahl = 0; wahl < (1u << n); ++wahl) {
        const auto side = [wahl](std::int32_t i) { return (wahl >> (i - 1)) & 1u; };
        bool geht = true;
        for (std::int32_t i = 1; i <= n && geht; ++i) {
            bool erster = true;
            for (std::int32_t j = 1; j < i; ++j)
                erster = erster && teil[j] != teil[i];
            geht = !(erster && side(i) != 0);
            for (std::int32_t j = 1; j <= n && geht; ++j)
                geht = !IstMatrixkante(M[i][j]) || side(i) != side(j);
        }
        if (geht) {
            seite.Fill(0);
            for (std::int32_t i = 1; i <= n; ++i)
                seite[i] = static_cast<std::int32_t>(side(i)) + 1;
            return true;
        }
    }
    return false;
}


// The same pairs in the same order, whatever the entries beyond the count hold.
inline bool GleichePaare(const TKantenliste& a, const TKantenliste& b)
{
    if (a.Anzahl != b.Anzahl)
        return false;
    for (int i = 1; i <= a.Anzahl; ++i)
        if (a.Kanten[i].Von != b.Kanten[i].Von || a.Kanten[i].Nach != b.Kanten[i].Nach)
            return false;
    return true;
}

// A graph as the bytes of its file and back, without the file system; the
// bytes can come in pieces of at most `piece`, as from a file.
inline std::string FileBytes(const TGraph& G)
{
    std::string bytes;
    rtl::MemorySink sink(bytes);
    rtl::TextWriter writer(sink);
    SchreibeGraph(G, writer);
    writer.Close();
    return bytes;
}

inline TGraph FromFileBytes(std::string_view bytes, std::size_t piece = std::string_view::npos)
{
    rtl::MemorySource source(bytes, piece);
    rtl::TextReader reader(source);
    return LiesGraph(reader);
}

// A deterministic source of numbers for generated test graphs: the
// program's own generator, so that a failing graph can be rebuilt from its
// seed on any platform.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : zufall_(seed) {}

    // In 0 to n - 1.
    int Bis(int n) { return static_cast<int>(zufall_.Naechste() % static_cast<std::uint64_t>(n)); }

    // Any 32-bit signed value.
    std::int32_t Any32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(zufall_.Naechste() >> 32)); }

private:
    rtl::TZufall zufall_;
};

// Any 32-bit weight, the borders of the edge tests and of the range half of
// the time.
inline std::int32_t AnyWeight(Zufall& z)
{
    constexpr std::int32_t U = Unendlich;
    constexpr std::int32_t Min32 = INT32_MIN;
    constexpr std::int32_t Max32 = INT32_MAX;
    const std::int32_t borders[] = {Min32, Min32 + 1, -U - 1, -U, -1, 0, 1, U - 1, U, U + 1, Max32 - 1, Max32};
    if (z.Bis(2) == 0)
        return borders[z.Bis(static_cast<int>(std::size(borders)))];
    return z.Any32();
}

// 1 to 10 nodes with the distinct names from A on; up to three edges per
// node, with parallel edges, loops and now and then an edge to a name that
// no node has; each weight from weight(z).
template <class Weight>
TGraph RandomGraph(Zufall& z, Weight weight)
{
    const int n = 1 + z.Bis(MaxKnoten);
    TGraph G = MakeGraph(std::string_view("ABCDEFGHIJ", static_cast<std::size_t>(n)), {});
    const auto name = [&] { return z.Bis(12) == 0 ? 'Z' : static_cast<char>('A' + z.Bis(n)); };
    G.KantenAnzahl = z.Bis(3 * n + 1);
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const char von = name();
        const char nach = z.Bis(10) == 0 ? von : name();
        G.Kanten[k] = TKante{von, nach, weight(z)};
    }
    return G;
}

// Sizes 0 to 10 in turn; weights from the limits of the neighbour test, loops
// and parallel edges come by chance, and so, when `doppelt`, do repeated node
// names and edges to names that no node has.
inline TGraph ErzeugterGraph(int nummer, bool doppelt)
{
    Zufall z(static_cast<std::uint64_t>(nummer));
    TGraph G;
    G.KnotenAnzahl = nummer % (MaxKnoten + 1);
    const std::string namen = "ABCDEFGHIJKL";
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        G.Knoten[i] = doppelt && z.Bis(4) == 0 ? namen[z.Bis(G.KnotenAnzahl)] : namen[i - 1];

    const std::int32_t gewichte[] = {1, 2, 7, Unendlich - 1, 0, -3, Unendlich, Unendlich + 1,
                                     std::numeric_limits<std::int32_t>::min()};
    // Without nodes an edge still names someone.
    const int vorrat = std::max(1, G.KnotenAnzahl + (doppelt ? 2 : 0));
    const int kanten = z.Bis(3 * G.KnotenAnzahl + 2);
    G.KantenAnzahl = kanten;
    for (int k = 1; k <= kanten; ++k) {
        G.Kanten[k].Von = namen[z.Bis(vorrat)];
        G.Kanten[k].Nach = namen[z.Bis(vorrat)];
        // Usable weights come twice as often as the others.
        const int w = z.Bis(13);
        G.Kanten[k].Gewicht = w < 8 ? gewichte[w % 4] : gewichte[w - 4];
    }
    return G;
}

// A start node for Dijkstra on generated graph nummer, any of its nodes in turn.
inline std::int32_t StartFor(int nummer, const TGraph& G)
{
    return 1 + nummer % std::max(1, G.KnotenAnzahl);
}

// Whether a property test runs the command on G: Dijkstra needs a node, and
// round trips on more nodes take long in the debug and sanitizer builds.
inline bool Passend(TBefehl befehl, const TGraph& G, int maxRundreise)
{
    if (befehl == TBefehl::Dijkstra && G.KnotenAnzahl == 0)
        return false;
    return (befehl != TBefehl::Hamilton && befehl != TBefehl::TSP) || G.KnotenAnzahl <= maxRundreise;
}

// The cheapest pairing of the nodes ungerade (an even number), by brute
// force over every pairing, with the distances d between them.
inline std::int64_t GuenstigstePaarung(const std::vector<std::vector<std::int64_t>>& d, std::vector<std::size_t> ungerade)
{
    if (ungerade.empty())
        return 0;
    std::int64_t beste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t j = 1; j < ungerade.size(); ++j) {
        std::vector<std::size_t> rest = ungerade;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
        rest.erase(rest.begin());
        beste = std::min(beste, d[ungerade[0]][ungerade[j]] + GuenstigstePaarung(d, rest));
    }
    return beste;
}

