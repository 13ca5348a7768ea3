/*
 * Checks what an edit does to the places of a graph's drawn nodes. A test builds a state of lists
 * and places, forms an edit from that state's lists and hands both to Bearbeitet, so an edit
 * belongs to the state it was formed from. Places are stored by position while the checks mostly
 * compare by name, as read back through Bild, because an edit may shift positions.
 */
#include "graph/dokument/Graphstand.h"

#include <gtest/gtest.h>

namespace {

TGraphstand Stand(const TListen& listen)
{
    return {listen, {}};
}

// Where each drawn node of the state stands, by its name.
std::map<char, TPunkt> Orte(const TGraphstand& s)
{
    const TZeichnung Z = Bild(s);
    std::map<char, TPunkt> orte;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        orte[Z.Knoten[i].Name] = Z.Knoten[i].Ort;
    return orte;
}

// Every node of vorher that is still drawn stands where it stood.
void BleibenStehen(const TGraphstand& vorher, const TGraphstand& nachher)
{
    const auto alt = Orte(vorher);
    for (const auto& [name, ort] : Orte(nachher)) {
        const auto war = alt.find(name);
        // A node that is new in nachher is passed over here, so tests check its place themselves.
        if (war == alt.end())
            continue;
        EXPECT_NEAR(ort.X, war->second.X, 0.5) << name;
        EXPECT_NEAR(ort.Y, war->second.Y, 0.5) << name;
    }
}

TEST(Graphstand, ANewNodeStandsWhereItWasAskedForAndTheCircleStays)
{
    // X has no node line and is drawn in position 4; the new D takes that position and X moves to
    // 5.
    const TGraphstand vorher = Stand({{"A", "B", "C"}, {"AB,1", "BX,2"}});
    const TGraphstand nachher = Bearbeitet(vorher, NeuerKnoten(vorher.Listen), TPunkt{123, 456});
    BleibenStehen(vorher, nachher);
    EXPECT_EQ(Orte(nachher)['D'], (TPunkt{123, 456}));
    // The placeholder X moved one place on in the drawing and kept its place.
    EXPECT_EQ(Bild(nachher).Knoten[5].Name, 'X');
}

TEST(Graphstand, ANewNodeWithoutAPlaceFindsAFreeOne)
{
    const TGraphstand vorher = Stand({{"A", "B", "C", "D"}, {}});
    const TGraphstand nachher = Bearbeitet(vorher, NeuerKnoten(vorher.Listen));
    const TZeichnung Z = Bild(nachher);
    // The loop stops before the new fifth node, whose distance to itself is 0. More than four
    // radii between centres leaves over one node's width between the rims.
    for (std::int32_t i = 1; i < Z.KnotenAnzahl; ++i)
        EXPECT_GT(Laenge(Z.Knoten[i].Ort - Z.Knoten[5].Ort), 4 * Knotenradius);
}

TEST(Graphstand, APlaceholderMadeANodeKeepsItsPlace)
{
    TGraphstand vorher = Stand({{"A", "B"}, {"AX,1", "BY,2"}});
    vorher.Orte.Setze(3, {300, 700});
    vorher.Orte.Setze(4, {800, 800});
    // Y already has a place as a placeholder, so the point passed here must give way to it.
    const TGraphstand nachher = Bearbeitet(vorher, MacheKnoten(vorher.Listen, 'Y'), TPunkt{10, 10});
    BleibenStehen(vorher, nachher);
    EXPECT_EQ(Orte(nachher)['Y'], (TPunkt{800, 800}));
}

TEST(Graphstand, RemovingANodeKeepsTheOthersWhereTheyStood)
{
    TGraphstand vorher = Stand({{"A", "B", "C", "D"}, {"AB,1", "CD,1", "AZ,1", "DY,1"}});
    vorher.Orte.Setze(2, {200, 200});
    const TGraphstand nachher = Bearbeitet(vorher, EntferneKnoten(vorher.Listen, 1));
    BleibenStehen(vorher, nachher);
    // Z is drawn only because of edge AZ, so it goes with A. BleibenStehen would not notice if
    // either of them were still there.
    EXPECT_EQ(Orte(nachher).count('A') + Orte(nachher).count('Z'), 0u);
    EXPECT_EQ(Orte(nachher)['B'], (TPunkt{200, 200}));
}

TEST(Graphstand, EditsThatKeepTheNodesKeepThePlacesAsTheyWere)
{
    TGraphstand vorher = Stand({{"A", "B", "C"}, {"AB,1", "BC,2"}});
    vorher.Orte.Setze(2, {200, 200});
    for (const TBearbeitung& b : {AendereGewicht(vorher.Listen, 1, "7"), BenenneUm(vorher.Listen, 3, "Q"),
                                  NeueKante(vorher.Listen, 'A', 'C'), EntferneKante(vorher.Listen, 2)}) {
        const TGraphstand nachher = Bearbeitet(vorher, b);
        EXPECT_EQ(nachher.Listen, b.Nachher);
        EXPECT_EQ(nachher.Orte, vorher.Orte);
    }
}

TEST(Graphstand, AnEditKeepsTheKind)
{
    TGraphstand vorher = Stand({{"A", "B"}, {"AB,1"}});
    vorher.Listen.Gerichtet = true;
    for (const TBearbeitung& b : {NeuerKnoten(vorher.Listen), NeueKante(vorher.Listen, 'B', 'A'), KehreUm(vorher.Listen, 1),
                                  EntferneKnoten(vorher.Listen, 1)})
        EXPECT_TRUE(Bearbeitet(vorher, b).Listen.Gerichtet);
}

TEST(Graphstand, ARefusedEditChangesNothing)
{
    TGraphstand vorher = Stand({{"A"}, {"AB,1"}});
    // The weight x is no number; the place handed in must not be stored either.
    EXPECT_EQ(Bearbeitet(vorher, AendereGewicht(vorher.Listen, 1, "x"), TPunkt{1, 1}), vorher);
}

} // namespace
