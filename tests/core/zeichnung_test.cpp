#include "TestGraphs.h"

#include "graph/modell/Grundtexte.h"
#include "graph/bild/Anordnen.h"
#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildauswahl.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/bild/Zeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <set>
#include <vector>

namespace {

// With no placed nodes and no highlighting, the nodes stand at their Kreisort positions, which the
// tests below use as the plain starting picture.
TZeichnung Kreisbild(const TGraph& G)
{
    return ZeichnungAus(G, {}, {});
}

void ExpectNear(TPunkt p, TPunkt q)
{
    EXPECT_NEAR(p.X, q.X, 1e-9);
    EXPECT_NEAR(p.Y, q.Y, 1e-9);
}

TEST(Kreisort, PutsTheFirstAtTheTopAndGoesClockwise)
{
    // Y grows downwards, so m - r is the top. Four nodes stand a quarter turn apart: top, right,
    // bottom, left. A lone node has no circle to stand on and takes the centre.
    const double r = Kreisradius, m = Bildseite / 2;
    ExpectNear(Kreisort(1, 4), {m, m - r});
    ExpectNear(Kreisort(2, 4), {m + r, m});
    ExpectNear(Kreisort(3, 4), {m, m + r});
    ExpectNear(Kreisort(4, 4), {m - r, m});
    ExpectNear(Kreisort(1, 1), {m, m});
    ExpectNear(Kreisort(2, 2), {m, m + r});
}

TEST(ZeichnungAus, SameListsGiveTheSamePicture)
{
    for (int nummer = 0; nummer < 60; ++nummer) {
        const TGraph G = ErzeugterGraph(nummer, true);
        const TZeichnung a = Kreisbild(G), b = Kreisbild(G);
        ASSERT_EQ(a.KnotenAnzahl, b.KnotenAnzahl) << nummer;
        for (int i = 1; i <= a.KnotenAnzahl; ++i) {
            // The count passed to Kreisort is the picture's, which includes placeholders, so a
            // placeholder takes up a place on the circle and shifts the real nodes.
            EXPECT_EQ(a.Knoten[i].Ort, Kreisort(i, a.KnotenAnzahl)) << nummer;
            EXPECT_EQ(b.Knoten[i].Ort, a.Knoten[i].Ort) << nummer;
        }
        ASSERT_EQ(a.Kanten.size(), b.Kanten.size());
        for (std::size_t j = 0; j < a.Kanten.size(); ++j) {
            EXPECT_EQ(a.Kanten[j].Kurve.C1, b.Kanten[j].Kurve.C1);
            EXPECT_EQ(a.Kanten[j].Etikett.Mitte, b.Kanten[j].Etikett.Mitte);
        }
    }
}

// The picture joins names as the matrix does: between two real nodes there
// is a line for every edge between their names, the last of them the one
// the matrix holds; placeholders carry the other names, once each.
TEST(Bildgraph, JoinsNodesAsTheMatrixDoes)
{
    for (int nummer = 0; nummer < 200; ++nummer) {
        SCOPED_TRACE(nummer);
        const TGraph G = ErzeugterGraph(nummer, true);
        const TZeichnung Z = Bildgraph(G);

        std::set<char> namen, platzhalter;
        for (int i = 1; i <= G.KnotenAnzahl; ++i) {
            EXPECT_EQ(Z.Knoten[i].Knoten, i);
            EXPECT_EQ(Z.Knoten[i].Name, G.Knoten[i]);
            namen.insert(G.Knoten[i]);
        }
        // Placeholders follow the real nodes without a gap, and their Knoten is 0 because no line
        // of the node list stands behind them.
        for (int i = G.KnotenAnzahl + 1; i <= Z.KnotenAnzahl; ++i) {
            EXPECT_EQ(Z.Knoten[i].Knoten, 0);
            EXPECT_FALSE(namen.count(Z.Knoten[i].Name));
            // insert reports false in second when the name is already there, so a placeholder
            // drawn twice fails here.
            EXPECT_TRUE(platzhalter.insert(Z.Knoten[i].Name).second);
        }
        for (int k = 1; k <= G.KantenAnzahl; ++k)
            for (char name : {G.Kanten[k].Von, G.Kanten[k].Nach})
                EXPECT_TRUE(namen.count(name) || platzhalter.count(name));

        for (int i = 1; i <= G.KnotenAnzahl; ++i) {
            // Starting j at i includes the loops and visits each pair once, which is enough
            // because a line keeps its smaller node number in Von. Two nodes may share a name:
            // with nodes A, A, B the edge AB must appear as a line from 1 to 3 and another from 2
            // to 3.
            for (int j = i; j <= G.KnotenAnzahl; ++j) {
                std::vector<std::int32_t> erwartet, gezeichnet;
                for (int k = 1; k <= G.KantenAnzahl; ++k)
                    if (Verbindet(G.Kanten[k], G.Knoten[i], G.Knoten[j]))
                        erwartet.push_back(k);
                for (const TBildkante& linie : Z.Kanten)
                    if (linie.Von == i && linie.Nach == j)
                        gezeichnet.push_back(linie.Kante);
                EXPECT_EQ(gezeichnet, erwartet) << i << " " << j;
                // Loops are compared with the list of edges only. For two different nodes the last
                // matching edge must be the one behind the matrix entry, and 0 stands for no edge.
                if (i != j) {
                    EXPECT_EQ(erwartet.empty() ? 0 : erwartet.back(), Matrixkante(G, i, j));
                }
            }
        }
        for (const TBildkante& linie : Z.Kanten) {
            EXPECT_LE(linie.Von, linie.Nach);
            EXPECT_EQ(linie.Art, Kantenart(G.Kanten[linie.Kante].Gewicht));
            // Parallele counts from 0, so the last of four parallel lines has the number 3.
            EXPECT_LT(linie.Parallele, linie.Parallelen);
        }
    }
}

TEST(ZeichnungAus, DrawsParallelEdgesAsDistinctCurvesAndLoopsBesideTheirNode)
{
    // BA,3 joins the same two nodes as the AB edges, so it shares their group: four parallel lines
    // come first, then the two loops at A.
    const TGraph G = MakeGraph("AB", {"AB,1", "AB,2", "BA,3", "AB,4", "AA,5", "AA,6"});
    const TZeichnung Z = Kreisbild(G);
    ASSERT_EQ(Z.Kanten.size(), 6u);

    std::vector<TPunkt> mitten;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(Z.Kanten[j].Parallele, j);
        EXPECT_EQ(Z.Kanten[j].Parallelen, 4);
        // The parameter 0.5 is the middle of the curve, where parallel lines between the same two
        // ends lie furthest apart.
        mitten.push_back(Kurvenpunkt(Z.Kanten[j].Kurve, 0.5));
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(Laenge(mitten[a] - mitten[b]), 20) << a << " " << b;
    // Of an odd count the first is straight.
    const TZeichnung drei = Kreisbild(MakeGraph("AB", {"AB,1", "AB,2", "AB,3"}));
    // The first of three curves must pass through the point halfway between its nodes, which
    // leaves the other two to bend around it.
    ExpectNear(Kurvenpunkt(drei.Kanten[0].Kurve, 0.5), (drei.Knoten[1].Ort + drei.Knoten[2].Ort) * 0.5);

    // The loops leave the node on the side away from B, one around the other.
    const TPunkt a = Z.Knoten[1].Ort, b = Z.Knoten[2].Ort;
    // Starting from 0 lets the first loop pass; the second must then reach further out than the
    // first, or the two would lie on top of each other.
    double weiter = 0;
    for (int j = 4; j < 6; ++j) {
        const TKurve& k = Z.Kanten[static_cast<std::size_t>(j)].Kurve;
        EXPECT_EQ(k.A, a);
        EXPECT_EQ(k.B, a);
        const TPunkt scheitel = Kurvenpunkt(k, 0.5);
        EXPECT_GT(Laenge(scheitel - a), Knotenradius + 20);
        // The loop's top is further from B than A itself is, which shows that the loop points
        // outwards and not across the edges to B.
        EXPECT_GT(Laenge(scheitel - b), Laenge(a - b));
        EXPECT_GT(Laenge(scheitel - a), weiter);
        weiter = Laenge(scheitel - a);
    }
}

// Where the square has room, no weight label covers a node or another label.
TEST(ZeichnungAus, PlacesLabelsClearOfNodesAndEachOther)
{
    // In the last graph CX brings in the placeholder X, so five nodes share the circle and B, the
    // second of them, stands furthest right. The label of its loop BB is the one most easily
    // pushed out of the square.
    const TGraph graphen[] = {DefaultGraph(), MakeGraph("ABCD", {"AB,1", "AB,22", "BC,333", "CD,4", "DA,55", "CC,6"}),
                              MakeGraph("ABCDEF", {"AD,1", "BE,2", "CF,3", "AB,4", "CD,5"}),
                              // A loop at the rightmost node.
                              MakeGraph("ABCD", {"AB,1", "AB,2", "BB,3", "CX,4", "BC,0", "CD,-2", "DA,5"})};
    for (const TGraph& G : graphen) {
        const TZeichnung Z = Kreisbild(G);
        for (std::size_t j = 0; j < Z.Kanten.size(); ++j) {
            const TRechteck& r = Z.Kanten[j].Etikett;
            for (int i = 1; i <= Z.KnotenAnzahl; ++i)
                EXPECT_FALSE(Ueberlappen(r, Z.Knoten[i].Ort, Knotenradius)) << j << " " << i;
            for (std::size_t n = j + 1; n < Z.Kanten.size(); ++n)
                EXPECT_FALSE(Ueberlappen(r, Z.Kanten[n].Etikett)) << j << " " << n;
            // The label's box is stored as centre and half sizes, so both sides have to be worked
            // out before they can be compared with the square's edges.
            EXPECT_GE(r.Mitte.X - r.HalbeBreite, 0);
            EXPECT_LE(r.Mitte.X + r.HalbeBreite, Bildseite);
            EXPECT_GE(r.Mitte.Y - r.HalbeHoehe, 0);
            EXPECT_LE(r.Mitte.Y + r.HalbeHoehe, Bildseite);
        }
    }
    // A node dragged to the square's edge keeps its loop's label inside.
    TAnordnung A;
    // Node 2 is B, the node with the loop. Setze draws the position back to the margin, and the
    // label of the outward loop still has to fit in the strip that is left.
    A.Setze(2, {Bildseite, Bildseite / 2});
    for (const TBildkante& linie : ZeichnungAus(graphen[3], A, {}).Kanten)
        EXPECT_LE(linie.Etikett.Mitte.X + linie.Etikett.HalbeBreite, Bildseite);

    // The K10 is too full for that, but its labels still keep off the nodes.
    const TZeichnung Z = Kreisbild(VollstaendigerGraph());
    for (const TBildkante& linie : Z.Kanten)
        for (int i = 1; i <= Z.KnotenAnzahl; ++i)
            EXPECT_FALSE(Ueberlappen(linie.Etikett, Z.Knoten[i].Ort, Knotenradius));
}

TEST(TAnordnung, KeepsPlacedNodesInWholeUnitsInsideTheMargin)
{
    // Placed positions are rounded and then held between Bildrand and Bildseite - Bildrand: 100.4
    // becomes 100 and 2000 becomes the upper bound. A coordinate that is not a number falls back
    // to the middle of its axis, here Y, while X is treated on its own and goes from -5 to
    // Bildrand. A node never placed keeps its place on the circle.
    TAnordnung A;
    EXPECT_FALSE(A.Gesetzt(1, MaxBildknoten));
    A.Setze(2, {100.4, 2000});
    A.Setze(3, {-5, std::nan("")});
    EXPECT_EQ(A.Ort(2, 4), (TPunkt{100, Bildseite - Bildrand}));
    EXPECT_EQ(A.Ort(3, 4), (TPunkt{Bildrand, Bildseite / 2}));
    EXPECT_EQ(A.Ort(1, 4), Kreisort(1, 4));
    // Asked about a span of nodes, Gesetzt is true as soon as one of them is placed: node 2 is,
    // node 1 is not.
    EXPECT_TRUE(A.Gesetzt(1, 2));
    EXPECT_FALSE(A.Gesetzt(4, 10));
    A.Kreis();
    EXPECT_FALSE(A.Gesetzt(1, MaxBildknoten));
}

TEST(Anordnen, SpreadsTheNodesTheSameWayEachTime)
{
    // The cases include nodes without edges, an edge between two placeholders (XY), nodes sharing
    // a name, a single node with a loop, and no node at all.
    const TGraph graphen[] = {DefaultGraph(), VollstaendigerGraph(), MakeGraph("ABCDEFGHIJ", {}),
                              MakeGraph("ABCDEF", {"AB,1", "BC,1", "CD,1", "DE,1", "EF,1", "AX,1", "XY,2"}),
                              MakeGraph("AAAB", {"AB,1"}), MakeGraph("A", {"AA,1"}), MakeGraph("", {})};
    for (const TGraph& G : graphen) {
        const TZeichnung kreis = Kreisbild(G);
        const TAnordnung A = Anordnen(kreis), B = Anordnen(kreis);
        const TZeichnung Z = ZeichnungAus(G, A, {});
        for (int i = 1; i <= Z.KnotenAnzahl; ++i) {
            EXPECT_TRUE(A.Gesetzt(i));
            EXPECT_EQ(A.Ort(i, Z.KnotenAnzahl), B.Ort(i, Z.KnotenAnzahl));
            // ImBild must leave the position as it is, which means the node already lies within
            // the bounds that ImBild enforces.
            EXPECT_EQ(Z.Knoten[i].Ort, ImBild(Z.Knoten[i].Ort));
            // One unit less than Mindestabstand is accepted, since TAnordnung keeps whole units
            // and rounding can bring two nodes slightly closer together.
            for (int j = i + 1; j <= Z.KnotenAnzahl; ++j)
                EXPECT_GE(Laenge(Z.Knoten[i].Ort - Z.Knoten[j].Ort), Mindestabstand - 1) << i << " " << j;
        }
    }
    // A path spreads out: its ends stand further apart than on the circle.
    const TGraph pfad = MakeGraph("ABCDEF", {"AB,1", "BC,1", "CD,1", "DE,1", "EF,1"});
    const TZeichnung kreis = Kreisbild(pfad), Z = ZeichnungAus(pfad, Anordnen(kreis), {});
    // On a circle of six, the first and last node are neighbours, one radius apart, although five
    // edges lie between them on the path.
    EXPECT_GT(Laenge(Z.Knoten[1].Ort - Z.Knoten[6].Ort), Laenge(kreis.Knoten[1].Ort - kreis.Knoten[6].Ort));
}

TEST(KnotenBei, FindsTheNodeUnderAPointThePaintedLastOnTop)
{
    // Nodes 1 and 2 stand 30 apart and overlap. The point (310, 300) is only 10 from the first and
    // 20 from the second, yet the second wins because it is painted later; the nearest centre does
    // not decide.
    TAnordnung A;
    A.Setze(1, {300, 300});
    A.Setze(2, {330, 300});
    A.Setze(3, {700, 700});
    const TZeichnung Z = ZeichnungAus(MakeGraph("ABC", {"AB,1"}), A, {});
    const struct {
        TPunkt p;
        std::int32_t knoten;
    } faelle[] = {
        {{700, 700}, 3},
        {{700 + Knotenradius - 1, 700}, 3},
        {{700, 700 - Knotenradius - 10}, 0},
        {{310, 300}, 2},
        {{300 - Knotenradius + 2, 300}, 1},
        {{500, 500}, 0},
        {{-50, 2000}, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KnotenBei(Z, f.p), f.knoten) << f.p.X << " " << f.p.Y;
    EXPECT_EQ(KnotenBei(Kreisbild(TGraph()), Bildmitte), 0);
}

TEST(Anzeigename, GivesBlanksAndControlCharactersAVisibleSign)
{
    // The name is a single Windows-1252 byte and the result is UTF-8, so the byte C4 becomes "Ä".
    // The byte 81 has no character in that code page and turns into the replacement character.
    EXPECT_EQ(Anzeigename('A'), "A");
    EXPECT_EQ(Anzeigename('\xC4'), "Ä");
    EXPECT_EQ(Anzeigename(' '), "␣");
    EXPECT_EQ(Anzeigename('\t'), "␉");
    EXPECT_EQ(Anzeigename('\x81'), "\uFFFD");
}

// The picture says what kind of graph it shows, for every painter and export.
TEST(Bildgraph, SaysWhetherTheGraphIsDirected)
{
    TGraph G = MakeGraph("AB", {"AB,1"});
    EXPECT_FALSE(Bildgraph(G).Gerichtet);
    G.Gerichtet = true;
    EXPECT_TRUE(Bildgraph(G).Gerichtet);
    EXPECT_TRUE(ZeichnungAus(G, {}, {}).Gerichtet);
}

TGraph Gerichtet(std::string_view names, const Zeilen& edgeLines)
{
    TGraph G = MakeGraph(names, edgeLines);
    G.Gerichtet = true;
    return G;
}

// Node 1 in the middle, node 2 around it at the given angle.
TAnordnung Paar(double winkel, double abstand = 300)
{
    TAnordnung A;
    A.Setze(1, Bildmitte);
    A.Setze(2, Bildmitte + TPunkt{std::cos(winkel), std::sin(winkel)} * abstand);
    return A;
}

double AbstandZurKurve(const TKurve& k, TPunkt p)
{
    double naechster = 1e9;
    for (int s = 0; s <= 2000; ++s) {
        const TPunkt q = Kurvenpunkt(k, s / 2000.0);
        naechster = std::min(naechster, std::hypot(q.X - p.X, q.Y - p.Y));
    }
    return naechster;
}

bool Innen(const TRechteck& r, TPunkt p)
{
    return std::abs(p.X - r.Mitte.X) < r.HalbeBreite && std::abs(p.Y - r.Mitte.Y) < r.HalbeHoehe;
}

// Whether q lies left or right of the way from a to b.
double Seite(TPunkt a, TPunkt b, TPunkt q)
{
    return (b.X - a.X) * (q.Y - a.Y) - (b.Y - a.Y) * (q.X - a.X);
}

// A part of a curve runs through the curve's own points, bowed and straight.
TEST(Teilkurve, FollowsTheCurveBetweenItsEnds)
{
    const TKurve kurven[] = {{{0, 0}, {100, 300}, {400, -200}, {500, 100}}, {{10, 10}, {40, 40}, {70, 70}, {100, 100}}};
    for (const TKurve& k : kurven)
        for (const auto& [von, bis] : {std::pair(0.0, 1.0), std::pair(0.0, 0.8), std::pair(0.25, 0.5), std::pair(0.9, 1.0)})
            for (double u = 0; u <= 1; u += 0.1)
                ExpectNear(Kurvenpunkt(Teilkurve(k, von, bis), u), Kurvenpunkt(k, von + (bis - von) * u));
}

// Each head sits on its curve with the tip on the target's rim (its circle
// grows with the zoom, the rim adds half its width), points into the
// target and stays outside it; it grows with the zoom and with a marked line.
TEST(Pfeile, TipLiesOnTheTargetsRimForEveryAngleAndZoom)
{
    const struct {
        const char* name;
        Zeilen kanten;
    } graphen[] = {
        {"single arc", {"AB,1"}},
        {"arc and its reverse", {"AB,1", "BA,2"}},
        {"three parallel arcs", {"AB,1", "AB,2", "AB,3"}},
        {"two ways, unevenly", {"BA,1", "AB,2", "BA,3"}},
    };
    for (const auto& g : graphen) {
        for (const double knotenmass : {1.0, 1.2, 1.5}) {
            for (int n = 0; n < 24; ++n) {
                const double winkel = 2 * std::numbers::pi * n / 24 + 0.1;
                for (const bool markiert : {false, true}) {
                    THervorhebung H;
                    if (markiert)
                        H.Kanten.push_back({1, 1, 2, TKantenzustand::Gewaehlt, 0});
                    const TZeichnung Z = ZeichnungAus(Gerichtet("AB", g.kanten), Paar(winkel), H, 1, knotenmass);
                    const double rand = 36 * knotenmass + 1.5;
                    for (const TBildkante& linie : Z.Kanten) {
                        SCOPED_TRACE(std::string(g.name) + " zoom " + std::to_string(knotenmass) + " angle " + std::to_string(n));
                        ASSERT_TRUE(linie.Pfeil);
                        const TPfeilspitze& p = *linie.Pfeil;
                        const TPunkt ziel = Z.Knoten[linie.Nach].Ort;
                        EXPECT_NEAR(std::hypot(p.Spitze.X - ziel.X, p.Spitze.Y - ziel.Y), rand, 1e-6);
                        EXPECT_LT(AbstandZurKurve(linie.Kurve, p.Spitze), 0.5);
                        const TPunkt basis = (p.Links + p.Rechts) * 0.5;
                        EXPECT_GT((p.Spitze - basis).X * (ziel - p.Spitze).X + (p.Spitze - basis).Y * (ziel - p.Spitze).Y, 0);
                        for (const TPunkt ecke : {p.Links, p.Rechts})
                            EXPECT_GT(std::hypot(ecke.X - ziel.X, ecke.Y - ziel.Y), rand);
                        const double laenge = std::hypot(p.Spitze.X - basis.X, p.Spitze.Y - basis.Y);
                        EXPECT_NEAR(laenge, Pfeillaenge(linie.Markiert ? 9 : 3, knotenmass), 1e-6);
                        // The line ends under the head, between its base and its tip.
                        const TPunkt ende = Kurvenpunkt(linie.Kurve, p.Ansatz);
                        EXPECT_LT(std::hypot(ende.X - p.Spitze.X, ende.Y - p.Spitze.Y), laenge);
                    }
                }
            }
        }
    }
    EXPECT_LT(Pfeillaenge(3, 1), Pfeillaenge(9, 1));
    EXPECT_LT(Pfeillaenge(3, 1), Pfeillaenge(3, 1.5));
}

// A loop's head comes back into its node; a start's ring moves the tip out
// to it; overlapping circles show no line and no head.
TEST(Pfeile, MeetTheRimOfLoopsStartsAndNoneWhereCirclesOverlap)
{
    THervorhebung H;
    H.Knoten[2].Start = true;
    const TZeichnung Z = ZeichnungAus(Gerichtet("AB", {"AB,1", "AA,2"}), Paar(0.7), H);
    ASSERT_EQ(Z.Kanten.size(), 2u);
    const TPunkt b = Z.Knoten[2].Ort, a = Z.Knoten[1].Ort;
    ASSERT_TRUE(Z.Kanten[0].Pfeil && Z.Kanten[1].Pfeil);
    const TPunkt tip = Z.Kanten[0].Pfeil->Spitze, schleife = Z.Kanten[1].Pfeil->Spitze;
    EXPECT_NEAR(std::hypot(tip.X - b.X, tip.Y - b.Y), 36 + 9 + 2, 1e-6);
    EXPECT_NEAR(std::hypot(schleife.X - a.X, schleife.Y - a.Y), 36 + 1.5, 1e-6);
    // Near the loop's end, where it comes back, not where it leaves.
    EXPECT_LT(AbstandZurKurve(Teilkurve(Z.Kanten[1].Kurve, 0.5, 1), schleife), 0.5);
    EXPECT_GT(AbstandZurKurve(Teilkurve(Z.Kanten[1].Kurve, 0, 0.5), schleife), 5);

    const TZeichnung eng = ZeichnungAus(Gerichtet("AB", {"AB,1"}), Paar(0, 60), {});
    EXPECT_FALSE(eng.Kanten[0].Pfeil);
    EXPECT_FALSE(ZeichnungAus(MakeGraph("AB", {"AB,1"}), Paar(0.7), {}).Kanten[0].Pfeil);
}

// An arc and its reverse bow to opposite sides, each with its own weight at
// its own bend; neither crosses the other's label, and a click on a label,
// a line or a head picks that arc.
TEST(Pfeile, ArcAndReverseBowApartWithTheirOwnLabelsAndClicks)
{
    for (const double abstand : {500.0, 300.0, 180.0}) {
        for (const double knotenmass : {1.0, 1.5}) {
            for (const double schriftmass : {1.0, 2.0}) {
                for (int n = 0; n < 16; ++n) {
                    const double winkel = 2 * std::numbers::pi * n / 16 + 0.3;
                    const TZeichnung Z = ZeichnungAus(Gerichtet("AB", {"AB,3", "BA,15"}), Paar(winkel, abstand), {},
                                                      schriftmass, knotenmass);
                    SCOPED_TRACE("apart " + std::to_string(abstand) + " zoom " + std::to_string(knotenmass) + " type "
                                 + std::to_string(schriftmass) + " angle " + std::to_string(n));
                    ASSERT_EQ(Z.Kanten.size(), 2u);
                    const TBildkante &hin = Z.Kanten[0], &her = Z.Kanten[1];
                    EXPECT_EQ(std::pair(hin.Von, hin.Nach), std::pair(1, 2));
                    EXPECT_EQ(std::pair(her.Von, her.Nach), std::pair(2, 1));
                    const TPunkt a = Z.Knoten[1].Ort, b = Z.Knoten[2].Ort;
                    EXPECT_EQ(hin.Kurve.A, a);
                    EXPECT_EQ(her.Kurve.A, b);
                    EXPECT_LT(Seite(a, b, Kurvenpunkt(hin.Kurve, 0.5)) * Seite(a, b, Kurvenpunkt(her.Kurve, 0.5)), 0);
                    for (const auto& [eine, andere] : {std::pair(&hin, &her), std::pair(&her, &hin)}) {
                        for (int s = 0; s <= 400; ++s)
                            ASSERT_FALSE(Innen(eine->Etikett, Kurvenpunkt(andere->Kurve, s / 400.0))) << s;
                        // Its own label is nearer its own bend than the other one's.
                        const TPunkt mitte = eine->Etikett.Mitte;
                        EXPECT_LT(AbstandZurKurve(eine->Kurve, mitte), AbstandZurKurve(andere->Kurve, mitte));
                    }
                    for (std::int32_t j = 0; j < 2; ++j) {
                        const TBildkante& linie = Z.Kanten[static_cast<std::size_t>(j)];
                        const TAuswahl gewaehlt{TAuswahl::TArt::Kante, j};
                        EXPECT_EQ(AuswahlBei(Z, linie.Etikett.Mitte), gewaehlt);
                        const TPunkt kopf = (linie.Pfeil->Spitze + linie.Pfeil->Links + linie.Pfeil->Rechts) * (1.0 / 3);
                        EXPECT_EQ(KanteBei(Z, kopf), gewaehlt);
                        for (const double t : {0.3, 0.7}) {
                            const TPunkt p = Kurvenpunkt(linie.Kurve, t);
                            if (!Innen(linie.Etikett, p) && !Innen(Z.Kanten[1 - j].Etikett, p)) {
                                EXPECT_EQ(KanteBei(Z, p), gewaehlt) << t;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Arcs one way only are drawn as the same edges undirected, parallel ones
// too; an arc against the order of its nodes is the same curve run backwards.
TEST(Pfeile, ArcsOneWayFollowTheUndirectedCurves)
{
    const Zeilen faelle[] = {
        {"AB,1"}, {"AB,1", "AB,2"}, {"AB,1", "AB,2", "AB,3"}, {"BA,1", "BA,2", "BA,3", "BA,4"}, {"AA,1", "AA,2", "AB,3"},
    };
    for (const Zeilen& kanten : faelle) {
        const TZeichnung U = ZeichnungAus(MakeGraph("AB", kanten), Paar(0.4), {});
        const TZeichnung D = ZeichnungAus(Gerichtet("AB", kanten), Paar(0.4), {});
        ASSERT_EQ(U.Kanten.size(), D.Kanten.size());
        for (std::size_t j = 0; j < U.Kanten.size(); ++j) {
            const TKurve& u = U.Kanten[j].Kurve;
            const TKurve& d = D.Kanten[j].Kurve;
            const bool umgekehrt = D.Kanten[j].Von > D.Kanten[j].Nach;
            for (double t = 0; t <= 1; t += 0.125)
                ExpectNear(Kurvenpunkt(d, t), Kurvenpunkt(u, umgekehrt ? 1 - t : t));
        }
    }
}

// A mark against an arc's way still finds it; where a name given twice draws
// the arc both ways, each way is found by its own mark.
TEST(Pfeile, MarksFindTheArcTheyName)
{
    THervorhebung gegen;
    gegen.Kanten.push_back({1, 2, 1, TKantenzustand::Gewaehlt, 1});
    const TZeichnung Z = ZeichnungAus(Gerichtet("AB", {"AB,1"}), {}, gegen);
    EXPECT_TRUE(Z.Kanten[0].Markiert);
    EXPECT_EQ(Z.Kanten[0].Nummern.size(), 1u);

    for (const auto& [von, nach] : {std::pair(1, 2), std::pair(2, 1)}) {
        THervorhebung H;
        H.Kanten.push_back({1, von, nach, TKantenzustand::Gewaehlt, 0});
        const TZeichnung doppelt = ZeichnungAus(Gerichtet("AA", {"AA,1"}), {}, H);
        ASSERT_EQ(doppelt.Kanten.size(), 4u);
        for (const TBildkante& linie : doppelt.Kanten)
            EXPECT_EQ(linie.Markiert, linie.Von == von && linie.Nach == nach) << linie.Von << linie.Nach;
    }
}

} // namespace
