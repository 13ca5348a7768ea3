#include "Bildgrenzen.h"
#include "TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/bild/Anordnen.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/bild/Zeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The label sizes of the drawing window's zoom, the largest beyond what
// the labels grow to.
constexpr double Masse[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5};

THervorhebung Ergebnis(TBefehl befehl, const TGraph& G, std::int32_t start = 1)
{
    return HervorhebungAus(FuehreAus(befehl, G, start), G);
}

// Loops whose weight or place in a walk left the picture: a loop beside a
// node that the layout put near the edge, four loops nested at the bottom
// node, three numbered ones there.
TEST(ZeichnungAus, TurnsLoopsThatFindNoRoomWhereTheyWouldGo)
{
    const TGraph vier = MakeGraph("ABCD", {"BA,28", "AB,29", "AC,30", "BB,29", "BC,27"});
    const TGraph geschachtelt = MakeGraph("AB", {"BB,9", "BB,30", "BB,14", "BB,6"});
    const TGraph euler = MakeGraph("AB", {"BB,4", "BB,4", "BB,4"});
    for (const double mass : Masse) {
        SCOPED_TRACE(mass);
        for (const double knotenmass : {1.0, mass}) {
            const TZeichnung angeordnet
                = ZeichnungAus(vier, Anordnen(ZeichnungAus(vier, {}, {}, mass)), {}, mass, knotenmass);
            // The layout puts the loop's node by the right edge.
            EXPECT_GT(angeordnet.Knoten[2].Ort.X, Bildseite - Bildrand - 1);
            EXPECT_EQ(Hinausragend(angeordnet), "");
            EXPECT_EQ(Hinausragend(ZeichnungAus(geschachtelt, {}, {}, mass, knotenmass)), "");
            const TZeichnung weg = ZeichnungAus(euler, {}, Ergebnis(TBefehl::FindeEulerweg, euler), mass, knotenmass);
            ASSERT_EQ(weg.Kanten.back().Nummern.size(), 1u);
            EXPECT_EQ(Hinausragend(weg), "");
        }
    }

    // Where the way out has room, a loop keeps it.
    const TZeichnung frei = ZeichnungAus(MakeGraph("AB", {"AA,1", "AB,2"}), {}, {});
    EXPECT_LT(Kurvenpunkt(frei.Kanten[0].Kurve, 0.5).Y, frei.Knoten[1].Ort.Y - Knotenradius);
    EXPECT_NEAR(Kurvenpunkt(frei.Kanten[0].Kurve, 0.5).X, frei.Knoten[1].Ort.X, 1e-9);
}

// The box reaches as far as the curve does, and no further.
TEST(Kurvenumriss, HoldsTheCurveAndTouchesIt)
{
    const TKurve kurven[] = {{{100, 100}, {200, 150}, {300, 200}, {400, 250}},
                             {{500, 500}, {600, 300}, {700, 700}, {500, 500}},
                             {{0, 0}, {300, -200}, {-100, 400}, {200, 200}},
                             {{50, 50}, {50, 50}, {50, 50}, {50, 50}}};
    for (const TKurve& k : kurven) {
        const TRechteck r = Kurvenumriss(k);
        double links = 1e9, rechts = -1e9, oben = 1e9, unten = -1e9;
        for (int s = 0; s <= 10000; ++s) {
            const TPunkt p = Kurvenpunkt(k, s / 10000.0);
            EXPECT_LE(std::abs(p.X - r.Mitte.X), r.HalbeBreite + 1e-9);
            EXPECT_LE(std::abs(p.Y - r.Mitte.Y), r.HalbeHoehe + 1e-9);
            links = std::min(links, p.X);
            rechts = std::max(rechts, p.X);
            oben = std::min(oben, p.Y);
            unten = std::max(unten, p.Y);
        }
        EXPECT_NEAR(links, r.Mitte.X - r.HalbeBreite, 1e-3);
        EXPECT_NEAR(rechts, r.Mitte.X + r.HalbeBreite, 1e-3);
        EXPECT_NEAR(oben, r.Mitte.Y - r.HalbeHoehe, 1e-3);
        EXPECT_NEAR(unten, r.Mitte.Y + r.HalbeHoehe, 1e-3);
    }
}

// A node put at the numbered circle's side of the square keeps its circle
// on the other side, at every size of the labels.
TEST(Knotennummernort, TurnsAwayFromTheSquaresEdge)
{
    for (const double mass : {1.0, 2.0}) {
        TBildknoten mitte;
        mitte.Ort = Bildmitte;
        const TPunkt ab = Knotennummernort(mitte, mass) - mitte.Ort;
        EXPECT_GT(ab.X, 0);
        EXPECT_LT(ab.Y, 0);
        for (const TPunkt ecke : {TPunkt{Bildseite - Bildrand, Bildrand}, TPunkt{Bildrand, Bildrand},
                                  TPunkt{Bildseite - Bildrand, Bildseite - Bildrand}}) {
            TBildknoten k;
            k.Ort = ecke;
            const TPunkt p = Knotennummernort(k, mass);
            const double r = Nummernradius * mass;
            EXPECT_GE(p.X - r, 0);
            EXPECT_LE(p.X + r, Bildseite);
            EXPECT_GE(p.Y - r, 0);
            EXPECT_LE(p.Y + r, Bildseite);
            EXPECT_NEAR(Laenge(p - k.Ort), Laenge(ab), 1e-9);
        }
    }
}

// Any graph of 1 to 10 nodes with many loops, nested ones too, and other
// edges; weights of every width.
TGraph Schleifengraph(Zufall& z)
{
    const int n = 1 + z.Bis(MaxKnoten);
    TGraph G = MakeGraph(std::string_view("ABCDEFGHIJ", static_cast<std::size_t>(n)), {});
    G.KantenAnzahl = z.Bis(4 * n + 1);
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const char von = static_cast<char>('A' + z.Bis(n));
        const char nach = z.Bis(2) == 0 ? von : static_cast<char>('A' + z.Bis(n));
        G.Kanten[k] = {von, nach, AnyWeight(z)};
    }
    return G;
}

// Some of the drawn nodes dragged to the square's edges and corners, where
// the margin keeps them.
TAnordnung AmRand(Zufall& z, std::int32_t knoten)
{
    TAnordnung A;
    for (std::int32_t i = 1; i <= knoten; ++i) {
        if (z.Bis(3) == 0)
            continue;
        const double entlang = z.Bis(3) == 0 ? 0 : z.Bis(static_cast<int>(Bildseite) + 1);
        const double quer = z.Bis(2) == 0 ? -50 : Bildseite + 50;
        A.Setze(i, z.Bis(2) == 0 ? TPunkt{entlang, quer} : TPunkt{quer, entlang});
    }
    return A;
}

// Every command's result, and a step of each step run halfway through,
// which numbers nodes too.
std::vector<THervorhebung> Ergebnisse(const TGraph& G, std::int32_t start)
{
    std::vector<THervorhebung> alle{{}};
    for (TBefehl befehl : AlleBefehle) {
        if (!Passend(befehl, G, 6))
            continue;
        alle.push_back(Ergebnis(befehl, G, start));
        if (HatAblauf(befehl)) {
            const TAblauf A(befehl, G, start);
            alle.push_back(HervorhebungAus(A.Schritt(A.Letzter() / 2), A));
        }
    }
    return alle;
}

TEST(ZeichnungAus, KeepsEveryLabelAndCircleInsideTheSquare)
{
    for (int nummer = 0; nummer < 160; ++nummer) {
        SCOPED_TRACE(nummer);
        Zufall z(static_cast<std::uint64_t>(nummer) + 1000);
        TGraph G = nummer % 2 == 0 ? Schleifengraph(z) : ErzeugterGraph(nummer, true);
        const TZeichnung kreis = Bildgraph(G);
        TAnordnung A;
        if (nummer % 4 == 1)
            A = Anordnen(ZeichnungAus(G, {}, {}));
        else if (nummer % 4 >= 2)
            A = AmRand(z, kreis.KnotenAnzahl);
        // The same lines as arcs, with their heads.
        for (const bool gerichtet : {false, true}) {
            G.Gerichtet = gerichtet;
            int n = 0;
            for (const THervorhebung& H : Ergebnisse(G, StartFor(nummer, G))) {
                const double mass = Masse[static_cast<std::size_t>(nummer + n++) % std::size(Masse)];
                // The screen's circles grow with the zoom; exports keep theirs.
                for (const double knotenmass : {1.0, mass})
                    ASSERT_EQ(Hinausragend(ZeichnungAus(G, A, H, mass, knotenmass)), "")
                        << "mass " << mass << ", circles " << knotenmass << ", result " << n << ", directed " << gerichtet;
            }
        }
    }
}

// Step by step through the zoom, the circles, names, weights and numbered
// circles grow or keep their size, never shrink; at the end they are
// larger than at the start, and everything stays inside the square. A
// numbered, weighted graph with a loop at a node by the edge.
TEST(ZeichnungAus, GrowsItsCirclesAndLabelsWithTheZoom)
{
    const TGraph G = MakeGraph("ABCD", {"AB,12", "BC,345", "CD,6", "DA,78", "AA,9", "BD,10"});
    TAnordnung A;
    A.Setze(1, {Bildrand, Bildrand});
    const THervorhebung H = Ergebnis(TBefehl::Tiefensuche, G);
    const auto weite = [](const TZeichnung& Z) {
        double w = 0;
        for (const TBildkante& linie : Z.Kanten)
            w += linie.Etikett.HalbeBreite + linie.Etikett.HalbeHoehe;
        return w;
    };
    TZeichnung vorige = ZeichnungAus(G, A, H);
    const TZeichnung erste = vorige;
    for (const double mass : Masse) {
        SCOPED_TRACE(mass);
        const TZeichnung Z = ZeichnungAus(G, A, H, mass, mass);
        EXPECT_GE(Z.Kreisradius(), vorige.Kreisradius());
        EXPECT_GE(Z.Namensgroesse(), vorige.Namensgroesse());
        EXPECT_GE(weite(Z), weite(vorige));
        // The names stay inside their circles as both grow.
        EXPECT_LE(Z.Namensgroesse() / Z.Kreisradius(), erste.Namensgroesse() / erste.Kreisradius() + 1e-12);
        EXPECT_EQ(Hinausragend(Z), "");
        vorige = Z;
    }
    EXPECT_EQ(vorige.Kreisradius(), Knotenradius * GroesstesKnotenmass);
    EXPECT_GT(vorige.Namensgroesse(), erste.Namensgroesse());
    EXPECT_GT(weite(vorige), weite(erste));
    // A file's picture keeps its circles whatever the labels' size.
    EXPECT_EQ(ZeichnungAus(G, A, H, 2).Kreisradius(), Knotenradius);
}

// Loops at every edge and corner of the square, with every command's result
// and at every size of the labels.
TEST(ZeichnungAus, KeepsLoopsAtTheSquaresEdgesInside)
{
    TGraph G = MakeGraph("ABCDEFGH", {"AA,1",  "AA,22", "AB,3",   "BB,-2147483648", "CC,5", "CC,6",
                                      "CC,7",  "CD,8",  "DD,999", "EE,10",          "FF,0", "FF,12",
                                      "FG,13", "GG,14", "HH,15",  "HH,16",          "HA,17"});
    const TPunkt orte[] = {{0, 0}, {500, 0}, {Bildseite, 0}, {Bildseite, 500}, {Bildseite, Bildseite}, {500, Bildseite},
                           {0, Bildseite}, {0, 500}};
    TAnordnung A;
    for (std::int32_t i = 1; i <= 8; ++i)
        A.Setze(i, orte[i - 1]);
    for (const bool gerichtet : {false, true}) {
        G.Gerichtet = gerichtet;
        for (const THervorhebung& H : Ergebnisse(G, 1))
            for (const double mass : Masse)
                for (const double knotenmass : {1.0, mass})
                    EXPECT_EQ(Hinausragend(ZeichnungAus(G, A, H, mass, knotenmass)), "")
                        << mass << " " << knotenmass << " " << gerichtet;
    }
}

} // namespace
