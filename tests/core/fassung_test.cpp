#include "graph/aufgaben/Fassung.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Eindeutigkeit.h"
#include "graph/aufgaben/Formular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The multiset of the nodes' degrees and of the edges' weights: what a
// relabelling keeps.
std::multiset<std::int64_t> Gerippe(const TGraph& G)
{
    std::multiset<std::int64_t> werte;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
        werte.insert(1000 + G.Kanten[k].Gewicht);
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        std::int64_t grad = 0;
        for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k)
            grad += (G.Kanten[k].Von == G.Knoten[i]) + (G.Kanten[k].Nach == G.Knoten[i]);
        werte.insert(grad);
    }
    return werte;
}

std::vector<TPunkt> Orte(const TAufgabe& a)
{
    std::vector<TPunkt> orte;
    for (std::int32_t i = 1; i <= GenutzteKnoten(a.Graph); ++i)
        orte.push_back(a.Orte.Ort(i, GenutzteKnoten(a.Graph)));
    return orte;
}

} // namespace

// Every command's versions B to D against A: other edges between the same
// names and another drawing, the same degrees and weights, one answer still,
// and a run of as many steps.
TEST(Fassung, AndereNamenUndOrteGleicheSchrittzahl)
{
    std::size_t umbenannt = 0, alle = 0;
    for (const TBefehl befehl : SchrittweiseBefehle) {
        if (!HatAufgaben(befehl))
            continue;
        for (const std::uint32_t startwert : {3u, 17u}) {
            TAufgabenwahl wahl;
            wahl.Befehl = befehl;
            wahl.Stufe = TStufe::Mittel;
            wahl.Startwert = startwert;
            const TAufgabe a = Aufgabe(wahl);
            SCOPED_TRACE(Aufgabenkennung(wahl));
            const TAblauf laufA(befehl, a.Graph, a.Wahl.Start);
            for (std::size_t f = 1; f < MaxFassungen; ++f) {
                const TAufgabe b = Fassung(a, f);
                SCOPED_TRACE(f);
                EXPECT_EQ(b.Wahl, a.Wahl);
                EXPECT_EQ(b.Listen.Knoten, a.Listen.Knoten);
                EXPECT_EQ(Gerippe(b.Graph), Gerippe(a.Graph));
                EXPECT_EQ(Einwand(befehl, b.Graph, b.Wahl.Start), "");
                EXPECT_NE(Orte(b), Orte(a));
                EXPECT_EQ(TAblauf(befehl, b.Graph, b.Wahl.Start).Anzahl(), laufA.Anzahl());
                // The key is the version's own.
                EXPECT_EQ(b.Listen.Kanten.size(), a.Listen.Kanten.size());
                umbenannt += b.Listen.Kanten != a.Listen.Kanten;
                ++alle;
            }
        }
    }
    // Nearly all graphs take another labelling; a few only turn.
    EXPECT_GE(umbenannt * 10, alle * 8) << umbenannt << " of " << alle;
}

TEST(Fassung, FassungADasBlattSelbstDieAnderenMitBuchstaben)
{
    const TArbeitsblatt blatt = Arbeitsblatt({TBefehl::Dijkstra, TBefehl::Kruskal}, TStufe::Leicht, 5, 2);
    EXPECT_EQ(Fassungen(blatt, 1).size(), 1u);
    EXPECT_EQ(Fassungen(blatt, 1)[0].Titel, blatt.Titel);
    EXPECT_EQ(Fassungen(blatt, 1)[0].Fassung, "");
    const std::vector<TArbeitsblatt> vier = Fassungen(blatt, 4);
    ASSERT_EQ(vier.size(), 4u);
    for (std::size_t f = 0; f < 4; ++f) {
        const std::string buchstabe(1, static_cast<char>('A' + f));
        EXPECT_EQ(vier[f].Fassung, buchstabe);
        EXPECT_EQ(vier[f].Titel, std::string(Blatttitel) + " – Fassung " + buchstabe);
        EXPECT_TRUE(Fusszeile(vier[f]).starts_with("Fassung " + buchstabe + " · Aufgaben: ")) << Fusszeile(vier[f]);
        EXPECT_NE(Loesungsblatttitel(vier[f]).find("Fassung " + buchstabe), std::string::npos);
    }
    EXPECT_EQ(vier[0].Aufgaben[0].Listen, blatt.Aufgaben[0].Listen);
    EXPECT_EQ(Fassungen(blatt, 9).size(), MaxFassungen);
    // The same sheet gives the same versions.
    EXPECT_EQ(Fassungen(blatt, 3)[2].Aufgaben[1].Listen, vier[2].Aufgaben[1].Listen);
}

// Dijkstra's start keeps its node; its name too, since the names stay.
TEST(Fassung, DerStartBleibt)
{
    TAufgabenwahl wahl;
    wahl.Befehl = TBefehl::Dijkstra;
    wahl.Startwert = 9;
    wahl.Start = 3;
    const TAufgabe a = Aufgabe(wahl);
    const TAufgabe b = Fassung(a, 1);
    EXPECT_EQ(b.Wahl.Start, 3);
    EXPECT_EQ(b.Frage, a.Frage);
    EXPECT_EQ(TAblauf(TBefehl::Dijkstra, b.Graph, 3).Anzahl(), TAblauf(TBefehl::Dijkstra, a.Graph, 3).Anzahl());
}
