#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/ueben/Reihenfolge.h"
#include "graph/ueben/Uebung.h"
#include "graph/verfahren/Dijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using TOrdnung = std::vector<std::int32_t>;

constexpr TBefehl Suchen[] = {TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack, TBefehl::BreitensucheMitQueue};

// Up to five nodes, each pair joined with a chance of one half, in a
// directed graph each way on its own; weights 1 to 2 make Dijkstra's ties.
TGraph Kleiner(int nummer, bool gerichtet)
{
    Zufall z(static_cast<std::uint64_t>(nummer) * 104729 + 11);
    const int n = 2 + z.Bis(4);
    TGraph G = MakeGraph(std::string_view("ABCDE", static_cast<std::size_t>(n)), {});
    G.Gerichtet = gerichtet;
    for (int i = 0; i < n; ++i)
        for (int j = gerichtet ? 0 : i + 1; j < n; ++j)
            if (i != j && z.Bis(2) == 0)
                G.Kanten[++G.KantenAnzahl] = {static_cast<char>('A' + i), static_cast<char>('A' + j), 1 + z.Bis(2)};
    return G;
}

// Every arrangement of the nodes that the check of orders accepts.
std::vector<TOrdnung> Moegliche(TBefehl befehl, const TGraph& G, std::size_t laenge, std::int32_t start = 1)
{
    TOrdnung alle(static_cast<std::size_t>(GenutzteKnoten(G)));
    std::iota(alle.begin(), alle.end(), 1);
    std::vector<TOrdnung> moeglich;
    do {
        const TOrdnung folge(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(laenge));
        if (PruefeReihenfolge(befehl, G, folge, start).Moeglich &&
            std::find(moeglich.begin(), moeglich.end(), folge) == moeglich.end())
            moeglich.push_back(folge);
    } while (std::next_permutation(alle.begin(), alle.end()));
    return moeglich;
}

std::int32_t Markiert(const TSchritt& S, std::int32_t n)
{
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        k += S.Knoten[i] != TKnotenphase::Unbesucht ? 1 : 0;
    return k;
}

TAntwort Knotenantwort(std::int32_t i)
{
    TAntwort a;
    a.Knoten = {i};
    return a;
}

// The tree edges a search in the order folge has, as "parent child" pairs:
// a depth-first search hangs each node below the deepest node of its path
// with an arc to it, a breadth-first search below the first node visited
// with an arc to it; a node below none starts a tree.
std::vector<std::string> Baumkanten(const TGraph& G, const TOrdnung& folge, bool tief)
{
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::vector<std::string> kanten;
    TOrdnung pfad;
    for (std::size_t k = 0; k < folge.size(); ++k) {
        const std::int32_t v = folge[k];
        std::int32_t vater = 0;
        if (tief) {
            while (!pfad.empty() && !IstMatrixkante(M[pfad.back()][v]))
                pfad.pop_back();
            vater = pfad.empty() ? 0 : pfad.back();
            pfad.push_back(v);
        } else {
            for (std::size_t u = 0; u < k && vater == 0; ++u)
                if (IstMatrixkante(M[folge[u]][v]))
                    vater = folge[u];
        }
        if (vater != 0)
            kanten.push_back(std::string{G.Knoten[vater], G.Knoten[v]});
    }
    return kanten;
}

std::vector<std::string> Paare(const TKantenliste& L)
{
    std::vector<std::string> paare;
    for (std::int32_t k = 1; k <= L.Anzahl; ++k)
        paare.push_back(std::string{L.Kanten[k].Von, L.Kanten[k].Nach});
    return paare;
}

// Answers every question of a search by the order folge: a question whose
// step marks a node is answered with its next node, the others (a node
// leaving) as the run expects; the first node, where the search begins, is
// not asked. Gives the number of answers not right.
int UebeSuche(TUebung& U, const TOrdnung& folge)
{
    const std::int32_t n = GenutzteKnoten(U.Ablauf()->Graph());
    std::size_t naechster = 1;
    int falsch = 0;
    while (const TFrage* F = U.Frage()) {
        const bool markiert = Markiert(F->Nachher, n) > Markiert(F->Vorher, n);
        const TAntwort a = markiert ? Knotenantwort(folge.at(naechster++)) : RichtigeAntwort(*F);
        if (U.Antworte(a) != TAntwortfolge::Richtig) {
            ++falsch;
            while (U.Frage() && U.Frage() == F)
                U.Antworte(RichtigeAntwort(*F));
        }
    }
    return falsch;
}

TOrdnung EigeneFolge(const TAblauf& A)
{
    TOrdnung folge;
    for (const TSchritt& S : A.Schritte(0, A.Letzter()))
        if (S.Aktuell != 0 && std::find(folge.begin(), folge.end(), S.Aktuell) == folge.end())
            folge.push_back(S.Aktuell);
    return folge;
}

} // namespace

// Any order of visiting that the neighbours' orders allow gets full score in
// the mode of any valid order, and the run ends with the tree of that order;
// without the mode, the first answer off the program's rule is wrong.
TEST(JedeReihenfolge, AnyValidOrderOfASearchGetsFullScoreAndItsTree)
{
    for (int nummer = 0; nummer < 60; ++nummer) {
        const TGraph G = Kleiner(nummer, nummer % 2 == 1);
        for (const TBefehl befehl : Suchen) {
            const auto A = std::make_shared<const TAblauf>(befehl, G);
            const TOrdnung eigene = EigeneFolge(*A);
            for (const TOrdnung& folge : Moegliche(befehl, G, static_cast<std::size_t>(GenutzteKnoten(G)))) {
                TUebung U(A);
                U.JedeReihenfolge(true);
                ASSERT_EQ(UebeSuche(U, folge), 0) << nummer << " " << Befehlsname(befehl);
                EXPECT_EQ(U.Richtige(), U.Fragen().size());
                EXPECT_NE(U.Stand().find("(jede gültige Reihenfolge)"), std::string::npos) << U.Stand();
                EXPECT_EQ(Paare(U.Ablauf()->Liste()),
                          Baumkanten(U.Ablauf()->Graph(), folge, befehl != TBefehl::BreitensucheMitQueue))
                    << nummer << " " << Befehlsname(befehl);

                TUebung streng(A);
                EXPECT_EQ(UebeSuche(streng, folge) > 0, folge != eigene) << nummer << " " << Befehlsname(befehl);
                EXPECT_EQ(streng.Stand().find("jede gültige"), std::string::npos);
            }
        }
    }
}

TEST(JedeReihenfolge, AnyTieOfDijkstraGetsFullScoreAndItsPredecessors)
{
    for (int nummer = 0; nummer < 80; ++nummer) {
        const TGraph G = Kleiner(nummer, nummer % 2 == 1);
        const std::int32_t start = 1 + nummer % GenutzteKnoten(G);
        const auto A = std::make_shared<const TAblauf>(TBefehl::Dijkstra, G, start);
        const TGraph& L = A->Graph();
        const std::int32_t n = GenutzteKnoten(L);
        // The distances, whatever the order: by relaxing every arc n times.
        TAdjazenzmatrix M;
        L.Adjazenzmatrix(M);
        std::vector<std::int64_t> d(static_cast<std::size_t>(n) + 1, Unendlich);
        d[static_cast<std::size_t>(start)] = 0;
        for (std::int32_t runde = 0; runde < n; ++runde)
            for (std::int32_t u = 1; u <= n; ++u)
                for (std::int32_t v = 1; v <= n; ++v)
                    if (d[static_cast<std::size_t>(u)] < Unendlich && IstDijkstrakante(M[u][v]))
                        d[static_cast<std::size_t>(v)] =
                            std::min(d[static_cast<std::size_t>(v)], d[static_cast<std::size_t>(u)] + M[u][v]);
        const auto erreicht = static_cast<std::size_t>(
            std::count_if(d.begin() + 1, d.end(), [](std::int64_t x) { return x < Unendlich; }));

        for (const TOrdnung& folge : Moegliche(TBefehl::Dijkstra, G, erreicht, start)) {
            for (const bool jede : {true, false}) {
                TUebung U(A);
                U.JedeReihenfolge(jede);
                std::size_t naechster = 1;
                int falsch = 0;
                while (const TFrage* F = U.Frage()) {
                    const TAntwort a = F->Grund == TFragegrund::Fertig ? Knotenantwort(folge.at(naechster++))
                                                                      : RichtigeAntwort(*F);
                    if (U.Antworte(a) != TAntwortfolge::Richtig) {
                        ++falsch;
                        while (U.Frage() == F)
                            U.Antworte(RichtigeAntwort(*F));
                    }
                }
                if (!jede) {
                    // The program's own order is the only one right here.
                    EXPECT_EQ(falsch == 0, folge == EigeneFolge(*A)) << nummer;
                    continue;
                }
                ASSERT_EQ(falsch, 0) << nummer;
                EXPECT_EQ(U.Richtige(), U.Fragen().size());
                // Each node's predecessor: the first node finished before it
                // that offers its distance.
                std::vector<std::string> erwartet;
                for (std::int32_t j = 1; j <= n; ++j) {
                    if (j == start)
                        continue;
                    char vor = KeinVorgaenger;
                    const auto bis = std::find(folge.begin(), folge.end(), j);
                    for (auto u = folge.begin(); u != bis && vor == KeinVorgaenger; ++u)
                        if (IstDijkstrakante(M[*u][j]) && d[static_cast<std::size_t>(*u)] + M[*u][j] == d[static_cast<std::size_t>(j)])
                            vor = L.Knoten[*u];
                    erwartet.push_back(std::string{L.Knoten[j], vor});
                }
                EXPECT_EQ(Paare(U.Ablauf()->Liste()), erwartet) << nummer;
            }
        }
    }
}

// A choice the state does not allow leaves the run as the rule makes it,
// every step as without choices.
TEST(JedeReihenfolge, ChoicesTheStateRefusesLeaveEveryStep)
{
    for (int nummer = 0; nummer < 40; ++nummer) {
        const TGraph G = Kleiner(nummer, nummer % 2 == 0);
        for (const TBefehl befehl :
             {TBefehl::Tiefensuche, TBefehl::TiefensucheMitStack, TBefehl::BreitensucheMitQueue, TBefehl::Dijkstra}) {
            const TAblauf A(befehl, G, 1);
            std::vector<TWahl> wahlen;
            for (std::int32_t k = 1; k <= 6; ++k)
                wahlen.push_back({k, k % 3 == 0 ? 0 : k % 3 == 1 ? MaxKnoten + 1 : 1});
            const TAblauf B(befehl, G, 1, wahlen);
            ASSERT_EQ(A.Anzahl(), B.Anzahl()) << nummer << " " << Befehlsname(befehl);
            EXPECT_EQ(A.Schritte(0, A.Letzter()), B.Schritte(0, B.Letzter())) << nummer << " " << Befehlsname(befehl);
        }
    }
}

// The choices are taken by their number, whatever order they come in; of
// two for the same choice the later counts.
TEST(JedeReihenfolge, ChoicesCountByNumberTheLaterOfTwo)
{
    const TGraph G = MakeGraph("ABCD", {"AB,1", "AC,1", "AD,1"});
    // From A the search goes to D, then C, then B.
    const TAblauf A(TBefehl::BreitensucheMitQueue, G, 1, {{2, 3}, {1, 2}, {1, 4}});
    EXPECT_EQ(Paare(A.Liste()), (std::vector<std::string>{"AD", "AC", "AB"}));
    EXPECT_EQ(A.Wahlen(), (std::vector<TWahl>{{1, 4}, {2, 3}}));
}

// A tie taken otherwise than by the lower number says so, and the rule's
// words stay where the rule chose.
TEST(JedeReihenfolge, DijkstrasStepNamesTheChoiceOfATie)
{
    const TGraph G = MakeGraph("ABC", {"AB,1", "AC,1"});
    const auto Wahltext = [&](std::vector<TWahl> wahlen) {
        const TAblauf A(TBefehl::Dijkstra, G, 1, std::move(wahlen));
        for (const TSchritt& S : A.Schritte(0, A.Letzter()))
            if (S.Text.starts_with("Durchgang 2: "))
                return S.Text;
        return std::string();
    };
    EXPECT_EQ(Wahltext({}), "Durchgang 2: B und C haben die kleinste Entfernung 1 der nicht fertigen Knoten; B hat "
                            "die kleinste Nummer und wird fertig.");
    EXPECT_EQ(Wahltext({{2, 3}}), "Durchgang 2: B und C haben die kleinste Entfernung 1 der nicht fertigen Knoten; C "
                                  "ist gewählt und wird fertig.");
}
