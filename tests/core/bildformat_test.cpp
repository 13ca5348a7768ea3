#include "graph/datei/Bildformat.h"
#include "graph/bild/Bildgeometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(Bildformat, OffersTheThreeFormatsAndTakesTheChosenOne)
{
    EXPECT_EQ(Bildfilter(), "PNG-Bild (*.png)|*.png|SVG-Grafik (*.svg)|*.svg|PDF-Dokument (*.pdf)|*.pdf");
    EXPECT_EQ(BildformatDerWahl(1), TBildformat::Png);
    EXPECT_EQ(BildformatDerWahl(2), TBildformat::Svg);
    EXPECT_EQ(BildformatDerWahl(3), TBildformat::Pdf);
    for (int wahl : {0, -1, 4})
        EXPECT_EQ(BildformatDerWahl(wahl), TBildformat::Png) << wahl;
    EXPECT_EQ(VorgeschlagenerName(TBildformat::Svg), "Zeichnung.svg");
}

// The extension always tells what the file holds.
TEST(Bildformat, AddsTheExtensionUnlessTheNameHasIt)
{
    const struct {
        std::string name;
        TBildformat format;
        std::string datei;
    } faelle[] = {
        {"/tmp/bild", TBildformat::Png, "/tmp/bild.png"},
        {"/tmp/bild.png", TBildformat::Png, "/tmp/bild.png"},
        {"/tmp/BILD.PDF", TBildformat::Pdf, "/tmp/BILD.PDF"},
        {"/tmp/Blätter/Gräfin", TBildformat::Svg, "/tmp/Blätter/Gräfin.svg"},
        {"/tmp/bild.svg", TBildformat::Png, "/tmp/bild.svg.png"},
        {"/tmp/graph.v2", TBildformat::Pdf, "/tmp/graph.v2.pdf"},
        {"/tmp/bildpng", TBildformat::Png, "/tmp/bildpng.png"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(MitEndung(f.name, f.format), f.datei);
}

TEST(Bildformat, RasterIsTwiceTheShownSizeWithinItsLimitsAndPrintsAWorksheetWide)
{
    const struct {
        double gezeigt;
        int breite;
    } faelle[] = {{300, Mindestbreite}, {0, Mindestbreite}, {-5, Mindestbreite},
                  {std::numeric_limits<double>::quiet_NaN(), Mindestbreite},
                  {1000, 2000}, {1234.4, 2469}, {5000, Hoechstbreite},
                  {std::numeric_limits<double>::infinity(), Mindestbreite}};
    for (const auto& f : faelle) {
        const TRastermass mass = Rastermass(f.gezeigt);
        EXPECT_EQ(mass.Breite, f.breite) << f.gezeigt;
        // The picture's own proportions, to the pixel.
        EXPECT_NEAR(mass.Hoehe, mass.Breite * Bildhoehe / Bildseite, 0.5) << f.gezeigt;
        EXPECT_NEAR(mass.Breite * 1000.0 / PunkteJeMeter(mass.Breite), Druckbreite_mm, 0.1) << f.gezeigt;
    }
}

TEST(Bildformat, TurnsThePageOnlyWhenThePictureComesOutLarger)
{
    EXPECT_FALSE(LieberQuer(210, 297)); // A4
    EXPECT_FALSE(LieberQuer(216, 279)); // Letter
    EXPECT_FALSE(LieberQuer(200, 200));
    // A page that is wider than high as it stands.
    EXPECT_TRUE(LieberQuer(297, 210));
}

} // namespace
