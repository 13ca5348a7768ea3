#pragma once

#include <optional>
#include <string>
#include <string_view>

// Picture files of the drawing: their kinds, their names and sizes, and the
// page they print on; and the formats of the export as a whole, pictures and
// text. UTF-8.

enum class TBildformat { Png, Svg, Pdf };

// The choices of the save dialog, in the order of TBildformat, as the file
// dialogs take them: "Name|Muster|Name|Muster".
std::string Bildfilter();
// The format of the choice counted from 1; the first for any other number.
TBildformat BildformatDerWahl(int wahl);
// name with the format's extension, added unless the name ends with it, so
// that a file's extension always tells what it holds.
std::string MitEndung(std::string name, TBildformat format);
// The name the dialog first offers.
std::string VorgeschlagenerName(TBildformat format);

// What the drawing window exports: the pictures, and the graph as text for
// LaTeX (TikZ), Graphviz (DOT) and yEd or networkx (GraphML).
enum class TExportformat { Png, Svg, Pdf, Tikz, Dot, Graphml };

// The export dialog's choices, the pictures first, in the order of
// TExportformat.
std::string Exportfilter();
// The format of the choice counted from 1; the first for any other number.
TExportformat ExportformatDerWahl(int wahl);
// The choice that stands for the format, counted from 1.
int WahlDes(TExportformat format);
// The picture format it is, none for a text format.
std::optional<TBildformat> Bildformat(TExportformat format);

// The format whose extension the name ends with, whatever its case (".gv"
// and ".dot" both are DOT); none for any other name.
std::optional<TExportformat> FormatDerEndung(std::string_view name);

// Where an export goes and what it writes: a known extension typed with the
// name decides; otherwise the chosen filter does, and the name gets its
// extension.
struct TExportziel {
    std::string Datei;
    TExportformat Format = TExportformat::Png;

    friend bool operator==(const TExportziel&, const TExportziel&) = default;
};
TExportziel Exportziel(std::string name, int wahl);

// The name the export dialog offers: the graph file's name with the
// format's extension in place of its own, "Zeichnung" for a graph that has
// not been opened or saved (graphdatei empty). Without its folder.
std::string VorgeschlagenerName(TExportformat format, std::string_view graphdatei);

// What the picture is called in the files that can carry a title.
inline constexpr const char* Bildtitel = "Zeichnung des Graphen";

// A raster picture is twice as large as the picture is shown, so that it
// stays sharp on a slide, within these widths, in the picture's proportions.
inline constexpr int Mindestbreite = 1600;
inline constexpr int Hoechstbreite = 4096;

struct TRastermass {
    int Breite = 0;
    int Hoehe = 0;
};

TRastermass Rastermass(double gezeigteBreite);

// Every file prints the picture this wide unless scaled: a worksheet's width
// of text.
inline constexpr double Druckbreite_mm = 150;
// The resolution that gives breite pixels that width.
int PunkteJeMeter(int breite);

// The blank border around the picture on a printed or PDF page.
inline constexpr double Seitenrand_mm = 15;
// Whether the picture comes out larger on a page of that upright size
// turned sideways.
bool LieberQuer(double seitenbreite_mm, double seitenhoehe_mm);

inline constexpr const char* DruckNichtMoeglich = "Die Zeichnung konnte nicht gedruckt werden: der Drucker nimmt "
                                                  "keinen Auftrag an.";
