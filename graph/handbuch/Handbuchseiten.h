#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"
#include "graph/modell/Zeilenlisten.h"

#include <string>
#include <string_view>
#include <vector>

// The handbook's pages are written by hand in Markdown (hilfe/). Where a page
// says {{Name}}, the build puts in a part that the program itself makes: the
// pseudocode of the step view, a command's result on the graph the window
// starts with, the limits, the file format, the command line. So a page
// shows what the program does now, never what it did once.

struct TSeitenteil {
    std::string Name;
    // Markdown.
    std::string Text;
};
using TSeitenteile = std::vector<TSeitenteil>;

// The parts every page may use. knoten and kanten are the lines the main
// window starts with, in UTF-8; they must read as a graph.
TSeitenteile Grundteile(const Zeilen& knoten, const Zeilen& kanten);

// The parts of a command's page, from its run on G from node 1: its menu,
// its pseudocode, its result and facts, the steps of its step run.
TSeitenteile Befehlsteile(TBefehl befehl, const TGraph& G);

// Parts the handbook puts in as it shows the page; they stay as written.
inline constexpr std::string_view Laufzeitteile[] = {"Tastenkuerzel"};

// Notes for whoever writes the pages, from a line that begins with "<!--"
// to the line with "-->", become empty lines; they never reach the program.
std::string OhneNotizen(std::string_view handschrift);

// The page without its notes, each {{Name}} replaced by its part. A name
// that no part has, and that is not put in at run time, or a "{{" that is
// not closed on its line, is refused with a message naming it and its line.
std::string FuelleSeite(std::string_view handschrift, const TSeitenteile& teile);

// The names of the parts a page asks for outside its notes, in order, each once.
std::vector<std::string> TeileDerSeite(std::string_view handschrift);

// A command's page while it has no text of its own: its name, its menu,
// its pseudocode and its result.
std::string Seitengeruest(TBefehl befehl);

// Markdown: text that shows as written, and lines as a block of code.
std::string Markdowntext(std::string_view text);
std::string Codeblock(const std::vector<std::string>& zeilen);
