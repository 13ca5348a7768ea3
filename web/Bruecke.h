#pragma once

#include <cstdint>
#include <optional>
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
// Every question on lists takes the graph's kind beside them, given or, by
// default, the session's (below); a directed graph's answers say
// "gerichtet":true, an undirected one's say nothing of it.
std::string Listenbild(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet = {});

// The command of row `befehl` of the table on the lists, from the start
// number the user typed (UTF-8; ignored by commands that ask for none): the
// box's text in UTF-8, its facts, the read hints and the picture with the
// result; or the error the window would show.
std::string Befehlsergebnis(std::string_view knoten, std::string_view kanten, std::int32_t befehl,
                            std::string_view start, std::optional<bool> gerichtet = {});

// A graph file's bytes read: its two lists in UTF-8 and its kind, or the error.
std::string OeffneDatei(std::string_view bytes);

// The example of row `beispiel`, read from the folder of the examples.
std::string OeffneBeispiel(std::int32_t beispiel);

// The lists as a graph file, its bytes one code point each (0 to 255), with
// the places of the last opened file while they fit; or the error.
std::string SpeichereDatei(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet = {});

// Where OeffneBeispiel finds the examples.
void SetzeBeispielordner(std::string ordner);

} // namespace bruecke

// The session: the page's graph as one history of whole states (the two
// lists, the kind and the places), the step run gone through, the practice
// on it. Every answer below that changes the graph gives the lists back
// ("knoten", "kanten", "gerichtet") with whether undo and redo can go.
namespace bruecke {

// The lists as typed become the next state, where they differ; the page
// calls it after a pause in typing and before any other change.
std::string Merke(std::string_view knoten, std::string_view kanten);
std::string Zurueck();
std::string Vor();

// What lies under a point of the picture: {"art": "knoten"|"kante"|"",
// "index": drawn node from 1 or line from 0}.
std::string Treffer(double x, double y);

// An edit in the picture, of the current state: what it is, and its drawn
// node, line or place; refused edits say why in "fehler".
enum class TEdit : std::int32_t {
    NeuerKnoten,   // at x, y
    NeueKante,     // from drawn node a to drawn node b
    EntferneKnoten,// drawn node a
    EntferneKante, // line a
    BenenneUm,     // drawn node a, to text
    Gewicht,       // line a, to text
    Verschiebe,    // drawn node a to x, y
    Gerichtet,     // a: 1 directed, 0 not
};
std::string Bearbeite(std::int32_t edit, std::int32_t a, std::int32_t b, double x, double y, std::string_view text);

// The step run of row `befehl` on the current lists from the start typed:
// the number of steps, the pseudocode, the first step.
std::string Ablauf(std::int32_t befehl, std::string_view start);
// Step k of the run: its sentence, its pseudocode line, its working state's
// tables and lines, its picture.
std::string Schritt(std::int64_t k);

// Practice on the run: its first question; an answer typed, sent or not.
std::string Ueben();
std::string Antworte(std::string_view text, bool abgeschickt);
// A choice of the open question, by its place from 0.
std::string Waehle(std::int32_t wahl);
// A click in the picture: a drawn node (art 1) or a line (art 2).
std::string Klicke(std::int32_t art, std::int32_t index);
// The open cells' texts, "knoten=text" each, parted by LF.
std::string Trage(std::string_view zellen);

// A task from the seed into the lists, with its question.
std::string Aufgabe(std::int32_t befehl, std::int32_t stufe, std::int64_t startwert, std::int32_t start);
// A worksheet of `anzahl` tasks of the commands named by rows (comma-separated
// numbers), as the page prints it: per task its title, question, picture and
// empty form, then the key; title and footer.
std::string Arbeitsblatt(std::string_view befehle, std::int32_t stufe, std::int64_t startwert, std::int32_t anzahl);

// The current graph with its picture in a text format: "tikz", "dot", "graphml".
std::string Export(std::string_view format);

} // namespace bruecke
