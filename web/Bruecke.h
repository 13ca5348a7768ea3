#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the page asks of the core, each answer a JSON text in UTF-8. The
// lists come as the page's text boxes hold them: lines parted by LF (a CR
// before it is dropped), a last empty line not counted, as a memo counts.
// Native and WebAssembly builds give the same bytes for the same question.

namespace bruecke {

// The families in the menu bar's order and every command with its family,
// its key, whether it asks for a start and whether it has a step run; the
// question for the start; the examples' names.
std::string Befehlstabelle();

// The lists as the lenient reading sees them: the adjacency matrix (a row
// for each arc's start), why it may show an older state, and the picture.
// Every question on lists takes the graph's kind beside them; a directed
// graph's answers say "gerichtet":true, an undirected one's say nothing of it.
std::string Listenbild(std::string_view knoten, std::string_view kanten, bool gerichtet = false);

// The command of row `befehl` of the table on the lists, from the start
// number the user typed (UTF-8; ignored by commands that ask for none): the
// box's text in UTF-8, its facts, the read hints and the picture with the
// result; or the error the window would show.
std::string Befehlsergebnis(std::string_view knoten, std::string_view kanten, std::int32_t befehl,
                            std::string_view start, bool gerichtet = false);

// A graph file's bytes read: its two lists in UTF-8 and its kind, or the error.
std::string OeffneDatei(std::string_view bytes);

// The example of row `beispiel`, read from the folder of the examples.
std::string OeffneBeispiel(std::int32_t beispiel);

// The lists as a graph file, its bytes one code point each (0 to 255), with
// the places of the last opened file while they fit; or the error.
std::string SpeichereDatei(std::string_view knoten, std::string_view kanten, bool gerichtet = false);

// Where OeffneBeispiel finds the examples.
void SetzeBeispielordner(std::string ordner);

} // namespace bruecke
