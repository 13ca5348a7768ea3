#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/befehle/Schrittpuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A highlight in short: per node its fill (N, W, M, B, F), * when current,
// ^ at the start, its numbered circle, =value; then each edge mark as
// number:place, "a" for the edge the step looks at.
std::string Kurz(const THervorhebung& H, std::int32_t knoten)
{
    std::string s;
    for (std::int32_t i = 1; i <= knoten; ++i) {
        const TKnotenmarke& m = H.Knoten[i];
        s += i > 1 ? " " : "";
        s += "NWMBF"[static_cast<int>(m.Zustand)];
        s += m.Aktuell ? "*" : "";
        s += m.Start ? "^" : "";
        s += m.Nummer > 0 ? std::to_string(m.Nummer) : "";
        s += m.Wert.empty() ? "" : "=" + m.Wert;
    }
    s += " |";
    for (const TKantenmarke& k : H.Kanten)
        s += " " + std::to_string(k.Kante) + (k.Zustand == TKantenzustand::Aktuell ? "a" : ":" + std::to_string(k.Nummer));
    return s;
}

// Edges 1 to 5: AB,1 AC,4 BD,2 CD,1 BC,2.
TGraph Raute()
{
    return MakeGraph("ABCD", {"AB,1", "AC,4", "BD,2", "CD,1", "BC,2"});
}

TEST(SchrittHervorhebung, ShowsTheStateOfAStep)
{
    const struct {
        TBefehl befehl;
        TSchrittnummer schritt;
        const char* erwartet;
    } faelle[] = {
        // B is at the front of the queue and looks at BD; C and D wait behind it.
        {TBefehl::BreitensucheMitQueue, 5, "F^ B*1 W2 W3 | 1:1 2:2 3:3 3a"},
        // C's call is the deepest; its callers wait on the call stack.
        {TBefehl::Tiefensuche, 3, "W^3 W2 B*1 N | 1:1 5:2 5a"},
        // Pass 2 picked B and offers to D; Dijkstra's tree has no order.
        {TBefehl::Dijkstra, 6, "F^=0 F*=1 B=3 B=3 | 1:0 5:0 3:0 3a"},
        {TBefehl::ExistenzEulerkreis, 3, "F=Grad 2 M=Grad 3 M*=Grad 3 N |"},
        // Round trips show the path so far; TSP at its end shows the best one.
        {TBefehl::Hamilton, 2, "B^ B* N N | 1:1 1a"},
    };
    const TGraph G = Raute();
    for (const auto& f : faelle) {
        SCOPED_TRACE(Befehlsname(f.befehl));
        const TAblauf A(f.befehl, G, 1);
        EXPECT_EQ(Kurz(HervorhebungAus(A.Schritt(f.schritt), A), 4), f.erwartet);
    }

    const TAblauf A(TBefehl::BreitensucheMitQueue, G);
    EXPECT_EQ(HervorhebungAus(A.Schritt(5), A).Unterschrift, "Breitensuche mit Queue, Schritt 5 von 9");
}

// The end step looks as the command's result does, but for the fills and
// the caption.
TEST(SchrittHervorhebung, EndsAsTheResultsPicture)
{
    for (int nummer = 0; nummer < 300; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        const std::int32_t start = StartFor(nummer, G);
        for (TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            if (!Passend(befehl, G, 6))
                continue;
            const TAblauf A(befehl, G, start);
            const THervorhebung S = HervorhebungAus(A.Schritt(A.Letzter()), A);
            const TErgebnis ergebnis = FuehreAus(befehl, G, start);
            const THervorhebung E = HervorhebungAus(ergebnis, G);
            // Where the command's sentence stands in place of its list, the
            // end shows no route either.
            ASSERT_EQ(S.Kanten.size(), E.Kanten.size());
            for (std::size_t i = 0; BildZeigtListe(ergebnis) && i < S.Kanten.size(); ++i) {
                ASSERT_EQ(S.Kanten[i].Kante, E.Kanten[i].Kante);
                ASSERT_EQ(S.Kanten[i].Nummer, E.Kanten[i].Nummer);
                ASSERT_EQ(S.Kanten[i].Zustand, TKantenzustand::Gewaehlt);
            }
            for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i) {
                ASSERT_EQ(S.Knoten[i].Wert, E.Knoten[i].Wert) << i;
                ASSERT_EQ(S.Knoten[i].Farbe, E.Knoten[i].Farbe) << i;
                ASSERT_EQ(S.Knoten[i].Zustand == TKnotenzustand::Markiert,
                          E.Knoten[i].Zustand == TKnotenzustand::Markiert);
                if (BildZeigtListe(ergebnis)) {
                    ASSERT_EQ(S.Knoten[i].Start, E.Knoten[i].Start) << i;
                }
            }
        }
    }
}

// Going either way through the kept steps gives what a replay gives.
TEST(Schrittpuffer, GivesEachStepAsTheRunDoes)
{
    const TGraph G = MakeGraph("ABCDEF", {"AB,3", "AC,1", "AD,4", "AE,1", "AF,5", "BC,9", "BD,2", "BE,6", "BF,5",
                                          "CD,3", "CE,5", "CF,8", "DE,9", "DF,7", "EF,9"});
    auto A = std::make_shared<const TAblauf>(TBefehl::TSP, G);
    ASSERT_GT(A->Anzahl(), 3 * TSchrittpuffer::Vorrat);
    TSchrittpuffer P(A);
    const TSchrittnummer mitte = A->Anzahl() / 2;
    for (const TSchrittnummer k : {mitte, mitte + 1, mitte + TSchrittpuffer::Vorrat + 3, mitte - 1, mitte - 70,
                                    A->Letzter(), A->Letzter() - 1, TSchrittnummer{0}, TSchrittnummer{-4},
                                    A->Anzahl() + 9})
        ASSERT_EQ(P.Schritt(k), A->Schritt(k)) << k;
}

} // namespace
