#pragma once

#include "graph/ablauf/AblaufDijkstra.h"
#include "graph/ablauf/AblaufEuler.h"
#include "graph/ablauf/AblaufRundreise.h"
#include "graph/ablauf/AblaufSpannbaum.h"
#include "graph/ablauf/AblaufTraversierung.h"
#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schritt.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/befehle/Ergebnis.h"
#include "graph/befehle/Fakten.h"
#include "graph/modell/Befehl.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The commands, one row each: what the menus, the result, the step run and
// the pictures need of a command is read from its row. A new command is a
// row here, its algorithm with its observer (graph/verfahren), its step run
// (graph/ablauf) and its texts.

// The kind of a command; each kind stands in one menu.
enum class TFamilie { Euler, Darstellung, Traversierung, Rundreise, KuerzesteWege, Spannbaum };

// A family's menu: its title (UTF-8, without the mark of its access key) and
// the name of the form's menu. Families that share a menu follow each other
// in it, a separator between them.
struct TFamilienart {
    TFamilie Familie;
    const char* Name;
    const char* Menue;
};

// In the order of the main window's menu bar.
inline constexpr TFamilienart Familien[] = {
    {TFamilie::Euler, "Eulerkreis", "MI_Eulerkreis"},
    {TFamilie::Darstellung, "Darstellung als...", "MI_Darstellung"},
    {TFamilie::Traversierung, "Traversierung", "MI_Traversierung"},
    {TFamilie::Rundreise, "Rundreiseproblem", "MI_Rundreise"},
    {TFamilie::KuerzesteWege, "Kürzeste Wege", "MI_KurzeWege"},
    // The menu bar is full; a minimum spanning tree is the shortest network
    // that joins all nodes.
    {TFamilie::Spannbaum, "Kürzeste Wege", "MI_KurzeWege"},
};

constexpr const TFamilienart& Familienart(TFamilie familie)
{
    for (const TFamilienart& f : Familien)
        if (f.Familie == familie)
            return f;
    return Familien[0];
}

// Where a step's picture puts the start ring.
enum class TStartring {
    Keiner,
    Knoten1,
    // The start the user gave.
    Start,
    // Where the walk so far begins, or the node it stands at.
    Wegbeginn,
};

// What a step's picture writes beside each node.
enum class TKnotenwert { Keiner, Entfernung, Grad };

// The steps the panel can jump to besides the next and the previous.
enum class TSprungziele { Keine, Kreise, KreiseUndVerbesserungen };

struct TBefehlsart {
    TBefehl Befehl;
    TFamilie Familie;
    // The menu item's words (UTF-8) and the name of the form's action.
    const char* Name;
    const char* Aktion;
    // The main window's key for it, as a key sequence is written ("F2"); empty
    // for none.
    const char* Taste;
    // Asks for the start node; the others start at node 1.
    bool MitStart;

    // Runs the algorithm and fills the result, the box's text included.
    void (*Ausfuehren)(const TGraph& G, std::int32_t Start, TErgebnis& E);
    // The sentences below the result's text; null for none.
    std::string (*Fakten)(const TGraph& G, const TErgebnis& E);
    // What the drawing's caption calls the result; null when the command
    // shows nothing in the picture.
    const char* Ergebnisname;

    // The run step by step; null, and no pseudocode, when the command has none.
    void (*Spiele)(const TGraph& G, std::int32_t Start, TWiedergabe& W);
    std::span<const TPseudozeile> Pseudocode;
    void (*Arbeitsstand)(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
    TStartring Startring;
    TKnotenwert Knotenwert;
    // The edges chosen so far carry their place in the order.
    bool Nummeriert;
    // The nodes on the call stack below the deepest call wait, as in a stack;
    // otherwise they lie on the path walked so far.
    bool AufrufeWarten;
    TSprungziele Sprungziele;
    // How the command reads an edge line, for the lines named below its
    // result: the Euler family goes by the names at an edge's ends, the
    // others by the adjacency matrix.
    TKantenregel Kantenregel = Familie == TFamilie::Euler ? TKantenregel::Namen : TKantenregel::Matrix;
};

// Fields in the order of TBefehlsart.
inline constexpr TBefehlsart Befehle[] = {
    {TBefehl::ExistenzEulerkreis, TFamilie::Euler, "Prüfe Existenz", "MI_ExistenzEulerkreis", "F2", false,
     ErgebnisExistenz, FaktenExistenz, "Ergebnis",
     SpieleExistenz, ExistenzCode, ArbeitsstandExistenz, TStartring::Keiner, TKnotenwert::Grad, true, false,
     TSprungziele::Keine},
    {TBefehl::FindeEulerkreis, TFamilie::Euler, "Finde Eulerkreis", "MI_FindeEulerkreis", "F3", false,
     ErgebnisEulerkreis, FaktenEulerkreis, "Eulerkreis",
     SpieleEulerkreis, EulerkreisCode, ArbeitsstandEuler, TStartring::Wegbeginn, TKnotenwert::Keiner, true, false,
     TSprungziele::Keine},
    {TBefehl::FindeEulerweg, TFamilie::Euler, "Finde Eulerweg", "MI_FindeEulerweg", "", false,
     ErgebnisEulerweg, FaktenEulerweg, "Eulerweg",
     SpieleEulerweg, EulerwegCode, ArbeitsstandEuler, TStartring::Wegbeginn, TKnotenwert::Keiner, true, false,
     TSprungziele::Keine},
    {TBefehl::Adjazenzliste, TFamilie::Darstellung, "Adjazenzliste", "MI_Adjanzenzliste", "F5", false,
     ErgebnisAdjazenzliste, nullptr, nullptr,
     nullptr, {}, nullptr, TStartring::Keiner, TKnotenwert::Keiner, false, false, TSprungziele::Keine,
     TKantenregel::Liste},
    {TBefehl::Tiefensuche, TFamilie::Traversierung, "Tiefensuche", "MI_Tiefensuche", "F6", false,
     ErgebnisTiefensuche, FaktenTraversierung, "Tiefensuche",
     SpieleTiefensuche, TiefensucheCode, ArbeitsstandTiefensuche, TStartring::Knoten1, TKnotenwert::Keiner, true,
     true, TSprungziele::Keine},
    {TBefehl::TiefensucheMitStack, TFamilie::Traversierung, "Tiefensuche mit Stack", "MI_Tiefensuche_mit_Stack", "",
     false, ErgebnisTiefensucheMitStack, FaktenTraversierung, "Tiefensuche mit Stack",
     SpieleTiefensucheMitStack, StackCode, ArbeitsstandStack, TStartring::Knoten1, TKnotenwert::Keiner, true,
     false, TSprungziele::Keine},
    {TBefehl::BreitensucheMitQueue, TFamilie::Traversierung, "Breitensuche mit Queue", "MI_Breitensuche_mit_Queue",
     "F7", false, ErgebnisBreitensucheMitQueue, FaktenTraversierung, "Breitensuche mit Queue",
     SpieleBreitensucheMitQueue, QueueCode, ArbeitsstandQueue, TStartring::Knoten1, TKnotenwert::Keiner, true,
     false, TSprungziele::Keine},
    {TBefehl::Hamilton, TFamilie::Rundreise, "Hamilton", "MI_Hamilton", "F8", false,
     ErgebnisHamilton, FaktenHamilton, "Hamiltonkreis",
     SpieleHamilton, HamiltonCode, ArbeitsstandHamilton, TStartring::Knoten1, TKnotenwert::Keiner, true, false,
     TSprungziele::Kreise},
    {TBefehl::TSP, TFamilie::Rundreise, "TSP", "MI_TSP", "", false,
     ErgebnisTSP, FaktenTSP, "Kürzeste Rundreise",
     SpieleTSP, TspCode, ArbeitsstandTSP, TStartring::Knoten1, TKnotenwert::Keiner, true, false,
     TSprungziele::KreiseUndVerbesserungen},
    {TBefehl::Dijkstra, TFamilie::KuerzesteWege, "Dijkstra", "MI_Dijkstra", "F9", true,
     ErgebnisDijkstra, FaktenDijkstra, "Kürzeste Wege",
     SpieleDijkstra, DijkstraCode, ArbeitsstandDijkstra, TStartring::Start, TKnotenwert::Entfernung, false, false,
     TSprungziele::Keine, TKantenregel::Dijkstra},
    {TBefehl::Kruskal, TFamilie::Spannbaum, "Kruskal", "MI_Kruskal", "", false,
     ErgebnisKruskal, FaktenSpannbaum, "Minimaler Spannbaum nach Kruskal",
     SpieleKruskal, KruskalCode, ArbeitsstandKruskal, TStartring::Keiner, TKnotenwert::Keiner, true, false,
     TSprungziele::Keine},
    {TBefehl::Prim, TFamilie::Spannbaum, "Prim", "MI_Prim", "", false,
     ErgebnisPrim, FaktenSpannbaum, "Minimaler Spannbaum nach Prim",
     SpielePrim, PrimCode, ArbeitsstandPrim, TStartring::Knoten1, TKnotenwert::Keiner, true, false,
     TSprungziele::Keine},
};

// The rows stand in the order of TBefehl, so a command finds its row by its value.
inline constexpr bool InBefehlsordnung = [] {
    for (std::size_t i = 0; i < std::size(Befehle); ++i)
        if (static_cast<std::size_t>(Befehle[i].Befehl) != i)
            return false;
    return true;
}();
static_assert(InBefehlsordnung, "Die Zeilen der Befehle stehen in der Reihenfolge von TBefehl.");

// Every command, in the table's order.
inline constexpr auto AlleBefehle = [] {
    std::array<TBefehl, std::size(Befehle)> alle{};
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i] = Befehle[i].Befehl;
    return alle;
}();

// The commands whose runs can be gone through step by step, in the table's order.
inline constexpr auto SchrittweiseBefehle = [] {
    constexpr std::size_t anzahl = [] {
        std::size_t n = 0;
        for (const TBefehlsart& b : Befehle)
            n += b.Pseudocode.empty() ? 0 : 1;
        return n;
    }();
    std::array<TBefehl, anzahl> schrittweise{};
    std::size_t i = 0;
    for (const TBefehlsart& b : Befehle)
        if (!b.Pseudocode.empty())
            schrittweise[i++] = b.Befehl;
    return schrittweise;
}();

// The row of a command.
constexpr const TBefehlsart& Befehlsart(TBefehl befehl)
{
    return Befehle[static_cast<std::size_t>(befehl)];
}

// The command's name as its menu item shows it, in UTF-8.
inline const char* Befehlsname(TBefehl befehl)
{
    return Befehlsart(befehl).Name;
}

constexpr bool HatAblauf(TBefehl befehl)
{
    // Known when the program is built, which a function's address is not in
    // every build.
    return !Befehlsart(befehl).Pseudocode.empty();
}

// The algorithm's pseudocode; each step names one of its lines. Empty for a
// command without a step run.
constexpr std::span<const TPseudozeile> Pseudocode(TBefehl befehl)
{
    return Befehlsart(befehl).Pseudocode;
}

// Runs the command on G. A command that asks for a start starts at Start,
// which must lie within 1 to KnotenAnzahl (PruefeStartknoten); the others
// start at node 1.
TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start = 1);

// The working state of step S as the panel shows it.
TArbeitsstand Arbeitsstand(const TGraph& G, const TSchritt& S);
