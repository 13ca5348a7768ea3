/*
 * Tests the two matrix commands, Floyd for distances and Warshall for reachability, against
 * independent methods and against results worked out by hand. Four hundred generated graphs are
 * run through TAblauf, and the matrix of the last step is compared with Dijkstra, Bellman-Ford or
 * a breadth-first search from every start. Small graphs then fix the wording of the results, and
 * further tests follow the same matrices through the single steps, the worksheet and the practice
 * questions. Nodes, edges, rows and columns count from 1 in the graph and its matrices, while
 * tables for display are vectors from 0.
 */
#include "TestGraphs.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Formular.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Uebung.h"
#include "graph/verfahren/Matrix.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Generated graph nummer of either kind, by its number.
TGraph Erzeugt(int nummer)
{
    // The two conditions repeat every three and every two numbers, so six graphs in a row cover
    // all four combinations: 0 is undirected with true, 1 directed with false, 3 directed with
    // true, 2 undirected with false.
    TGraph G = ErzeugterGraph(nummer, nummer % 3 == 0);
    G.Gerichtet = nummer % 2 == 1;
    return G;
}

TMatrixwerte Endmatrix(TBefehl befehl, const TGraph& G)
{
    // Serves both commands, as either keeps its values in D: distances for Floyd, 0 and 1 for
    // Warshall.
    return TAblauf(befehl, G).LetzterSchritt().Matrix.D;
}

std::string Text(const TErgebnis& E)
{
    // The result's text is in the ANSI code page and the expected texts here are UTF-8, so without
    // this a dash or an umlaut would never compare equal.
    return rtl::AnsiToUtf8(E.Text);
}

// Plain Bellman-Ford from s over the cells below Unendlich, loops included:
// the distances, or nothing when a cycle of negative weight is reachable.
std::optional<std::vector<std::int64_t>> BellmanFord(const TAdjazenzmatrix& M, std::int32_t n, std::int32_t s)
{
    // Marks a node not reached so far. It is far above Unendlich, so no real sum can be mistaken
    // for it.
    constexpr std::int64_t kein = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> d(static_cast<std::size_t>(n) + 1, kein);
    d[static_cast<std::size_t>(s)] = 0;
    // One pass over all cells, working in place; tells whether any distance became shorter.
    const auto Runde = [&] {
        bool geaendert = false;
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j) {
                const auto di = d[static_cast<std::size_t>(i)];
                auto& dj = d[static_cast<std::size_t>(j)];
                // The test against kein has to come before the sum: adding a weight to the largest
                // 64-bit number would overflow, and a node not yet reached offers no path.
                if (M[i][j] < Unendlich && di != kein && di + M[i][j] < dj) {
                    dj = di + M[i][j];
                    geaendert = true;
                }
            }
        return geaendert;
    };
    // A shortest path without a cycle has at most n - 1 edges, so n - 1 rounds settle all
    // distances. If one more round still shortens something, a negative cycle is reachable from s.
    // With A→B of 2 and a loop of -1 at B, B drops in every round and the extra one gives it away.
    for (std::int32_t r = 1; r < n; ++r)
        Runde();
    if (Runde())
        return std::nullopt;
    return d;
}

// Weights that never sum to Unendlich, so that exact sums and the rule that
// a sum from Unendlich on is no path agree.
TGraph Massvoll(TGraph G)
{
    // Replaces just the two extreme weights, in a copy; other negative weights stay, as the test
    // needs graphs with negative cycles.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        if (G.Kanten[k].Gewicht == Unendlich - 1)
            G.Kanten[k].Gewicht = 9;
        else if (G.Kanten[k].Gewicht == std::numeric_limits<std::int32_t>::min())
            G.Kanten[k].Gewicht = -20;
    return G;
}

TEST(Floyd, EqualsDijkstraFromEveryStartWithoutNegativeWeights)
{
    // Guards against an empty success: if nearly all graphs were skipped for a negative weight,
    // the comparison would pass without having compared much.
    int geprueft = 0;
    for (int nummer = 0; nummer < 400; ++nummer) {
        const TGraph G = Erzeugt(nummer);
        bool negativ = false;
        for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
            negativ = negativ || G.Kanten[k].Gewicht < 0;
        // Dijkstra's result is right only without negative weights, so such graphs cannot serve as
        // a yardstick here.
        if (negativ)
            continue;
        ++geprueft;
        SCOPED_TRACE(nummer);
        const TMatrixwerte D = Endmatrix(TBefehl::Floyd, G);
        for (std::int32_t s = 1; s <= GenutzteKnoten(G); ++s) {
            TDijkstrazustand Z;
            TKantenliste L;
            TDijkstrabeobachter ohne;
            beobachtet::Dijkstra(G, s, Z, L, ohne);
            // Dijkstra may add up to more than Unendlich where Floyd's matrix says no path, hence
            // the cap: two edges of Unendlich - 1 in a row make 2147483644, which is compared as
            // 1073741823.
            for (std::int32_t j = 1; j <= GenutzteKnoten(G); ++j)
                ASSERT_EQ(D[s][j], std::min<std::int64_t>(Z.Abstand[j], Unendlich)) << s << " " << j;
        }
    }
    EXPECT_GT(geprueft, 100);
}

// A cycle of negative weight is found exactly when Bellman-Ford finds one
// from some start, and the box names a real one; without, the distances are
// Bellman-Ford's.
TEST(Floyd, FindsNegativeCyclesAndDistancesAsBellmanFord)
{
    int kreise = 0;
    for (int nummer = 0; nummer < 400; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = Massvoll(Erzeugt(nummer));
        const std::int32_t n = GenutzteKnoten(G);
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        bool kreis = false;
        std::vector<std::vector<std::int64_t>> d(static_cast<std::size_t>(n) + 1);
        for (std::int32_t s = 1; s <= n; ++s) {
            const auto bf = BellmanFord(M, n, s);
            // One start sees only the cycles it can reach, Floyd those of the whole graph, so the
            // answers are joined over all starts. A cycle's own nodes are among them, and none is
            // missed. A start without distances leaves its row of d empty, which is why d is read
            // only when no cycle was found.
            kreis = kreis || !bf;
            if (bf)
                d[static_cast<std::size_t>(s)] = *bf;
        }
        const TAblauf A(TBefehl::Floyd, G);
        const TErgebnis E = FuehreAus(TBefehl::Floyd, G);
        ASSERT_EQ(A.LetzterSchritt().Matrix.Negativ != 0, kreis);
        ASSERT_EQ(Text(E).starts_with("Es gibt einen Kreis negativen Gewichts"), kreis) << Text(E);
        if (kreis) {
            ++kreise;
            const std::vector<std::int32_t> k = NegativerKreis(M, n);
            ASSERT_FALSE(k.empty());
            std::int64_t summe = 0;
            for (std::size_t s = 0; s < k.size(); ++s) {
                // The list names each node of the cycle without returning to the first, so the
                // remainder closes it. For a loop it is one node long, and (0 + 1) % 1 leads back
                // to the same cell M[v][v].
                const std::int32_t w = M[k[s]][k[(s + 1) % k.size()]];
                ASSERT_LT(w, Unendlich);
                summe += w;
            }
            EXPECT_LT(summe, 0);
            continue;
        }
        for (std::int32_t s = 1; s <= n; ++s)
            for (std::int32_t j = 1; j <= n; ++j) {
                const std::int64_t b = d[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)];
                // Bellman-Ford's mark for an unreached node is turned into Unendlich, the matrix's
                // sign for it.
                ASSERT_EQ(A.LetzterSchritt().Matrix.D[s][j],
                          b == std::numeric_limits<std::int64_t>::max() ? std::int64_t{Unendlich} : b)
                    << s << " " << j;
            }
    }
    EXPECT_GT(kreise, 50);
}

TEST(Warshall, EqualsReachabilityBySearch)
{
    for (int nummer = 0; nummer < 400; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = Erzeugt(nummer);
        const std::int32_t n = GenutzteKnoten(G);
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        const TMatrixwerte R = Endmatrix(TBefehl::Warshall, G);
        for (std::int32_t s = 1; s <= n; ++s) {
            // Breadth first from s's successors: reached over one arc or more.
            std::vector<bool> erreicht(static_cast<std::size_t>(n) + 1, false);
            // The start is queued but not marked as reached, because the diagonal of R asks
            // whether a node gets back to itself. It is marked only when an arc leads to it, then
            // queued once more, which adds nothing new. Every other node is queued once at most,
            // so the search ends.
            std::deque<std::int32_t> offen{s};
            while (!offen.empty()) {
                const std::int32_t v = offen.front();
                offen.pop_front();
                for (std::int32_t j = 1; j <= n; ++j)
                    if (IstMatrixkante(M[v][j]) && !erreicht[static_cast<std::size_t>(j)]) {
                        erreicht[static_cast<std::size_t>(j)] = true;
                        offen.push_back(j);
                    }
            }
            for (std::int32_t j = 1; j <= n; ++j)
                ASSERT_EQ(R[s][j], erreicht[static_cast<std::size_t>(j)] ? 1 : 0) << s << " " << j;
        }
    }
}

// The text has to open the result and fakten may stand anywhere in the facts, so a case can give
// only the part that matters.
struct TFall {
    const char* was;
    bool gerichtet;
    Zeilen kanten;
    TBefehl befehl;
    std::string text;
    std::string fakten;
};

// The box and the facts on small graphs, by hand.
TEST(Matrixbefehle, SayTheMatrixAndWhatItMeans)
{
    // From A to C the direct 9 loses to 2 + 3 = 5 over B. An undirected edge can be walked there
    // and back, so BC of -1 is already the cycle B-C-B of -2. Under Warshall A and B reach
    // themselves round their cycle, while C, with no arc going out, has a row of zeros.
    const TFall faelle[] = {
        {"one way", true, {"AB,2", "BC,3", "AC,9"}, TBefehl::Floyd,
         "Entfernungsmatrix nach Floyd (Zeile: von, Spalte: nach, - kein Weg):\n  A B C\nA 0 2 5\nB - 0 3\nC - - 0",
         "Kürzeste Wege von A: A–B (2), A–B–C (5)."},
        {"negative edge", false, {"AB,2", "BC,-1"}, TBefehl::Floyd,
         "Es gibt einen Kreis negativen Gewichts: B-C-B (Gewicht -2).\nKürzeste Entfernungen gibt es darum nicht: "
         "jede Runde um den Kreis macht einen Weg kürzer.",
         "Im ungerichteten Graphen ist jede Kante negativen Gewichts schon ein solcher Kreis"},
        {"negative loop", true, {"AB,2", "BB,-1"}, TBefehl::Floyd,
         "Es gibt einen Kreis negativen Gewichts: B-B (Gewicht -1).", ""},
        {"a cycle", true, {"AB,1", "BA,1", "BC,1"}, TBefehl::Warshall,
         "Erreichbarkeitsmatrix nach Warshall (Zeile: von, Spalte: nach):\n  A B C\nA 1 1 1\nB 1 1 1\nC 0 0 0\n"
         "Von A aus erreichbar: A, B und C.\nVon B aus erreichbar: A, B und C.\nVon C aus erreichbar: kein Knoten.",
         "Über eine Schlinge oder einen Kreis erreichen sich selbst: A und B."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TGraph G = MakeGraph("ABC", f.kanten);
        G.Gerichtet = f.gerichtet;
        const TErgebnis E = FuehreAus(f.befehl, G);
        EXPECT_TRUE(Text(E).starts_with(f.text)) << Text(E);
        EXPECT_NE(E.Fakten.find(f.fakten), std::string::npos) << E.Fakten;
    }
}

// A step per pass and per changed cell: on a complete graph of MaxKnoten
// nodes a few hundred steps, each pass's comparison named, the changed cells
// marked in the panel.
TEST(Matrixbefehle, StepThroughThePassesAndMarkTheChangedCells)
{
    TGraph G = VollstaendigerGraph();
    G.Gerichtet = true;
    for (const TBefehl befehl : {TBefehl::Floyd, TBefehl::Warshall}) {
        SCOPED_TRACE(Befehlsname(befehl));
        const TAblauf A(befehl, G);
        // Each of the MaxKnoten passes can change every cell at most once and has a step of its
        // own; two more steps are allowed for.
        EXPECT_LE(A.Anzahl(), MaxKnoten * MaxKnoten * MaxKnoten + MaxKnoten + 2);
        std::int32_t durchgaenge = 0;
        for (const TSchritt& S : A.Schritte(0, A.Letzter())) {
            // Rows count from 1, so row 0 marks a step that changes no cell.
            const bool zelle = S.Matrix.Zeile != 0;
            // Counts a pass at its first step without a cell; further steps of that pass are no
            // longer greater than the count.
            durchgaenge += !zelle && S.Matrix.Durchgang > durchgaenge ? 1 : 0;
            if (!zelle)
                continue;
            ASSERT_TRUE(S.Matrix.Geaendert[S.Matrix.Zeile][S.Matrix.Spalte]);
            EXPECT_EQ(S.Aktuell, S.Matrix.Durchgang);
            if (befehl == TBefehl::Floyd) {
                EXPECT_NE(S.Text.find(" < "), std::string::npos) << S.Text;
            }
            const TArbeitsstand stand = Arbeitsstand(G, S);
            // The row is shifted by one and the column is not, because cell 0 of each displayed
            // row is taken by the node's name.
            const TZelle& z = stand.Tafeln.at(0).Zeilen.at(static_cast<std::size_t>(S.Matrix.Zeile - 1))
                                  .at(static_cast<std::size_t>(S.Matrix.Spalte));
            EXPECT_TRUE(z.Markiert);
            EXPECT_EQ(z.Grund, "geändert");
        }
        EXPECT_EQ(durchgaenge, MaxKnoten);
    }
}

// The worksheet: D⁰ given, one empty matrix per pass in tables side by
// side, each behind a column of the row names; the key the pass's last step.
TEST(Matrixbefehle, FormsHaveAMatrixPerPass)
{
    for (const TBefehl befehl : {TBefehl::Floyd, TBefehl::Warshall}) {
        for (const bool gerichtet : {false, true}) {
            SCOPED_TRACE(Befehlsname(befehl));
            const TAufgabe aufgabe = Aufgabe({befehl, TStufe::Schwer, 3, 1, false, gerichtet});
            const std::int32_t n = GenutzteKnoten(aufgabe.Graph);
            EXPECT_GE(n, 4);
            EXPECT_LE(n, 6);
            EXPECT_TRUE(aufgabe.Einwand.empty()) << aufgabe.Einwand;
            const TFormular F = Formular(aufgabe);
            // Each matrix by its rows, in order over the tables.
            std::vector<std::vector<std::vector<TFormzelle>>> matrizen;
            for (const TFormteil& T : F.Teile) {
                if (T.Art != TFormteilart::Tabelle)
                    continue;
                ASSERT_EQ(T.Zeilen.size(), static_cast<std::size_t>(n));
                ASSERT_EQ(T.Kopf.size() % static_cast<std::size_t>(n + 1), 0u);
                // Each matrix takes n + 1 columns, the names and n values. With n = 4 a header of
                // ten cells holds two matrices, and the second is cut from cells 5 to 9 of every
                // row.
                const std::size_t bloecke = T.Kopf.size() / static_cast<std::size_t>(n + 1);
                for (std::size_t b = 0; b < bloecke; ++b) {
                    auto& M = matrizen.emplace_back();
                    for (const auto& zeile : T.Zeilen) {
                        ASSERT_EQ(zeile.size(), T.Kopf.size());
                        M.emplace_back(zeile.begin() + static_cast<std::ptrdiff_t>(b * static_cast<std::size_t>(n + 1)),
                                       zeile.begin() + static_cast<std::ptrdiff_t>((b + 1) * static_cast<std::size_t>(n + 1)));
                    }
                }
            }
            ASSERT_EQ(matrizen.size(), static_cast<std::size_t>(n) + 1);
            for (std::size_t k = 0; k < matrizen.size(); ++k)
                for (const auto& zeile : matrizen[k]) {
                    EXPECT_TRUE(zeile[0].Vorgegeben);
                    // Only the starting matrix is filled in for the pupil; the row names, checked
                    // before this loop, are given in all of them.
                    for (std::size_t j = 1; j < zeile.size(); ++j)
                        EXPECT_EQ(zeile[j].Vorgegeben, k == 0);
                }
            // The last matrix of the form has to agree with the run itself. Floyd's values go
            // through Entfernung, which writes them as the form does, Warshall's are plain
            // numbers.
            const TMatrixwerte D = Endmatrix(befehl, aufgabe.Graph);
            for (std::int32_t i = 1; i <= n; ++i)
                for (std::int32_t j = 1; j <= n; ++j)
                    EXPECT_EQ(matrizen.back()[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)].Text,
                              befehl == TBefehl::Floyd ? Entfernung(D[i][j]) : std::to_string(D[i][j]));
        }
    }
}

struct TUebungsfall {
    TBefehl befehl;
    // The column typed, top to bottom, with one cell wrong.
    std::vector<std::string> falsch;
    std::vector<std::string> richtig;
    std::string hinweis;
    std::string erklaerung;
    std::string falsch_gesagt;
};

// On A→B→C with D→B the one pass that changes is the one over B, in C's
// column, twice: a wrong cell is told by the comparison, the right column
// explained by the sentences of both its changes.
TEST(Matrixbefehle, PractiseAColumnOfThePassThatChangesIt)
{
    // No arc leads into A or D and none leaves C, so passes over these three find no new path and
    // bring no question. Over B, A reaches C with 2 + 3 = 5 and D reaches it with 1 + 3 = 4; B's
    // own 3 and C's 0 stay.
    TGraph G = MakeGraph("ABCD", {"AB,2", "BC,3", "DB,1"});
    G.Gerichtet = true;
    const TUebungsfall faelle[] = {
        {TBefehl::Floyd, {"9", "3", "0", "4"}, {"5", "3", "0", "4"}, "D[A][C] wird D[A][B] + D[B][C] = 2 + 3, nicht 9.",
         "D[A][B] + D[B][C] < D[A][C]: 2 + 3 = 5 < ∞, also D[A][C] := 5 über B. D[D][B] + D[B][C] < D[D][C]: 1 + 3 = "
         "4 < ∞, also D[D][C] := 4 über B.",
         "Frage 1: richtig ist A 5, B 3, C 0, D 4, gesagt: A 9, B 3, C 0, D 4 (im zweiten Versuch richtig)."},
        {TBefehl::Warshall, {"0", "1", "0", "1"}, {"1", "1", "0", "1"}, "R[A][C] wird 1: C ist über B von A aus erreichbar.",
         "R[A][B] = 1 und R[B][C] = 1: C ist von A aus über B erreichbar, R[A][C] := 1. R[D][B] = 1 und R[B][C] = 1: "
         "C ist von D aus über B erreichbar, R[D][C] := 1.",
         "Frage 1: richtig ist A 1, B 1, C 0, D 1, gesagt: A 0, B 1, C 0, D 1 (im zweiten Versuch richtig)."},
    };
    for (const TUebungsfall& f : faelle) {
        SCOPED_TRACE(Befehlsname(f.befehl));
        TUebung U(std::make_shared<const TAblauf>(f.befehl, G));
        ASSERT_EQ(U.Fragen().size(), 1u);
        const TFrage* F = U.Frage();
        ASSERT_TRUE(F);
        EXPECT_EQ(F->Spalte, 3);
        // Pairs each typed value with its row number, counted from 1 like the nodes.
        const auto Zellen = [](const std::vector<std::string>& werte) {
            std::vector<std::pair<std::int32_t, std::string>> zellen;
            for (std::size_t i = 0; i < werte.size(); ++i)
                zellen.emplace_back(static_cast<std::int32_t>(i + 1), werte[i]);
            return zellen;
        };
        // The order matters: the wrong column must come first to use up the first try and draw the
        // hint, and the feedback is read before the next answer replaces it. The right column then
        // counts, yet the first answer stays in the list of wrong ones.
        EXPECT_EQ(U.Trage(Zellen(f.falsch)), TAntwortfolge::NochEinmal);
        EXPECT_NE(U.Rueckmeldung().find(f.hinweis), std::string::npos) << U.Rueckmeldung();
        EXPECT_EQ(U.Trage(Zellen(f.richtig)), TAntwortfolge::Richtig);
        EXPECT_EQ(U.Rueckmeldung(), "Richtig! " + f.erklaerung);
        EXPECT_EQ(U.Falsche(), std::vector<std::string>{f.falsch_gesagt});
    }
}

} // namespace
