/*
 * Checks how a chosen or typed file format settles the name and format of a saved picture or
 * export, and how large the raster picture and its print come out. The filter string lists the
 * formats in the order of the choice numbers, which count from 1, so filter, choice and format
 * have to change together.
 */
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
    // Letter case does not matter to the match and is kept in the name. An extension of another
    // format is not replaced: bild.svg saved as PNG becomes bild.svg.png. Without its dot, as in
    // bildpng, the ending does not count.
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

TEST(Exportformat, OffersThePicturesThenTheTextFormats)
{
    EXPECT_EQ(Exportfilter(), Bildfilter() + "|TikZ für LaTeX (*.tex)|*.tex|Graphviz-DOT (*.gv *.dot)|*.gv;*.dot"
                                             "|GraphML für yEd und networkx (*.graphml)|*.graphml");
    // WahlDes has to undo ExportformatDerWahl for every entry of the filter, so a format added to
    // one must be added to the other.
    for (int wahl = 1; wahl <= 6; ++wahl)
        EXPECT_EQ(WahlDes(ExportformatDerWahl(wahl)), wahl);
    for (int wahl : {0, -1, 7})
        EXPECT_EQ(ExportformatDerWahl(wahl), TExportformat::Png) << wahl;
    EXPECT_EQ(Bildformat(TExportformat::Pdf), TBildformat::Pdf);
    EXPECT_EQ(Bildformat(TExportformat::Dot), std::nullopt);
}

// A known extension typed with the name decides the format; otherwise the
// chosen filter does, and the name gets its extension.
TEST(Exportformat, TheTypedExtensionDecidesElseTheFilter)
{
    constexpr int Png = 1, Svg = 2, Pdf = 3, Tex = 4, Dot = 5, Graphml = 6;
    // With bild.svg and the PDF filter the typed name wins and stays as it is. Only the last
    // extension counts, so x.pdf.txt is no PDF and gets .svg from the filter. DOT is known by .gv
    // and .dot, but a name without either gets .gv.
    const struct {
        std::string name;
        int wahl;
        std::string datei;
        TExportformat format;
    } faelle[] = {
        {"/tmp/bild", Png, "/tmp/bild.png", TExportformat::Png},
        {"/tmp/bild", Dot, "/tmp/bild.gv", TExportformat::Dot},
        {"/tmp/bild", Graphml, "/tmp/bild.graphml", TExportformat::Graphml},
        {"/tmp/bild.svg", Pdf, "/tmp/bild.svg", TExportformat::Svg},
        {"/tmp/bild.PNG", Tex, "/tmp/bild.PNG", TExportformat::Png},
        {"/tmp/blatt.tex", Png, "/tmp/blatt.tex", TExportformat::Tikz},
        {"/tmp/g.dot", Png, "/tmp/g.dot", TExportformat::Dot},
        {"/tmp/g.Gv", Svg, "/tmp/g.Gv", TExportformat::Dot},
        {"/tmp/g.GraphML", Pdf, "/tmp/g.GraphML", TExportformat::Graphml},
        {"/tmp/graph.v2", Pdf, "/tmp/graph.v2.pdf", TExportformat::Pdf},
        {"/tmp/bildpng", Png, "/tmp/bildpng.png", TExportformat::Png},
        {"/tmp/blatt.texte", Tex, "/tmp/blatt.texte.tex", TExportformat::Tikz},
        {"/tmp/Grä.fin", 0, "/tmp/Grä.fin.png", TExportformat::Png},
        {"/tmp/x.pdf.txt", Svg, "/tmp/x.pdf.txt.svg", TExportformat::Svg},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Exportziel(f.name, f.wahl), (TExportziel{f.datei, f.format})) << f.name << " " << f.wahl;
}

TEST(Exportformat, OffersTheGraphFilesNameWithTheFormatsExtension)
{
    // Only the last extension is exchanged, so Straßen.v2.txt keeps its .v2, and the folder is
    // dropped. An empty path or one ending in a slash has no file name to offer, and Zeichnung
    // takes its place.
    const struct {
        std::string graphdatei;
        TExportformat format;
        std::string name;
    } faelle[] = {
        {"", TExportformat::Png, "Zeichnung.png"},
        {"", TExportformat::Dot, "Zeichnung.gv"},
        {"/home/lehrer/Haus vom Nikolaus.txt", TExportformat::Pdf, "Haus vom Nikolaus.pdf"},
        {"/home/lehrer/k10.graphml", TExportformat::Tikz, "k10.tex"},
        {"/tmp/Straßen.v2.txt", TExportformat::Graphml, "Straßen.v2.graphml"},
        {"/tmp/ohne", TExportformat::Svg, "ohne.svg"},
        {"/tmp/ordner/", TExportformat::Svg, "Zeichnung.svg"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(VorgeschlagenerName(f.format, f.graphdatei), f.name) << f.graphdatei;
}

TEST(Bildformat, RasterIsTwiceTheShownSizeWithinItsLimitsAndPrintsAWorksheetWide)
{
    // The width is doubled and rounded within the limits: 1234.4 gives 2468.8 and so 2469, while
    // 5000 would give 10000 and stops at Hoechstbreite. NaN and infinity both take the lower
    // limit.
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
        // Pixels divided by pixels per metre give metres, times 1000 millimetres; each width has
        // to print as wide as Druckbreite_mm.
        EXPECT_NEAR(mass.Breite * 1000.0 / PunkteJeMeter(mass.Breite), Druckbreite_mm, 0.1) << f.gezeigt;
    }
}

TEST(Bildformat, TurnsThePageOnlyWhenThePictureComesOutLarger)
{
    EXPECT_FALSE(LieberQuer(210, 297)); // A4
    EXPECT_FALSE(LieberQuer(216, 279)); // Letter
    // On a square page both ways give the same size, and a tie does not turn it.
    EXPECT_FALSE(LieberQuer(200, 200));
    // A page that is wider than high as it stands.
    EXPECT_TRUE(LieberQuer(297, 210));
}

} // namespace
