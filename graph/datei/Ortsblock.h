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

// Where the drawing puts the nodes, and whether the graph is directed, can
// follow the last edge line of a graph file: the separator line, then for a
// directed graph the line "gerichtet", then one line per node in the lists'
// order with two whole numbers, across and down in the reference square
// ("120 480"). A reader that knows nothing of it stops before it, so files
// with it stay valid graph files. An undirected graph's block is the
// separator and the places alone, as Graphen has always written it; a
// directed graph's block has the kind's line even without places. An older
// Graphen, which takes the block only when the separator is followed by
// exactly one place line per node, finds no place line after the separator
// and opens such a file without places, its arcs read as edges.

inline constexpr const char* Gerichtetzeile = "gerichtet";

// The block's lines for G's nodes as A places them and for G's kind; none
// for an undirected graph of which A has placed no node, so that such a graph
// is saved as before.
std::vector<std::string> Ortsblock(const TGraph& G, const TAnordnung& A);

struct TOrtsblock {
    bool Gerichtet = false;
    std::optional<TAnordnung> Orte;
};

// Reads the block where the reader stands, after the last edge line. It is
// directed when the separator line is followed by the line "gerichtet"
// (blanks after it allowed), whatever comes after. Its places fit when after
// these come exactly knotenAnzahl lines of two numbers from 0 to Bildseite,
// followed by nothing but blank lines; then the places of nodes 1 to
// knotenAnzahl, and nothing else. Directed and no lines after it: no places.
TOrtsblock LiesOrtsblock(rtl::TextReader& datei, std::int32_t knotenAnzahl);
