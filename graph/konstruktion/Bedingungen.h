#pragma once

#include "graph/befehle/Befehle.h"
#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Construction tasks turn a question round: the pupil builds a graph, and
// each condition on it is checked by running the program's own command on
// it, never by a second copy of the algorithm. Why a condition is not met
// comes from the command's result and facts.

enum class TBedingungsart {
    // Of the lists themselves.
    Knotenzahl,
    Kantenzahl,
    Gerichtet,
    StarkZusammenhaengend,
    Kreisfrei,
    // Brought by the commands (Bedingungsquellen).
    Zusammenhaengend,
    NichtZusammenhaengend,
    Eulerkreis,
    EulerwegOhneKreis,
    KeinEulerweg,
    Hamiltonkreis,
    KeinHamiltonkreis,
    Reihenfolge,
    Abstaende,
    Rundreiselaenge,
    Spannbaumgewicht,
    SpannbaumEindeutig,
    Bipartit,
    NichtBipartit,
    Farbenzahl,
};

enum class TVergleich { Genau, Mindestens, Hoechstens };
// "genau", "mindestens", "höchstens".
const char* Vergleichsname(TVergleich v);

struct TBedingung {
    TBedingungsart Art = TBedingungsart::Knotenzahl;
    // The command that checks it: the traversal of an order, otherwise the
    // command that brings the condition (Pruefbefehl fills it in).
    TBefehl Befehl = TBefehl::Adjazenzliste;
    // Counts, colours, weights, lengths.
    TVergleich Vergleich = TVergleich::Genau;
    std::int64_t Zahl = 0;
    // An order: the nodes' names as typed ("A B D C"), by the answer field's rules.
    std::string Folge;
    // Dijkstra: the start's name and each named node's distance.
    char Start = 'A';
    std::vector<std::pair<char, std::int64_t>> Abstaende;

    friend bool operator==(const TBedingung&, const TBedingung&) = default;
};

// The commands that bring each kind, one row per command in the table's
// order, so that a new command must say which it brings (possibly none).
struct TBedingungsquelle {
    TBefehl Befehl;
    std::span<const TBedingungsart> Arten;
};

namespace bedingungen {
inline constexpr TBedingungsart Komponenten[] = {TBedingungsart::Zusammenhaengend,
                                                 TBedingungsart::NichtZusammenhaengend};
inline constexpr TBedingungsart Eulerweg[] = {TBedingungsart::Eulerkreis, TBedingungsart::EulerwegOhneKreis,
                                              TBedingungsart::KeinEulerweg};
inline constexpr TBedingungsart Hamilton[] = {TBedingungsart::Hamiltonkreis, TBedingungsart::KeinHamiltonkreis};
inline constexpr TBedingungsart Traversierung[] = {TBedingungsart::Reihenfolge};
inline constexpr TBedingungsart Dijkstra[] = {TBedingungsart::Abstaende};
inline constexpr TBedingungsart TSP[] = {TBedingungsart::Rundreiselaenge};
inline constexpr TBedingungsart Spannbaum[] = {TBedingungsart::Spannbaumgewicht, TBedingungsart::SpannbaumEindeutig};
inline constexpr TBedingungsart Bipartit[] = {TBedingungsart::Bipartit, TBedingungsart::NichtBipartit};
inline constexpr TBedingungsart Farben[] = {TBedingungsart::Farbenzahl};
} // namespace bedingungen

// Prüfe Existenz and Finde Eulerkreis begin at the first node and do not
// look at the edges' parts; "Finde Eulerweg" answers all three Euler
// conditions in one run. Prim's tree weighs what Kruskal's does.
inline constexpr TBedingungsquelle Bedingungsquellen[] = {
    {TBefehl::ExistenzEulerkreis, {}},
    {TBefehl::FindeEulerkreis, {}},
    {TBefehl::FindeEulerweg, bedingungen::Eulerweg},
    {TBefehl::Adjazenzliste, {}},
    {TBefehl::Tiefensuche, bedingungen::Traversierung},
    {TBefehl::TiefensucheMitStack, bedingungen::Traversierung},
    {TBefehl::BreitensucheMitQueue, bedingungen::Traversierung},
    {TBefehl::Hamilton, bedingungen::Hamilton},
    {TBefehl::TSP, bedingungen::TSP},
    {TBefehl::Dijkstra, bedingungen::Dijkstra},
    {TBefehl::Kruskal, bedingungen::Spannbaum},
    {TBefehl::Prim, {}},
    {TBefehl::Bipartit, bedingungen::Bipartit},
    {TBefehl::Zusammenhangskomponenten, bedingungen::Komponenten},
    {TBefehl::FaerbenGreedy, {}},
    {TBefehl::FaerbenWelshPowell, {}},
    {TBefehl::ChromatischeZahl, bedingungen::Farben},
    // Acyclic and strongly connected are read from the lists (Grundbedingungen);
    // the sorting brings its order as the searches do.
    {TBefehl::TopologischeSortierung, bedingungen::Traversierung},
    {TBefehl::StarkeZusammenhangskomponenten, {}},
    {TBefehl::Floyd, {}},
    {TBefehl::Warshall, {}},
    {TBefehl::NaechsterNachbar, {}},
    {TBefehl::Brieftraeger, {}},
    {TBefehl::EinfuegenEntferntester, {}},
};

inline constexpr bool InBedingungsordnung = [] {
    if (std::size(Bedingungsquellen) != std::size(AlleBefehle))
        return false;
    for (std::size_t i = 0; i < std::size(Bedingungsquellen); ++i)
        if (Bedingungsquellen[i].Befehl != AlleBefehle[i])
            return false;
    return true;
}();
static_assert(InBedingungsordnung,
              "Jeder Befehl sagt in Bedingungsquellen, welche Bedingungen einer Konstruktionsaufgabe er bringt.");

// The kinds that no command brings: they are read from the lists.
inline constexpr TBedingungsart Grundbedingungen[] = {TBedingungsart::Knotenzahl, TBedingungsart::Kantenzahl,
                                                      TBedingungsart::Gerichtet, TBedingungsart::StarkZusammenhaengend,
                                                      TBedingungsart::Kreisfrei};

// The command that checks a condition of that kind; Adjazenzliste for the
// Grundbedingungen (it follows the arcs and computes nothing).
TBefehl Pruefbefehl(TBedingungsart art);

// UTF-8: what the condition asks, as a checklist's line and as the end of
// "Zeichne einen Graphen, der …": "genau 5 Knoten hat".
std::string Bedingungstext(const TBedingung& b);

struct TBedingungspruefung {
    bool Erfuellt = false;
    // UTF-8: why not, in the command's words: "Noch kein Eulerweg: Ungeraden
    // Grad haben 4 Knoten: A, C, D, F. …"; empty when met.
    std::string Grund;
};

TBedingungspruefung Pruefe(const TBedingung& b, const TGraph& G);

// Whether the arcs of a directed graph close no cycle (a loop is one); an
// undirected graph is read with each edge as two arcs, so any edge counts.
bool Kreisfrei(const TGraph& G);

// "Alle Bedingungen erfüllt."
extern const char* const AlleErfuellt;
