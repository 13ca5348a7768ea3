#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A graph as its two lists of lines, the node lines and the edge lines,
// without line ends. Node i of a graph read from the lists is line i of the
// node list, edge k line k of the edge list.
using Zeilen = std::vector<std::string>;

// The names of the two lists as the user sees them.
inline constexpr const char* ListeDerKnoten = "Liste der Knoten";
inline constexpr const char* ListeDerKanten = "Liste der Kanten";

enum class TListe { Knoten, Kanten };

const char* ListenName(TListe liste);

// A line of one of the lists, counted from 1.
struct TListenstelle {
    TListe Liste = TListe::Knoten;
    std::int32_t Zeile = 0;

    friend bool operator==(const TListenstelle&, const TListenstelle&) = default;
};

// "Zeile 3 der Liste der Kanten".
std::string ZeileDer(TListenstelle stelle);

// What is wrong with the weight text of an edge line of ANSI bytes that does
// not convert, and what a weight must look like: "das Gewicht muss eine
// ganze Zahl sein, ohne Komma."
std::string WasDemGewichtFehlt(std::string_view zeile);
// Of an edge line such as "B,4" that names one node.
inline constexpr const char* EinNameFehlt = "nennt nur einen Knoten, der zweite Knotenname fehlt";

// An error of reading the lists, with the line it is about, so that the
// window can show that line. Fehler is the runtime's error it stands for.
template <class Fehler>
class EInListe : public Fehler, public TListenstelle {
public:
    EInListe(Fehler fehler, TListenstelle stelle) : Fehler(std::move(fehler)), TListenstelle(stelle) {}
};

// What reading a line found. An error means the line gives nothing; a hint
// means the line is read, but otherwise than it may look.
enum class TBefundart {
    // Errors.
    Fremdzeichen,     // a character the ANSI code page lacks
    Leer,             // an empty line
    Gewicht,          // a weight text that does not convert
    Zuviel,           // beyond MaxKnoten nodes or MaxKanten edges
    // Hints.
    LangerName,       // a node line of several characters: only the first names the node
    DoppelterName,    // a node name that an earlier line gives too
    UnbekannterKnoten,// an edge naming a character that no node line has
    KeineKante,       // a weight that some algorithms do not take as an edge
    GewichtGekuerzt,  // a line longer than its weight field: the rest is not read
};

struct TBefund {
    TBefundart Art;
    TListenstelle Stelle;
    // For the drawing's status line, in UTF-8: "Zeile 3 der Liste der
    // Kanten: „x“ ist kein gültiges Gewicht".
    std::string Text;

    bool IstFehler() const { return Art <= TBefundart::Zuviel; }
};

// The commands' reading of ANSI lines. Refuses lists longer than the graph
// can hold and empty lines, naming the list and the line; a weight that
// does not convert raises EConvertError (as EInListe<rtl::EConvertError>).
// Every error is an EInListe, so it carries its line.
TGraph GraphAusZeilen(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen);

// The commands' reading of the edit lists as the window holds them, in
// UTF-8: a character the ANSI code page lacks is refused first, naming the
// list and the line, then the lines are read as by GraphAusZeilen.
TGraph GraphAusListen(const Zeilen& knotenUtf8, const Zeilen& kantenUtf8);

// The lenient reading, for views that follow the lists as they are typed:
// never an error. A line that the commands would refuse is skipped, and so
// is every line beyond MaxKnoten nodes or MaxKanten edges; each is named in
// a finding, and so is every line that is read otherwise than it may look.
// Where the commands accept the lists, G is the graph they read.
struct TListenlesung {
    TGraph G;
    // The list line each node and edge of G comes from.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> KnotenZeile{};
    rtl::OneBasedArray<std::int32_t, MaxKanten> KantenZeile{};
    // In the lists' order, the node list first.
    std::vector<TBefund> Befunde;

    bool HatFehler() const;
};

TListenlesung LiesListen(const Zeilen& knotenUtf8, const Zeilen& kantenUtf8);

// A paste or a drop may bring a list up to ten times the lines a graph
// can use. A text beyond that is no graph, and the window would take
// seconds and hundreds of megabytes to hold it. Typing is never refused.
inline constexpr std::int64_t Einfuegefaktor = 10;
std::int64_t Einfuegegrenze(TListe liste);

// Refuses a paste or a drop that takes the list from vorher to nachher
// lines, more than Einfuegegrenze and more than it had, as an rtl::Exception
// that names the limit; the list is to stay as it was.
void PruefeEinfuegen(TListe liste, std::int64_t vorher, std::int64_t nachher);

// A line may take a thousand characters from a paste or a drop. One of a
// hundred thousand is no line of a graph, and the window would take seconds
// to lay it out, again at every key.
inline constexpr std::int64_t Zeilenzeichengrenze = 1000;

// Where a paste or a drop lands, in UTF-8: Vor stands before it on the line
// it starts in, Nach after it on the line it ends in, Ersetzt is the
// selection it takes the place of; Zeile is the number of that first line.
struct TEinfuegestelle {
    std::int64_t Zeile = 1;
    std::string_view Vor, Ersetzt, Nach;
};

// Refuses text pasted or dropped at stelle that leaves a line of the list
// longer than Zeilenzeichengrenze characters and longer than every line it
// replaces, as an rtl::Exception that names the line and the limit; the
// list is to stay as it was. Lines end as the memo ends them: LF, CR,
// CR LF and the line and paragraph separators.
void PruefeEinfuegen(TListe liste, const TEinfuegestelle& stelle, std::string_view text);

// What a weight that is no edge for every algorithm counts for, to follow
// "das Gewicht 0" with its leading blank; null for a weight that is an edge
// for all.
const char* KeineKanteFuer(TKantenart art);

Zeilen KnotenZeilen(const TGraph& G);
Zeilen KantenZeilen(const TGraph& G);
