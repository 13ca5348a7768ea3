#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Bildformat.h"
#include "graph/modell/U_Graph.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A graph to and from the text formats of LaTeX, Graphviz and yEd, next to
// Graphen's own graph file.

// The file for a text format of the export (TikZ, DOT, GraphML), UTF-8;
// empty for a picture format. Z is the drawing of G (ZeichnungAus).
std::string Exporttext(TExportformat format, const TGraph& G, const TZeichnung& Z);

enum class TDateiart { Graphdatei, Dot, Graphml };

// What a file holds, by its first bytes: after a byte order mark and blanks,
// "<" begins GraphML, and "graph", "digraph" or "strict" begins DOT, after
// DOT's comments too. Anything else is a graph file: one that reads begins
// with its number of nodes, so it is never taken for another.
TDateiart Dateiart(std::string_view bytes);

// Reads the bytes of a file as Dateiart tells: a graph file exactly as
// LiesGraphdatei reads it, DOT and GraphML by their readers and Uebernimm.
TEingelesen LiesEingabe(std::string_view bytes);

// The largest DOT or GraphML file that is read.
inline constexpr std::size_t HoechsteFremdgroesse = std::size_t{4} << 20;

// Opens the file and reads it once: a graph file as LadeGraphdatei reads
// it, whatever its size; another one as LiesEingabe reads its bytes.
TEingelesen LadeEingabe(const std::filesystem::path& DateiName);
