/*
 * Tests the key below a picture and the room its numbers need. Pictures are built by running a
 * command, turning its result or a single step into a highlighting, and drawing the graph with it.
 * One test compares the key's entries and their wording, the other measures the distance between
 * numbered circles and weight boxes.
 */
#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Legende.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/bild/Zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Z = TLegendenzeichen;

TZeichnung Ergebnisbild(TBefehl befehl, const TGraph& G, std::int32_t start = 1)
{
    return ZeichnungAus(G, {}, HervorhebungAus(FuehreAus(befehl, G, start), G));
}

// The key names the kinds of number the picture shows, each with one of its
// numbers, and what each is for the command or step at hand.
TEST(Legende, NamesEachKindOfNumberThePictureShows)
{
    const TGraph G = DefaultGraph();
    EXPECT_EQ(Legende(ZeichnungAus(G, {}, {})), (std::vector<TLegendeneintrag>{{Z::Gewicht, "1", "Gewicht der Kante"}}));
    EXPECT_TRUE(Legende(ZeichnungAus(MakeGraph("AB", {}), {}, {})).empty());
    EXPECT_EQ(Legende(Ergebnisbild(TBefehl::Tiefensuche, G)),
              (std::vector<TLegendeneintrag>{{Z::Gewicht, "1", "Gewicht der Kante"},
                                             {Z::Reihenfolge, "1", "Platz in der Reihenfolge"}}));
    // The entry for node values is expected at the end of the key, behind those for the edges.
    EXPECT_EQ(Legende(Ergebnisbild(TBefehl::Dijkstra, G, 3)).back(),
              (TLegendeneintrag{Z::Knotenwert, "2", "Entfernung vom Start"}));
    EXPECT_EQ(Legende(Ergebnisbild(TBefehl::ExistenzEulerkreis, G)).back(),
              (TLegendeneintrag{Z::Knotenwert, "Grad 4", "Grad des Knotens"}));

    const TAblauf stack(TBefehl::TiefensucheMitStack, G);
    const TAblauf queue(TBefehl::BreitensucheMitQueue, G);
    // Walks through the steps and returns the text of the first node number found in a key. Early
    // steps may have none, and "(none)" makes a run without any fail with a readable message.
    const auto knotennummern = [&](const TAblauf& A) {
        for (const TSchritt& S : A.Schritte(0, A.Letzter()))
            for (const TLegendeneintrag& e : Legende(ZeichnungAus(G, {}, HervorhebungAus(S, A))))
                if (e.Zeichen == Z::Knotennummer)
                    return e.Text;
        return std::string("(none)");
    };
    EXPECT_EQ(knotennummern(stack), "Platz im Stack (1: oben)");
    EXPECT_EQ(knotennummern(queue), "Platz in der Queue (1: vorne)");

    EXPECT_EQ(Legendentext(Legende(Ergebnisbild(TBefehl::Tiefensuche, G))),
              "Kasten auf einer Kante mit 1: Gewicht der Kante. Kreis auf einer Kante mit 1: Platz in der Reihenfolge.");
}

// With all weights 1, a place in the order beside a weight would read as
// "14": the circles keep a gap from every box, where the picture has room,
// and at every size of the labels.
TEST(Legende, KeepsNumberedCirclesApartFromBoxes)
{
    Zeilen einsen;
    // The first three characters are the two names and the comma, so "AB,5" becomes "AB,1".
    for (const std::string& zeile : DefaultEdgeLines)
        einsen.push_back(zeile.substr(0, 3) + "1");
    const TGraph G = MakeGraph("ABCDEF", einsen);
    for (const double mass : {1.0, 1.5, GroesstesSchriftmass}) {
        for (TBefehl befehl : {TBefehl::Tiefensuche, TBefehl::BreitensucheMitQueue, TBefehl::TSP}) {
            const TZeichnung Z = ZeichnungAus(G, {}, HervorhebungAus(FuehreAus(befehl, G), G), mass);
            for (const TBildkante& mit : Z.Kanten)
                for (const TNummernschild& n : mit.Nummern)
                    for (const TBildkante& linie : Z.Kanten) {
                        const TRechteck& r = linie.Etikett;
                        // Distance from the circle's centre to the box, 0 on an axis where the
                        // centre lies within the box's extent. With the centre 10, the box's
                        // middle 4 and half its width 3, dx is 3.
                        const double dx = std::max(0.0, std::abs(n.Ort.X - r.Mitte.X) - r.HalbeBreite);
                        const double dy = std::max(0.0, std::abs(n.Ort.Y - r.Mitte.Y) - r.HalbeHoehe);
                        // The radius grows with the label size, the gap does not, and half of
                        // Nummernluft is enough to pass.
                        EXPECT_GE(std::hypot(dx, dy), Nummernradius * mass + Nummernluft / 2)
                            << Befehlsname(befehl) << " " << mass << ": " << n.Nummer << " at weight " << linie.Kante;
                    }
        }
    }
}

} // namespace
