#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The graph in the text formats of other programs (DOT, GraphML): nodes by
// an identifier, edges between identifiers. Graphen writes what the drawing
// shows, the node of a name by that name, and marks what a plain graph of
// those programs lacks, so that the file reads back as the same lists:
// - a placeholder: a name that edges give and no node line has;
// - a duplicate: a node line whose name an earlier one has; its identifier
//   begins with the name;
// - a copy: a line the drawing draws for an edge line once more, to a
//   duplicate; it is no line of its own and is not read back.
// A reader turns any identifiers into names of one character (Uebernimm).

// The marks' names, the same in both formats; each is true where it is set.
inline constexpr const char* MarkePlatzhalter = "platzhalter";
inline constexpr const char* MarkeDoppelt = "doppelt";
inline constexpr const char* MarkeKopie = "kopie";
// The edge line a line stands for, counted from 1.
inline constexpr const char* MarkeZeile = "zeile";

// ---- Writing ----

// The file's identifier of the node that first has a name: the name, a
// control character as its visible sign.
std::string Kennung(char name);

// Whether the lists can hold a node of that name: a node line begins with
// any byte but LF and CR, at which the window's lists end a line (and a graph
// file's too). Every such name comes back from its Kennung; a blank is one,
// and so is the end-of-file byte, which only a graph file cannot hold. A
// graph that only the core's lines can make, with a CR in a name, reads back
// with letters.
bool Listenname(char name);

struct TAusgabeknoten {
    std::string Kennung;
    bool Platzhalter = false;
    bool Doppelt = false;
};

struct TAusgabelinie {
    const TBildkante* Linie = nullptr;
    // The drawn nodes at its ends, in the order of its edge line.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    bool Kopie = false;
};

// What the writers need of the drawing Z of the graph G: each drawn node
// with its identifier and marks (index i - 1 for drawn node i), each drawn
// line in the direction of its edge line.
struct TAusgabe {
    std::vector<TAusgabeknoten> Knoten;
    std::vector<TAusgabelinie> Linien;
    // The graph's: its lines are arcs from Von to Nach.
    bool Gerichtet = false;
};

TAusgabe Ausgabe(const TGraph& G, const TZeichnung& Z);

// What a line's weight makes of it where it is no edge for every algorithm,
// as the status line says it; empty for an edge for all. For comments and
// marks in the files.
std::string Kantenartwort(const TBildkante& linie);
// The fill of a node as a word; null for the plain one.
const char* Zustandswort(TKnotenzustand zustand);

// A place in whole units of the drawing, as every file writes it.
struct TGanzerOrt {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};
TGanzerOrt Ganz(TPunkt p);

// A number with at most `stellen` decimals, never in the locale's way:
// files need the point, also under a German locale.
std::string Dezimal(double wert, int stellen);

// A text for a comment or an attribute of one line: line ends become blanks.
std::string Einzeilig(std::string_view utf8);

// ---- Reading ----

// A node as a reader found it.
struct TFremdknoten {
    std::string Kennung;
    // In the drawing's units.
    std::optional<TPunkt> Ort;
    bool Platzhalter = false;
    bool Doppelt = false;
};

// An edge between two nodes, by their index in TFremdgraph::Knoten.
struct TFremdkante {
    std::size_t Von = 0;
    std::size_t Nach = 0;
    // The weight as the file writes it, shortened by Kurzgewicht; none when
    // it gives none.
    std::optional<std::string> Gewicht;
    bool Kopie = false;
    // Where the file gives the edge, for messages.
    std::int64_t Zeile = 0;
};

// What a reader keeps of a weight text, whatever its length: a whole number
// as its decimal, a blank text empty, and any other text as much as a
// message quotes of it, which is still no weight. Uebernimm makes of it what
// it would make of the whole text, so a file's long label or default costs
// each edge no more than a few bytes.
std::string Kurzgewicht(std::string_view text);

struct TFremdgraph {
    std::vector<TFremdknoten> Knoten;
    std::vector<TFremdkante> Kanten;
    // Every edge an arc from Von to Nach; a reader refuses a file that mixes
    // edges with and without a direction.
    bool Gerichtet = false;
};

// How many nodes and lines a reader takes before it refuses the file: a
// drawing of the lists has no more, placeholders and copies included.
inline constexpr std::size_t HoechstensFremdknoten = MaxBildknoten;
inline constexpr std::size_t HoechstensFremdkanten = MaxKanten * (MaxKnoten * (MaxKnoten + 1) / 2);

// The refusal of a file with more of them, as a reader counts on.
[[noreturn]] void ZuVieleKnoten(std::size_t mindestens);
[[noreturn]] void ZuVieleKanten(std::size_t mindestens);

// A node's identifier that became a name.
struct TUmbenennung {
    std::string Kennung; // UTF-8, shortened for the message
    char Name = ' ';

    friend bool operator==(const TUmbenennung&, const TUmbenennung&) = default;
};

// A graph as a file gave it: the lists, the places of the drawn nodes where
// the file gives any, and the identifiers that are not the names they became.
struct TEingelesen {
    TGraph Graph;
    std::optional<TAnordnung> Orte;
    std::vector<TUmbenennung> Umbenannt;
    // Some identifier had no free character: it took the first free letter.
    bool Buchstaben = false;
    // The edges that weigh 1 for want of a weight, one sentence each.
    std::vector<std::string> OhneGewicht;
};

// The graph of what a reader found, directed when the file's is. Names: an identifier of one character
// that the code page has (a control character's visible sign stands for it)
// and that is a Listenname stays itself, and so does the first character of a
// duplicate; every other node takes, in the file's order, the first of its
// characters that no node has yet, each tried as a capital first (Berlin B,
// Bremen R), blanks and control characters passed over; else the first free
// of the letters A, B, C ...
// The node lines are the nodes but the placeholders, the edge lines the
// edges but the copies, in the file's order. Refuses, naming why and
// changing nothing, more than MaxKnoten node lines or MaxKanten edge lines,
// a weight that is no whole number of 32 bits and one that an edge line
// cannot hold; a missing weight is 1.
// Places outside the square's margin are fitted into it as a whole.
TEingelesen Uebernimm(const TFremdgraph& F);

// The message box after opening, when names changed; empty when none did.
std::string Umbenennungsmeldung(const TEingelesen& E);
// Which identifier became which name, for the line below it.
std::string Umbenennungsliste(const TEingelesen& E);
// The box after opening: the renames and the edges that weigh 1 for want
// of a weight; empty when neither happened.
std::string Einlesemeldung(const TEingelesen& E);
std::string Einleseliste(const TEingelesen& E);

inline constexpr const char* UmbenanntText =
    "Ein Knoten heißt in Graphen mit einem Zeichen: die Knoten heißen jetzt nach dem ersten Zeichen ihrer Kennung in "
    "der Datei, das noch frei war, als Großbuchstabe, wo es geht.";
inline constexpr const char* UmbenanntMitBuchstabenText =
    "Ein Knoten heißt in Graphen mit einem Zeichen: die Knoten heißen jetzt nach dem ersten Zeichen ihrer Kennung in "
    "der Datei, das noch frei war, als Großbuchstabe, wo es geht; wo keines frei war, nach dem ersten freien "
    "Buchstaben A, B, C ….";
inline constexpr const char* OhneGewichtText =
    "Nicht jede Kante hat in der Datei ein Gewicht; diese wiegen jetzt 1.";

// For the readers' messages: an identifier or a text of the file in „…“,
// shown safely and cut when long; Lesbar without the quotes.
std::string Dateizitat(std::string_view bytes);
std::string Lesbar(std::string_view bytes);

// Whether a file's name of its character set (DOT's charset, XML's
// encoding) names ISO 8859-1, in any of the ways Graphviz and XML spell it,
// whatever the case. Its bytes are read as Windows-1252 then, as the
// program's code page and most files called Latin-1 have them.
bool Latin1(std::string_view zeichensatz);

// The character of UTF-8 text at pos, which moves past it; U+FFFD for a
// byte that begins no valid character, which then moves one byte.
char32_t Utf8Zeichen(std::string_view text, std::size_t& pos);
