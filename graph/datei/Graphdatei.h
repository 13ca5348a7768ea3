#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/modell/U_Graph.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rtl {
class TextReader;
class TextWriter;
} // namespace rtl

// The graph text file: a count line with the number of nodes, one node line
// per node, a separator line, a count line with the number of edges, one
// edge line per edge.

// Asked before lists that differ from the last opened or saved file are lost.
inline constexpr const char* AenderungenSichern = "Die Änderungen am Graphen sichern?";

// Reads a graph from a reader that stands at the start of the file, or of
// its bytes in memory. Counts below 1 read no lines; a count above the
// graph's capacity, an empty node or edge line and a file that ends before
// its announced lines are refused with a message naming the count or the
// line. A weight that does not convert raises EConvertError.
TGraph LiesGraph(rtl::TextReader& datei);

// A graph file as it was read: the graph, directed when the block after its
// last edge line says so, and the places of its nodes when a fitting block of
// them follows that line (graph/datei/Ortsblock.h).
struct TGraphdatei {
    TGraph Graph;
    std::optional<TAnordnung> Orte;
};

// Reads the file once, from the start: the graph as LiesGraph reads it, then
// the block of its kind and places. A block that does not fit gives no places; the graph
// opens as it would without it.
TGraphdatei LiesGraphdatei(rtl::TextReader& datei);
TGraphdatei LadeGraphdatei(const std::filesystem::path& DateiName);

// Writes G in the written form of its lines. Refuses, before writing
// anything, counts above the graph's capacity and a name holding a byte that
// a line cannot carry (rtl::LineCanCarry), naming the line of the list that
// holds it: node i is line i of the node list, edge k line k of the edge list.
void SchreibeGraph(const TGraph& G, rtl::TextWriter& datei);

// Saves G as TGraph::SpeichereInDatei does, with the lines of anhang after
// its last edge line; the file takes the name only when all are written.
void SpeichereInDatei(const TGraph& G, const std::filesystem::path& DateiName, const std::vector<std::string>& anhang);
