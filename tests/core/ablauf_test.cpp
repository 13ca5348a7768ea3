#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Rundreise.h"
#include "graph/verfahren/Traversierung.h"
#include "rtl/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

// The line of pseudocode the step is at.
std::string Codezeile(const TSchritt& S)
{
    // Zeile is an index from 0 into the command's pseudocode and has to lie within it;
    // StepsAgreeWithJumpsAndKeepTheirBounds checks that for the steps it walks through.
    return Pseudocode(S.Befehl)[static_cast<std::size_t>(S.Zeile)].Text;
}

// Each improvement is strictly shorter than the one before, and the last is
// the command's round trip.
void PruefeVerbesserungen(const TAblauf& A, const TErgebnis& E)
{
    // Callers can pass any command; the others return here unchecked. A failing ASSERT leaves only
    // this helper, and the calling test goes on.
    if (A.Befehl() != TBefehl::TSP)
        return;
    // No improvement at all is right exactly when the result has no length, that is, when no round
    // trip was found.
    ASSERT_EQ(A.Verbesserungen().empty(), !E.Laenge);
    // Empty until the first improvement, which therefore has nothing to be shorter than.
    std::optional<std::int64_t> vorher;
    for (const TSchrittnummer k : A.Verbesserungen()) {
        const TSchritt S = A.Schritt(k);
        ASSERT_TRUE(S.Rundreise.BesteLaenge);
        if (vorher) {
            ASSERT_LT(*S.Rundreise.BesteLaenge, *vorher);
        }
        vorher = S.Rundreise.BesteLaenge;
        ASSERT_EQ(S.Kanten, S.Rundreise.Beste);
        // rfind from position 0 compares only the beginning, so the rest of the pseudocode line
        // may change freely.
        ASSERT_EQ(Codezeile(S).rfind("beste Rundreise :=", 0), 0u);
        // Both searches count the step they start from, so an improvement finds itself. It is also
        // found as a circuit.
        ASSERT_EQ(A.NaechsteVerbesserung(k), k);
        ASSERT_EQ(A.NaechsterKreis(k), k);
    }
    // After the loop this is the last length, or still empty without improvements, so one
    // comparison covers both outcomes.
    ASSERT_EQ(vorher, E.Laenge);
    if (E.Laenge) {
        ASSERT_EQ(A.Schritt(A.Verbesserungen().back()).Rundreise.Beste, A.Schritt(A.Letzter()).Kanten);
    }
}

TEST(Ablauf, EndsInTheCommandsResultOnGeneratedGraphs)
{
    // Directed graphs too, where the commands that follow the arcs have no
    // plain list to compare with here: their own tests check their results.
    for (int nummer = 0; nummer < 1200; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, true);
        G.Gerichtet = nummer >= 800;
        const std::int32_t start = StartFor(nummer, G);
        for (TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            if (!Passend(befehl, G, 7) || (G.Gerichtet && Befehlsart(befehl).Pfeile == TPfeile::NurUngerichtet))
                continue;
            const TAblauf A(befehl, G, start);
            const TErgebnis E = FuehreAus(befehl, G, start);
            const TSchritt S = A.Schritt(A.Letzter());
            if (befehl != TBefehl::ExistenzEulerkreis) {
                ASSERT_TRUE(GleichePaare(A.Liste(), G.Gerichtet ? E.Liste : PlainList(befehl, G, start)));
            }

            // A result that ends with a sentence shows no route, nor does its end.
            ASSERT_EQ(S.Kanten.Anzahl, BildZeigtListe(E) ? E.Liste.Anzahl : 0);
            for (int i = 1; i <= S.Kanten.Anzahl; ++i)
                ASSERT_EQ(S.Kanten.Eintrag[i], E.Kanten[i]) << i;
            for (int i = 1; i <= G.KnotenAnzahl; ++i) {
                if (E.MitAbstaenden) {
                    ASSERT_EQ(std::min<std::int64_t>(S.Dijkstra.Tabelle[i].Abstand, Unendlich),
                              std::min<std::int64_t>(E.Abstand[i], Unendlich));
                }
                if (E.MitGraden) {
                    ASSERT_EQ(S.Grad[i], E.Grad[i]);
                }
                if (E.Baeume > 0) {
                    ASSERT_EQ(S.Knoten[i], TKnotenphase::Fertig);
                }
            }
            if (befehl == TBefehl::Hamilton || befehl == TBefehl::TSP) {
                ASSERT_EQ(S.Rundreise.Wege, E.VollstaendigeWege);
                ASSERT_EQ(S.Rundreise.BesteLaenge, E.Laenge);
                ASSERT_EQ(static_cast<std::int64_t>(A.Kreise().size()), S.Rundreise.Kreise);
                PruefeVerbesserungen(A, E);
            }
        }
    }
}

// One run through all steps gives what a run up to each single step gives,
// and every step keeps what the algorithms promise.
TEST(Ablauf, StepsAgreeWithJumpsAndKeepTheirBounds)
{
    // The last hundred graphs directed.
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, true);
        G.Gerichtet = nummer >= 200;
        const std::int32_t start = StartFor(nummer, G);
        for (TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            if (!Passend(befehl, G, 6) || (G.Gerichtet && Befehlsart(befehl).Pfeile == TPfeile::NurUngerichtet))
                continue;
            const TAblauf A(befehl, G, start);
            const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
            ASSERT_EQ(static_cast<TSchrittnummer>(alle.size()), A.Anzahl());
            ASSERT_EQ(A.Schritt(-3), alle.front());
            ASSERT_EQ(A.Schritt(A.Anzahl() + 5), alle.back());
            const std::size_t code = Pseudocode(befehl).size();
            const TSchrittnummer abstand = std::max<TSchrittnummer>(1, A.Anzahl() / 16);
            for (TSchrittnummer k = 0; k < A.Anzahl(); ++k) {
                const TSchritt& S = alle[static_cast<std::size_t>(k)];
                ASSERT_EQ(S.Nummer, k);
                if (k % abstand == 0 || k == A.Letzter()) {
                    ASSERT_EQ(A.Schritt(k), S) << k;
                }
                ASSERT_LT(static_cast<std::size_t>(S.Zeile), code);
                ASSERT_FALSE(S.Text.empty());
                ASSERT_LE(S.Behaelter.Anzahl, G.KnotenAnzahl);
                ASSERT_LE(S.Rundreise.Weg.Anzahl, G.KnotenAnzahl);
                // The walk and the free edges share out all edges.
                if (befehl == TBefehl::FindeEulerkreis || befehl == TBefehl::FindeEulerweg) {
                    std::vector<std::int32_t> kanten;
                    for (int i = 1; i <= S.Kanten.Anzahl; ++i)
                        kanten.push_back(S.Kanten.Eintrag[i].Kante);
                    for (int i = 1; i <= S.Frei.Anzahl; ++i)
                        kanten.push_back(S.Frei.Eintrag[i]);
                    std::sort(kanten.begin(), kanten.end());
                    ASSERT_EQ(static_cast<int>(kanten.size()), G.KantenAnzahl);
                    for (int i = 0; i < G.KantenAnzahl; ++i)
                        ASSERT_EQ(kanten[static_cast<std::size_t>(i)], i + 1);
                }
                Arbeitsstand(G, S);
            }
            // Steps named out of order, twice and beyond the ends, from one
            // replay that stops after the last one it needs.
            const TSchrittnummer mitte = A.Letzter() / 2;
            const std::vector<TSchritt> einzelne = A.Schritte({mitte + 1, -4, mitte, A.Letzter() + 9, mitte, 2});
            std::vector<TSchrittnummer> erwartet{0, 2, mitte, mitte + 1, A.Letzter()};
            for (TSchrittnummer& k : erwartet)
                k = std::min(k, A.Letzter());
            std::sort(erwartet.begin(), erwartet.end());
            erwartet.erase(std::unique(erwartet.begin(), erwartet.end()), erwartet.end());
            ASSERT_EQ(einzelne.size(), erwartet.size());
            for (std::size_t i = 0; i < erwartet.size(); ++i)
                ASSERT_EQ(einzelne[i], alle[static_cast<std::size_t>(erwartet[i])]) << erwartet[i];
            if (befehl == TBefehl::FindeEulerkreis && IstEulerkreis(G, A.Liste())) {
                ASSERT_EQ(alle.back().Frei.Anzahl, 0);
            }
        }
    }
}

// Betrete and Verlasse nest like calls; the element that leaves the stack is
// the last in, the one that leaves the queue the first in.
struct Schachtelung : TTraversierungsbeobachter, TRundreisebeobachter {
    // The flag matters only in Heraus, where it chooses the end that elements leave from.
    explicit Schachtelung(bool stack) : Stack(stack) {}

    void Betrete(std::int32_t p) { Aufrufe.push_back(p); }
    void Verlasse(std::int32_t p)
    {
        // ASSERT returns from the method at once, so back() and pop_back() are never reached on an
        // empty list.
        ASSERT_FALSE(Aufrufe.empty());
        EXPECT_EQ(Aufrufe.back(), p);
        Aufrufe.pop_back();
    }
    void Hinein(std::int32_t i)
    {
        Behaelter.push_back(i);
        // Keeps the greatest size ever reached, since the container itself is empty again when the
        // test looks at it.
        Groesste = std::max(Groesste, static_cast<int>(Behaelter.size()));
    }
    void Heraus(std::int32_t p)
    {
        ASSERT_FALSE(Behaelter.empty());
        EXPECT_EQ(Stack ? Behaelter.back() : Behaelter.front(), p);
        if (Stack)
            Behaelter.pop_back();
        else
            Behaelter.pop_front();
    }

    bool Stack;
    std::vector<std::int32_t> Aufrufe;
    std::deque<std::int32_t> Behaelter;
    int Groesste = 0;
};

TEST(Ablauf, EnterAndLeaveNest)
{
    for (int nummer = 0; nummer < 400; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        TKantenliste L;
        // One observer for each run, because leftovers of one run would falsify the next. The two
        // round trips use theirs only for the nesting of calls.
        Schachtelung rekursiv(true), stack(true), queue(false), hamilton(true), tsp(true);
        TTraversierungszustand<TAufrufe> aufrufe;
        TTraversierungszustand<TStack> stapel;
        TTraversierungszustand<TQueue> schlange;
        beobachtet::Tiefensuche(G, aufrufe, L, rekursiv);
        beobachtet::TiefensucheMitStack(G, stapel, L, stack);
        beobachtet::BreitensucheMitQueue(G, schlange, L, queue);
        for (const Schachtelung* s : {&rekursiv, &stack, &queue}) {
            // Empty lists at the end mean that each Betrete had its Verlasse and that whatever
            // went into the container came out again.
            EXPECT_TRUE(s->Aufrufe.empty());
            EXPECT_TRUE(s->Behaelter.empty());
            EXPECT_LE(s->Groesste, G.KnotenAnzahl);
        }
        // The round trips try paths in great number, so they run on small graphs only.
        if (G.KnotenAnzahl <= 7) {
            beobachtet::Hamiltonkreis(G, L, hamilton);
            beobachtet::TSP(G, L, tsp);
            EXPECT_TRUE(hamilton.Aufrufe.empty());
            EXPECT_TRUE(tsp.Aufrufe.empty());
        }
    }
}

// Reduces a table to its texts, so that a whole one can be compared with a literal. The star is
// the only trace of a cell's state; Grund and Fertig are left out and have a test of their own.
std::vector<std::vector<std::string>> Texte(const TTafel& T)
{
    std::vector<std::vector<std::string>> texte;
    for (const auto& zeile : T.Zeilen) {
        texte.emplace_back();
        for (const TZelle& z : zeile)
            texte.back().push_back(z.Markiert ? "*" + z.Text : z.Text);
    }
    return texte;
}

// From A the nodes are finished in the order A to F at 0, 1, 2, 3, 4 and 12;
// F is reached over D, and E's later offer of 14 does not replace it.
// Changed cells are starred.
TEST(Ablauf, DijkstraTablesOfTheDefaultGraph)
{
    const TGraph G = DefaultGraph();
    const TAblauf A(TBefehl::Dijkstra, G, 1);
    const TArbeitsstand ende = Arbeitsstand(G, A.Schritt(A.Letzter()));
    ASSERT_EQ(ende.Tafeln.size(), 2u);
    EXPECT_EQ(ende.Tafeln[0].Kopf, (std::vector<std::string>{"Knoten", "Entfernung", "Vorgänger", "fertig"}));
    EXPECT_EQ(Texte(ende.Tafeln[0]), (std::vector<std::vector<std::string>>{
                                         {"A", "0", "–", "ja"},
                                         {"B", "1", "A", "ja"},
                                         {"C", "2", "A", "ja"},
                                         {"D", "3", "A", "ja"},
                                         {"E", "4", "A", "ja"},
                                         {"F", "12", "D", "ja"},
                                     }));
    // The distances after the passes of B and C, which improve nothing: B offers C 1 + 5 = 6
    // against 2 and E 1 + 7 = 8 against 4, and C offers E 2 + 8 = 10.
    const std::vector<std::string> kein = {"0", "1 (A)", "2 (A)", "3 (A)", "4 (A)", "∞"};
    // Puts the two leading cells, pass and node, before the six distances, which makes eight cells
    // a row.
    const auto zeile = [](std::vector<std::string> kopf, std::vector<std::string> zellen) {
        kopf.insert(kopf.end(), zellen.begin(), zellen.end());
        return kopf;
    };
    EXPECT_EQ(Texte(ende.Tafeln[1]),
              (std::vector<std::vector<std::string>>{
                  zeile({"Start", ""}, {"0", "∞", "∞", "∞", "∞", "∞"}),
                  zeile({"1", "A"}, {"0", "*1 (A)", "*2 (A)", "*3 (A)", "*4 (A)", "∞"}),
                  zeile({"2", "B"}, kein),
                  zeile({"3", "C"}, kein),
                  zeile({"4", "D"}, {"0", "1 (A)", "2 (A)", "3 (A)", "4 (A)", "*12 (D)"}),
                  zeile({"5", "E"}, {"0", "1 (A)", "2 (A)", "3 (A)", "4 (A)", "12 (D)"}),
                  zeile({"6", "F"}, {"0", "1 (A)", "2 (A)", "3 (A)", "4 (A)", "12 (D)"}),
              }));

    // Mid-way, after D's offer to F: D is current, F's cells are marked.
    const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
    // Nodes are numbered in the order of their list, so 4 is D and 6 is F. The offer is 3 + 9 =
    // 12.
    const auto angebot = std::find_if(alle.begin(), alle.end(), [](const TSchritt& S) {
        return S.Schrittkante.Von == 4 && S.Schrittkante.Nach == 6;
    });
    ASSERT_NE(angebot, alle.end());
    EXPECT_EQ(angebot->Aktuell, 4);
    // Row 5 is F, as rows count from 0 and the head is kept apart. Its last cell is empty because
    // F is not finished yet.
    EXPECT_EQ(Texte(Arbeitsstand(G, *angebot).Tafeln[0])[5], (std::vector<std::string>{"F", "*12", "*D", ""}));
}

// A marked or faint cell says why, for whoever cannot see the tint: in the
// pass table of the default graph, a node's entry turns faint with the pass
// that finishes it.
TEST(Ablauf, MarkedCellsSayWhy)
{
    for (int nummer = 0; nummer < 60; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        for (TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            if (!Passend(befehl, G, 5))
                continue;
            const TAblauf A(befehl, G, StartFor(nummer, G));
            for (const TSchritt& S : A.Schritte(0, A.Letzter()))
                for (const TTafel& T : Arbeitsstand(G, S).Tafeln)
                    for (const auto& zeile : T.Zeilen)
                        for (const TZelle& z : zeile) {
                            // Holds in both directions: a tinted cell without a reason fails, and
                            // so does a reason on a plain cell.
                            ASSERT_EQ(z.Grund.empty(), !z.Markiert && !z.Fertig) << T.Titel << " " << z.Text;
                        }
        }
    }

    const TGraph G = DefaultGraph();
    const TAblauf A(TBefehl::Dijkstra, G, 1);
    const TTafel durchgaenge = Arbeitsstand(G, A.Schritt(A.Letzter())).Tafeln[1];
    std::vector<std::string> gruende;
    // Row 0 is the start, so row 5 is the fifth pass, the one that finishes E. Its first two cells
    // are pass and node, then A to E are finished, and F is still open.
    for (const TZelle& z : durchgaenge.Zeilen[5])
        gruende.push_back(z.Grund);
    EXPECT_EQ(gruende, (std::vector<std::string>{"", "", "fertig", "fertig", "fertig", "fertig", "fertig", ""}));
    const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
    const auto angebot = std::find_if(alle.begin(), alle.end(), [](const TSchritt& S) {
        return S.Schrittkante.Von == 4 && S.Schrittkante.Nach == 6;
    });
    ASSERT_NE(angebot, alle.end());
    const TTafel tabelle = Arbeitsstand(G, *angebot).Tafeln[0];
    // In F's row the distance has just changed, while D's row, index 3, carries the mark of the
    // current node on its name.
    EXPECT_EQ(tabelle.Zeilen[5][1].Grund, "geändert");
    EXPECT_EQ(tabelle.Zeilen[3][0].Grund, "aktuell");
}

TEST(Ablauf, DijkstraFollowsTheProgramsRules)
{
    // Exactly KnotenAnzahl passes; one that finds no node is a step too.
    const TAblauf getrennt(TBefehl::Dijkstra, MakeGraph("ABC", {"AB,1"}), 1);
    const TSchritt ende = getrennt.Schritt(getrennt.Letzter());
    // The start row and one pass for each of the three nodes make four entries. C cannot be
    // reached, so the third pass, entry 4, finds no node and notes 0.
    ASSERT_EQ(ende.Dijkstra.Durchgaenge.Anzahl, 4);
    EXPECT_EQ(ende.Dijkstra.Durchgaenge.Eintrag[4].Knoten, 0);
    const std::vector<TSchritt> schritte = getrennt.Schritte(0, getrennt.Letzter());
    EXPECT_EQ(std::count_if(schritte.begin(), schritte.end(),
                            [](const TSchritt& S) { return Codezeile(S).rfind("gibt es keinen", 0) == 0; }),
              1);

    // On the square B and D tie at 1: B is finished first, and D's equal
    // offer to C leaves B as C's predecessor.
    const TAblauf quadrat(TBefehl::Dijkstra, MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1", "DA,1", "AC,5", "BD,5"}), 1);
    // A offers C 5 directly, and B then lowers it to 1 + 1 = 2. D's offer is 2 as well, and only a
    // smaller one would replace the predecessor.
    const TSchritt letzter = quadrat.Schritt(quadrat.Letzter());
    // Entry 1 is the start row and entry 2 the pass of A, so the tie between B and D shows in
    // entries 3 and 4.
    EXPECT_EQ(letzter.Dijkstra.Durchgaenge.Eintrag[3].Knoten, 2);
    EXPECT_EQ(letzter.Dijkstra.Durchgaenge.Eintrag[4].Knoten, 4);
    EXPECT_EQ(letzter.Dijkstra.Tabelle[3].Vorgaenger, 2);
    for (const TSchritt& S : quadrat.Schritte(0, quadrat.Letzter()))
        if (S.Schrittkante.Von == 4 && S.Schrittkante.Nach == 3) {
            EXPECT_FALSE(S.Dijkstra.Tabelle[3].Geaendert);
        }
}

TEST(Ablauf, EulerRotationsAreStepsOfTheirOwn)
{
    // Two triangles, ABC and CDE, that share only C. A walk that closes the first has to be turned
    // to C before it can take in the second.
    const TGraph G = MakeGraph("ABCDE", {"CD,1", "DE,2", "EC,3", "AB,4", "BC,5", "CA,6"});
    const TAblauf A(TBefehl::FindeEulerkreis, G);
    const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
    ASSERT_EQ(alle.size(), 9u); // start, three steps, the rotation, three steps, end
    const TSchritt& drehung = alle[4];
    // After the turn the walk stands at node 3, which is C. Its first edge is 5, BC, and its last
    // is 6, CA, so it begins and ends at C, where edges of the other triangle are still free.
    EXPECT_EQ(drehung.Aktuell, 3);
    ASSERT_EQ(drehung.Kanten.Anzahl, 3);
    EXPECT_EQ(drehung.Kanten.Eintrag[1].Kante, 5);
    EXPECT_EQ(drehung.Kanten.Eintrag[3].Kante, 6);
    EXPECT_EQ(drehung.Frei.Anzahl, 3);
}

// A loop adds two to its node's degree, so the test, its step run, the
// walk and the circuit all agree on a triangle with a loop.
TEST(Ablauf, ALoopCountsTwiceInEveryEulerAnswer)
{
    const TGraph G = MakeGraph("ABC", {"AB,1", "BC,2", "CA,3", "AA,1"});
    EXPECT_EQ(FuehreAus(TBefehl::ExistenzEulerkreis, G).Text, "Ja, es gibt einen Eulerkreis!");
    EXPECT_EQ(FuehreAus(TBefehl::FindeEulerkreis, G).Text, "AA-AC-CB-BA-");
    const TAblauf A(TBefehl::ExistenzEulerkreis, G);
    const TSchritt ende = A.Schritte(A.Letzter(), A.Letzter()).front();
    EXPECT_EQ(ende.Text, "Fertig: jeder Knoten hat geraden Grad.");
    EXPECT_EQ(ende.Grad[1], 4);
    EXPECT_EQ(FuehreAus(TBefehl::ExistenzEulerkreis, MakeGraph("A", {"AA,1"})).Text, "Ja, es gibt einen Eulerkreis!");
}

// A complete graph with weights that let shorter round trips turn up again
// and again along the search.
TEST(Ablauf, TspImprovesSeveralTimes)
{
    TGraph G = MakeGraph("ABCDEFG", {});
    // Each pair comes once, which gives 21 edges. The weights lie in 1 to 23; for nodes 1 and 2 it
    // is (7 + 26) % 23 + 1 = 11.
    for (int i = 1; i <= 7; ++i)
        for (int j = i + 1; j <= 7; ++j)
            G.Kanten[++G.KantenAnzahl] = {G.Knoten[i], G.Knoten[j], (i * 7 + j * 13) % 23 + 1};
    const TAblauf A(TBefehl::TSP, G);
    // At least three improvements, so that the comparison with the one before has something to
    // work on.
    EXPECT_GT(A.Verbesserungen().size(), 2u);
    PruefeVerbesserungen(A, FuehreAus(TBefehl::TSP, G));
}

TEST(Ablauf, FindsTheCircuitsOfTheSearch)
{
    const TGraph G = DefaultGraph();
    const TAblauf A(TBefehl::Hamilton, G);
    // D and F have two neighbours each, so every circuit holds A, D, F, E in a row. B and C fit
    // between E and A in two orders, and each circuit is found in both directions: 2 * 2 = 4. The
    // parallel edge BC adds none.
    ASSERT_EQ(A.Kreise().size(), 4u);
    EXPECT_TRUE(A.Verbesserungen().empty());
    TSchrittnummer k = 0;
    for (const TSchrittnummer kreis : A.Kreise()) {
        EXPECT_EQ(A.NaechsterKreis(k), kreis);
        EXPECT_EQ(A.VorigerKreis(kreis + 1), kreis);
        const TSchritt S = A.Schritt(kreis);
        EXPECT_EQ(S.Kanten.Anzahl, 6);
        // For this command Beste holds the circuit of the step itself, not the shortest one.
        EXPECT_EQ(S.Kanten, S.Rundreise.Beste);
        // One step further, because a search from the circuit's own step would find the same one
        // again.
        k = kreis + 1;
    }
    EXPECT_FALSE(A.NaechsterKreis(k));
    EXPECT_FALSE(A.VorigerKreis(A.Kreise().front() - 1));
}

// The first run keeps no step but the end and counts instead of following
// each one; all steps replayed one by one, as the step panel sees them,
// give what it noted: the count, the circuits and shorter round trips where
// the counts in the steps grow, the first complete path and the end itself.
TEST(Ablauf, TheFirstRunAgreesWithAllItsStepsReplayed)
{
    TGraph K6 = MakeGraph("ABCDEF", {});
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            K6.Kanten[++K6.KantenAnzahl] = {K6.Knoten[i], K6.Knoten[j], (i * 5 + j * 11) % 17 + 1};
    std::vector<TGraph> graphen{K6, DefaultGraph(), MakeGraph("A", {}), MakeGraph("AB", {"AB,2"})};
    for (int nummer = 0; nummer < 40; ++nummer)
        if (const TGraph G = ErzeugterGraph(nummer, false); Passend(TBefehl::Hamilton, G, 6))
            graphen.push_back(G);
    for (std::size_t g = 0; g < graphen.size(); ++g)
        for (const TBefehl befehl : {TBefehl::TSP, TBefehl::Hamilton}) {
            SCOPED_TRACE(testing::Message() << "graph " << g << ", " << Befehlsname(befehl));
            const TAblauf A(befehl, graphen[g]);
            const std::vector<TSchritt> alle = A.Schritte(0, A.Letzter());
            ASSERT_EQ(static_cast<TSchrittnummer>(alle.size()), A.Anzahl());
            std::vector<TSchrittnummer> kreise, verbesserungen, ersterWeg;
            for (std::size_t k = 1; k < alle.size(); ++k) {
                const TRundreisestand& vorher = alle[k - 1].Rundreise;
                const TRundreisestand& jetzt = alle[k].Rundreise;
                const auto n = static_cast<TSchrittnummer>(k);
                if (jetzt.Kreise > vorher.Kreise && alle[k].Zeile != alle.back().Zeile)
                    kreise.push_back(n);
                if (befehl == TBefehl::TSP && jetzt.BesteLaenge != vorher.BesteLaenge && alle[k].Zeile != alle.back().Zeile)
                    verbesserungen.push_back(n);
                if (jetzt.Wege == 1 && vorher.Wege == 0)
                    for (std::size_t i = 0; i < static_cast<std::size_t>(jetzt.Weg.Anzahl); ++i) {
                        // Where the path last grew to i + 1 nodes.
                        TSchrittnummer s = n;
                        while (s > 0 && alle[static_cast<std::size_t>(s) - 1].Rundreise.Weg.Anzahl > static_cast<int>(i))
                            --s;
                        ersterWeg.push_back(s);
                    }
            }
            EXPECT_EQ(A.Kreise(), kreise);
            EXPECT_EQ(A.Verbesserungen(), verbesserungen);
            EXPECT_EQ(A.ErsterWeg(), ersterWeg);
            EXPECT_TRUE(alle.back() == A.LetzterSchritt());
            EXPECT_TRUE(GleichePaare(A.Liste(), PlainList(befehl, graphen[g], 1)));
        }
}

// The first complete path, node by node, on graphs with dead ends before
// it, none, or no complete path at all.
TEST(Ablauf, NotesTheStepsOfTheFirstCompletePath)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        // With false the node names are distinct and each edge names a node, except on the graph
        // without nodes.
        const TGraph G = ErzeugterGraph(nummer, false);
        if (!Passend(TBefehl::Hamilton, G, 7))
            continue;
        for (const TBefehl befehl : {TBefehl::Hamilton, TBefehl::TSP}) {
            const TAblauf A(befehl, G);
            const std::vector<TSchrittnummer>& weg = A.ErsterWeg();
            const TSchritt ende = A.Schritt(A.Letzter());
            // The list is empty exactly when the whole search completes no path.
            ASSERT_EQ(weg.empty(), ende.Rundreise.Wege == 0);
            if (weg.empty())
                continue;
            ASSERT_EQ(static_cast<int>(weg.size()), G.KnotenAnzahl);
            const TSchritt voll = A.Schritt(weg.back());
            // The count goes from 0 to 1 at this very step, so no complete path came earlier.
            ASSERT_EQ(voll.Rundreise.Wege, 1);
            ASSERT_EQ(A.Schritt(weg.back() - 1).Rundreise.Wege, 0);
            for (std::size_t i = 0; i < weg.size(); ++i) {
                const TSchritt S = A.Schritt(weg[i]);
                // Entry i of the list is the step at which the path reaches i + 1 nodes, and the
                // node added there must be the one that the complete path has in that place.
                ASSERT_EQ(S.Rundreise.Weg.Anzahl, static_cast<int>(i) + 1);
                ASSERT_EQ(S.Aktuell, voll.Rundreise.Weg.Eintrag[static_cast<int>(i) + 1]);
                // The steps rise but need not follow each other directly, since dead ends may lie
                // between them.
                ASSERT_TRUE(i == 0 || weg[i] > weg[i - 1]);
            }
        }
    }
}

TEST(Ablauf, RefusesWhatHasNoRun)
{
    EXPECT_FALSE(HatAblauf(TBefehl::Adjazenzliste));
    EXPECT_THROW(TAblauf(TBefehl::Adjazenzliste, DefaultGraph()), rtl::Exception);
    // The default graph has six nodes, so 7 is the first start number out of range.
    EXPECT_THROW(TAblauf(TBefehl::Dijkstra, DefaultGraph(), 7), rtl::Exception);
}

} // namespace

namespace {

// On a directed graph the round trips' step runs end in the command's
// circuit, whose every entry is the arc in travel direction: of two arcs
// between the same nodes, the one that starts where the entry starts.
TEST(Ablauf, TheRoundTripsFollowTheArcsToTheCommandsResult)
{
    int kreise = 0;
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, true);
        if (G.KnotenAnzahl > 7)
            continue;
        G.Gerichtet = true;
        // Most edges become arcs both ways, the way back mostly heavier by one.
        for (int k = GenutzteKanten(G); k >= 1 && G.KantenAnzahl < MaxKanten; --k)
            if ((k + nummer) % 3 != 0)
                G.Kanten[++G.KantenAnzahl] = {G.Kanten[k].Nach, G.Kanten[k].Von,
                                              std::min(G.Kanten[k].Gewicht, SchwersteKante - 1) + 1};
        for (TBefehl befehl : {TBefehl::Hamilton, TBefehl::TSP}) {
            SCOPED_TRACE(Befehlsname(befehl));
            const TAblauf A(befehl, G, 1);
            const TErgebnis E = FuehreAus(befehl, G, 1);
            const TSchritt S = A.Schritt(A.Letzter());
            ASSERT_TRUE(GleichePaare(A.Liste(), E.Liste));
            ASSERT_EQ(S.Kanten.Anzahl, E.ListeGezeigt ? E.Liste.Anzahl : 0);
            ASSERT_EQ(S.Rundreise.Wege, E.VollstaendigeWege);
            ASSERT_EQ(S.Rundreise.BesteLaenge, E.Laenge);
            PruefeVerbesserungen(A, E);
            kreise += E.ListeGezeigt ? 1 : 0;
            for (int i = 1; i <= S.Kanten.Anzahl; ++i) {
                ASSERT_EQ(S.Kanten.Eintrag[i], E.Kanten[i]) << i;
                const TKante& bogen = G.Kanten[E.Kanten[i].Kante];
                EXPECT_EQ(bogen.Von, G.Knoten[E.Kanten[i].Von]) << i;
                EXPECT_EQ(bogen.Nach, G.Knoten[E.Kanten[i].Nach]) << i;
            }
        }
    }
    EXPECT_GT(kreise, 20);
}

// Kruskal and Prim are for undirected graphs: on a directed one the command
// says so without a result, and the step run is that one sentence.
TEST(Ablauf, TheSpanningTreesRefuseADirectedGraphInOneStep)
{
    TGraph G = MakeGraph("ABC", {"AB,1", "BC,2", "CA,3"});
    G.Gerichtet = true;
    for (TBefehl befehl : {TBefehl::Kruskal, TBefehl::Prim}) {
        SCOPED_TRACE(Befehlsname(befehl));
        const std::string satz = NurFuerUngerichtete(Befehlsname(befehl));
        const TErgebnis E = FuehreAus(befehl, G);
        EXPECT_FALSE(E.ListeGezeigt);
        EXPECT_EQ(E.Liste.Anzahl, 0);
        EXPECT_EQ(rtl::AnsiToUtf8(E.Text), satz);
        const TAblauf A(befehl, G, 1);
        ASSERT_EQ(A.Anzahl(), 1);
        EXPECT_EQ(A.Liste().Anzahl, 0);
        const TSchritt S = A.Schritt(0);
        EXPECT_EQ(S.Text, satz);
        EXPECT_EQ(Codezeile(S).rfind("fertig", 0), 0u);
        EXPECT_EQ(S.Kanten.Anzahl, 0);
        EXPECT_EQ(A.Schritte(0, 0), std::vector<TSchritt>{S});
        // The panel's state of that step reads as before any edge is taken.
        const TArbeitsstand stand = Arbeitsstand(G, S);
        EXPECT_FALSE(stand.Tafeln.empty());
    }
}

} // namespace
