#include "graph/bild/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// Pairs with their difference as Sharma, Wu and Dalal publish them to test
// an implementation of CIEDE2000: hue across 0°, grey against colour, the
// blue region where the rotation term counts, very dark colours.
TEST(Farbabstand, MatchesThePublishedPairs)
{
    struct TPaar {
        TLab X, Y;
        double Abstand;
    };
    const TPaar paare[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{90.8027, -2.0831, 1.441}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const TPaar& p : paare) {
        EXPECT_NEAR(Farbabstand(p.X, p.Y), p.Abstand, 1e-4) << p.X.L << " " << p.X.A << " " << p.X.B;
        EXPECT_NEAR(Farbabstand(p.Y, p.X), p.Abstand, 1e-4);
    }
}

TEST(Lab, OfTheCornersOfSrgb)
{
    const TLab weiss = Lab({0xFF, 0xFF, 0xFF});
    EXPECT_NEAR(weiss.L, 100, 0.01);
    EXPECT_NEAR(weiss.A, 0, 0.01);
    EXPECT_NEAR(weiss.B, 0, 0.01);
    const TLab rot = Lab({0xFF, 0, 0});
    EXPECT_NEAR(rot.L, 53.24, 0.01);
    EXPECT_NEAR(rot.A, 80.09, 0.02);
    EXPECT_NEAR(rot.B, 67.20, 0.02);
}

// What a dichromat loses: red and green that anyone else tells apart at once
// fall together, grey stays grey, and blue against yellow stays apart.
TEST(Gesehen, TakesTheRedGreenDifferenceAndKeepsGreyAndBlueYellow)
{
    const TFarbe rot{0xC0, 0x60, 0x30}, gruen{0x70, 0x80, 0x30};
    EXPECT_GT(Farbabstand(Lab(rot), Lab(gruen)), 25);
    for (TSehen sehen : {TSehen::Deuteranopie, TSehen::Protanopie}) {
        EXPECT_LT(Farbabstand(Lab(Gesehen(rot, sehen)), Lab(Gesehen(gruen, sehen))), 12) << static_cast<int>(sehen);
        for (std::uint8_t v : {0x00, 0x40, 0x99, 0xFF}) {
            const TFarbe g = Gesehen({v, v, v}, sehen);
            EXPECT_LE(std::abs(g.R - v) + std::abs(g.G - v) + std::abs(g.B - v), 3) << int(v);
        }
        EXPECT_GT(Farbabstand(Lab(Gesehen({0x20, 0x40, 0xE0}, sehen)), Lab(Gesehen({0xF0, 0xE0, 0x20}, sehen))), 40);
    }
    EXPECT_EQ(Gesehen(rot, TSehen::Normal).R, rot.R);
}

double Abstand(TFarbe x, TFarbe y, TSehen sehen)
{
    return Farbabstand(Lab(Gesehen(x, sehen)), Lab(Gesehen(y, sehen)));
}

TEST(Palette, EveryTwoColoursStayApartForEveryViewer)
{
    for (std::size_t a = 0; a < Palette.size(); ++a) {
        for (std::size_t b = a + 1; b < Palette.size(); ++b) {
            for (TSehen sehen : {TSehen::Normal, TSehen::Deuteranopie, TSehen::Protanopie})
                EXPECT_GE(Abstand(Palette[a], Palette[b], sehen), Palettenabstand)
                    << a + 1 << " " << b + 1 << " " << static_cast<int>(sehen);
            if (b < 4) {
                EXPECT_GE(Farbabstand(Lab(Grau(Palette[a])), Lab(Grau(Palette[b]))), Grauabstand) << a + 1 << " " << b + 1;
            }
        }
    }
}

// A colour must not be taken for the paper, and the node's name, large bold
// type, must read on it (3:1, as for large text).
TEST(Palette, StandsOffThePaperAndCarriesItsName)
{
    const auto leuchtdichte = [](TFarbe f) {
        const TLab l = Lab(f);
        const double y = l.L > 8 ? std::pow((l.L + 16) / 116, 3) : l.L / 903.3;
        return y;
    };
    for (std::size_t a = 0; a < Palette.size(); ++a) {
        const TFarbe f = Palette[a];
        for (TSehen sehen : {TSehen::Normal, TSehen::Deuteranopie, TSehen::Protanopie})
            EXPECT_GE(Abstand(f, Bildfarbe::Hintergrund, sehen), 5) << a + 1;
        const double y = leuchtdichte(f), t = leuchtdichte(Schriftfarbe(f));
        EXPECT_GE((std::max(y, t) + 0.05) / (std::min(y, t) + 0.05), 3) << a + 1;
    }
}

TEST(Palettenfarbe, CountsFromOneAndComesRound)
{
    EXPECT_EQ(Palettenfarbe(1).R, Palette[0].R);
    EXPECT_EQ(Palettenfarbe(11).B, Palette[0].B);
    EXPECT_EQ(Palettenfarbe(10).G, Palette[9].G);
    EXPECT_EQ(Palettenfarbe(0).R, Bildfarbe::Hintergrund.R);
    EXPECT_EQ(Palettenfarbe(-3).G, Bildfarbe::Hintergrund.G);
}

} // namespace
