#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rtl {
class TextReader;
} // namespace rtl

// Where the drawing puts the nodes can follow the last edge line of a graph
// file: the separator line, then one line per node in the lists' order with
// two whole numbers, across and down in the reference square ("120 480").
// A reader that knows nothing of it stops before it, so files with it stay
// valid graph files.

// The block's lines for G's nodes as A places them; none when A has placed
// none of G's nodes, so that such a graph is saved as before.
std::vector<std::string> Ortsblock(const TGraph& G, const TAnordnung& A);

// Reads the block where the reader stands, after the last edge line. It fits
// when it is the separator line and exactly knotenAnzahl lines of two
// numbers from 0 to Bildseite, followed by nothing but blank lines; then the
// places of nodes 1 to knotenAnzahl, and nothing else.
std::optional<TAnordnung> LiesOrtsblock(rtl::TextReader& datei, std::int32_t knotenAnzahl);
