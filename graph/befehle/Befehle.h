#pragma once

#include "graph/ablauf/AblaufBrieftraeger.h"
#include "graph/ablauf/AblaufDijkstra.h"
#include "graph/ablauf/AblaufEuler.h"
#include "graph/ablauf/AblaufFaerbung.h"
#include "graph/ablauf/AblaufOrdnung.h"
#include "graph/ablauf/AblaufMatrix.h"
#include "graph/ablauf/AblaufHeuristik.h"
#include "graph/ablauf/AblaufRundreise.h"
#include "graph/ablauf/AblaufSpannbaum.h"
#include "graph/ablauf/AblaufStruktur.h"
#include "graph/ablauf/AblaufTraversierung.h"
#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schritt.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/befehle/Brieftraegerergebnis.h"
#include "graph/befehle/Ergebnis.h"
#include "graph/befehle/Faerbungsergebnis.h"
#include "graph/befehle/Fakten.h"
#include "graph/befehle/Ordnungsergebnis.h"
#include "graph/befehle/Matrixergebnis.h"
#include "graph/befehle/Gerichtet.h"
#include "graph/befehle/Heuristikergebnis.h"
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
enum class TFamilie { Euler, Darstellung, Faerbung, Traversierung, Struktur, Rundreise, KuerzesteWege, Spannbaum, Ordnung,
                       Heuristik };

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
    // A new title does not fit the main window's bar at the form's width:
    // colouring stands with the pictures of the graph, the structure
    // questions (parts, two sides) with the searches that answer them.
    {TFamilie::Faerbung, "Darstellung als...", "MI_Darstellung"},
    {TFamilie::Traversierung, "Traversierung", "MI_Traversierung"},
    {TFamilie::Struktur, "Traversierung", "MI_Traversierung"},
    // The order of the arcs: a sorting and the strong components.
    {TFamilie::Ordnung, "Traversierung", "MI_Traversierung"},
    {TFamilie::Rundreise, "Rundreiseproblem", "MI_Rundreise"},
    // The heuristics beside the exact round trips, a separator between.
    {TFamilie::Heuristik, "Rundreiseproblem", "MI_Rundreise"},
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
// A colour: a colouring's, the side of a bipartite graph, or the part.
// Platz: the node's place in the order found so far.
enum class TKnotenwert { Keiner, Entfernung, Grad, Farbe, Seite, Teil, Platz };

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
    const char* Taste = "";
    // Asks for the start node; the others start at node 1.
    bool MitStart = false;

    // Runs the algorithm and fills the result, the box's text included.
    void (*Ausfuehren)(const TGraph& G, std::int32_t Start, TErgebnis& E);
    // The sentences below the result's text; null for none.
    std::string (*Fakten)(const TGraph& G, const TErgebnis& E) = nullptr;
    // What the drawing's caption calls the result; null when the command
    // shows nothing in the picture.
    const char* Ergebnisname = nullptr;

    // The run step by step; null, and no pseudocode, when the command has none.
    void (*Spiele)(const TGraph& G, std::int32_t Start, TWiedergabe& W) = nullptr;
    std::span<const TPseudozeile> Pseudocode = {};
    void (*Arbeitsstand)(const TGraph& G, const TSchritt& S, TArbeitsstand& A) = nullptr;
    TStartring Startring = TStartring::Keiner;
    TKnotenwert Knotenwert = TKnotenwert::Keiner;
    // The edges chosen so far carry their place in the order.
    bool Nummeriert = false;
    // The nodes on the call stack below the deepest call wait, as in a stack;
    // otherwise they lie on the path walked so far.
    bool AufrufeWarten = false;
    TSprungziele Sprungziele = TSprungziele::Keine;
    // How the command reads an edge line, for the lines named below its
    // result: the Euler family goes by the names at an edge's ends, the
    // others by the adjacency matrix.
    TKantenregel Kantenregel = Familie == TFamilie::Euler ? TKantenregel::Namen : TKantenregel::Matrix;
    // What it makes of a directed graph.
    TPfeile Pfeile = TPfeile::AlsUngerichtet;
};

// One row per line of Befehle.def, in its order.
inline constexpr TBefehlsart Befehle[] = {
    {.Befehl = TBefehl::ExistenzEulerkreis, .Familie = TFamilie::Euler,
     .Name = "Prüfe Existenz", .Aktion = "MI_ExistenzEulerkreis", .Taste = "F2",
     .Ausfuehren = ErgebnisExistenz, .Fakten = FaktenExistenz, .Ergebnisname = "Ergebnis",
     .Spiele = SpieleExistenz, .Pseudocode = ExistenzCode, .Arbeitsstand = ArbeitsstandExistenz,
     .Knotenwert = TKnotenwert::Grad, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::FindeEulerkreis, .Familie = TFamilie::Euler,
     .Name = "Finde Eulerkreis", .Aktion = "MI_FindeEulerkreis", .Taste = "F3",
     .Ausfuehren = ErgebnisEulerkreis, .Fakten = FaktenEulerkreis, .Ergebnisname = "Eulerkreis",
     .Spiele = SpieleEulerkreis, .Pseudocode = EulerkreisCode, .Arbeitsstand = ArbeitsstandEuler,
     .Startring = TStartring::Wegbeginn, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::FindeEulerweg, .Familie = TFamilie::Euler,
     .Name = "Finde Eulerweg", .Aktion = "MI_FindeEulerweg",
     .Ausfuehren = ErgebnisEulerweg, .Fakten = FaktenEulerweg, .Ergebnisname = "Eulerweg",
     .Spiele = SpieleEulerweg, .Pseudocode = EulerwegCode, .Arbeitsstand = ArbeitsstandEuler,
     .Startring = TStartring::Wegbeginn, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Adjazenzliste, .Familie = TFamilie::Darstellung,
     .Name = "Adjazenzliste", .Aktion = "MI_Adjanzenzliste", .Taste = "F5",
     .Ausfuehren = ErgebnisAdjazenzliste,
     .Kantenregel = TKantenregel::Liste, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Tiefensuche, .Familie = TFamilie::Traversierung,
     .Name = "Tiefensuche", .Aktion = "MI_Tiefensuche", .Taste = "F6",
     .Ausfuehren = ErgebnisTiefensuche, .Fakten = FaktenTraversierung, .Ergebnisname = "Tiefensuche",
     .Spiele = SpieleTiefensuche, .Pseudocode = TiefensucheCode, .Arbeitsstand = ArbeitsstandTiefensuche,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .AufrufeWarten = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::TiefensucheMitStack, .Familie = TFamilie::Traversierung,
     .Name = "Tiefensuche mit Stack", .Aktion = "MI_Tiefensuche_mit_Stack",
     .Ausfuehren = ErgebnisTiefensucheMitStack, .Fakten = FaktenTraversierung, .Ergebnisname = "Tiefensuche mit Stack",
     .Spiele = SpieleTiefensucheMitStack, .Pseudocode = StackCode, .Arbeitsstand = ArbeitsstandStack,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::BreitensucheMitQueue, .Familie = TFamilie::Traversierung,
     .Name = "Breitensuche mit Queue", .Aktion = "MI_Breitensuche_mit_Queue", .Taste = "F7",
     .Ausfuehren = ErgebnisBreitensucheMitQueue, .Fakten = FaktenTraversierung,
     .Ergebnisname = "Breitensuche mit Queue",
     .Spiele = SpieleBreitensucheMitQueue, .Pseudocode = QueueCode, .Arbeitsstand = ArbeitsstandQueue,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Hamilton, .Familie = TFamilie::Rundreise,
     .Name = "Hamilton", .Aktion = "MI_Hamilton", .Taste = "F8",
     .Ausfuehren = ErgebnisHamilton, .Fakten = FaktenHamilton, .Ergebnisname = "Hamiltonkreis",
     .Spiele = SpieleHamilton, .Pseudocode = HamiltonCode, .Arbeitsstand = ArbeitsstandHamilton,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Sprungziele = TSprungziele::Kreise,
     .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::TSP, .Familie = TFamilie::Rundreise,
     .Name = "TSP", .Aktion = "MI_TSP",
     .Ausfuehren = ErgebnisTSP, .Fakten = FaktenTSP, .Ergebnisname = "Kürzeste Rundreise",
     .Spiele = SpieleTSP, .Pseudocode = TspCode, .Arbeitsstand = ArbeitsstandTSP,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Sprungziele = TSprungziele::KreiseUndVerbesserungen,
     .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Dijkstra, .Familie = TFamilie::KuerzesteWege,
     .Name = "Dijkstra", .Aktion = "MI_Dijkstra", .Taste = "F9", .MitStart = true,
     .Ausfuehren = ErgebnisDijkstra, .Fakten = FaktenDijkstra, .Ergebnisname = "Kürzeste Wege",
     .Spiele = SpieleDijkstra, .Pseudocode = DijkstraCode, .Arbeitsstand = ArbeitsstandDijkstra,
     .Startring = TStartring::Start, .Knotenwert = TKnotenwert::Entfernung,
     .Kantenregel = TKantenregel::Dijkstra, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Kruskal, .Familie = TFamilie::Spannbaum,
     .Name = "Kruskal", .Aktion = "MI_Kruskal",
     .Ausfuehren = ErgebnisKruskal, .Fakten = FaktenSpannbaum, .Ergebnisname = "Minimaler Spannbaum nach Kruskal",
     .Spiele = SpieleKruskal, .Pseudocode = KruskalCode, .Arbeitsstand = ArbeitsstandKruskal,
     .Nummeriert = true, .Pfeile = TPfeile::NurUngerichtet},
    {.Befehl = TBefehl::Prim, .Familie = TFamilie::Spannbaum,
     .Name = "Prim", .Aktion = "MI_Prim",
     .Ausfuehren = ErgebnisPrim, .Fakten = FaktenSpannbaum, .Ergebnisname = "Minimaler Spannbaum nach Prim",
     .Spiele = SpielePrim, .Pseudocode = PrimCode, .Arbeitsstand = ArbeitsstandPrim,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Pfeile = TPfeile::NurUngerichtet},
    {.Befehl = TBefehl::Bipartit, .Familie = TFamilie::Struktur,
     .Name = "Bipartit?", .Aktion = "MI_Bipartit",
     .Ausfuehren = ErgebnisBipartit, .Fakten = FaktenBipartit, .Ergebnisname = "Bipartit-Test",
     .Spiele = SpieleBipartit, .Pseudocode = BipartitCode, .Arbeitsstand = ArbeitsstandBipartit,
     .Startring = TStartring::Knoten1, .Knotenwert = TKnotenwert::Seite, .Nummeriert = true},
    {.Befehl = TBefehl::Zusammenhangskomponenten, .Familie = TFamilie::Struktur,
     .Name = "Zusammenhangskomponenten", .Aktion = "MI_Zusammenhangskomponenten",
     .Ausfuehren = ErgebnisKomponenten, .Fakten = FaktenKomponenten, .Ergebnisname = "Zusammenhangskomponenten",
     .Spiele = SpieleKomponenten, .Pseudocode = KomponentenCode, .Arbeitsstand = ArbeitsstandKomponenten,
     .Startring = TStartring::Knoten1, .Knotenwert = TKnotenwert::Teil, .Nummeriert = true},
    {.Befehl = TBefehl::FaerbenGreedy, .Familie = TFamilie::Faerbung,
     .Name = "Färben (Greedy)", .Aktion = "MI_FaerbenGreedy",
     .Ausfuehren = ErgebnisGreedy, .Fakten = FaktenFaerbung, .Ergebnisname = "Färbung (Greedy)",
     .Spiele = SpieleGreedy, .Pseudocode = GreedyCode, .Arbeitsstand = ArbeitsstandFaerbung,
     .Knotenwert = TKnotenwert::Farbe},
    {.Befehl = TBefehl::FaerbenWelshPowell, .Familie = TFamilie::Faerbung,
     .Name = "Färben (Welsh-Powell)", .Aktion = "MI_FaerbenWelshPowell",
     .Ausfuehren = ErgebnisWelshPowell, .Fakten = FaktenFaerbung, .Ergebnisname = "Färbung (Welsh-Powell)",
     .Spiele = SpieleWelshPowell, .Pseudocode = WelshPowellCode, .Arbeitsstand = ArbeitsstandFaerbung,
     .Knotenwert = TKnotenwert::Farbe},
    {.Befehl = TBefehl::ChromatischeZahl, .Familie = TFamilie::Faerbung,
     .Name = "Chromatische Zahl", .Aktion = "MI_ChromatischeZahl",
     .Ausfuehren = ErgebnisChromatisch, .Fakten = FaktenChromatisch, .Ergebnisname = "Färbung mit den wenigsten Farben",
     .Spiele = SpieleChromatisch, .Pseudocode = ChromatischCode, .Arbeitsstand = ArbeitsstandFaerbung,
     .Knotenwert = TKnotenwert::Farbe},
    {.Befehl = TBefehl::TopologischeSortierung, .Familie = TFamilie::Ordnung,
     .Name = "Topologische Sortierung", .Aktion = "MI_TopologischeSortierung",
     .Ausfuehren = ErgebnisTopologisch, .Fakten = FaktenTopologisch, .Ergebnisname = "Topologische Sortierung",
     .Spiele = SpieleTopologisch, .Pseudocode = TopologischCode, .Arbeitsstand = ArbeitsstandTopologisch,
     .Knotenwert = TKnotenwert::Platz, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::StarkeZusammenhangskomponenten, .Familie = TFamilie::Ordnung,
     .Name = "Starke Zusammenhangskomponenten", .Aktion = "MI_StarkeZusammenhangskomponenten",
     .Ausfuehren = ErgebnisStark, .Fakten = FaktenStark, .Ergebnisname = "Starke Zusammenhangskomponenten",
     .Spiele = SpieleStark, .Pseudocode = StarkCode, .Arbeitsstand = ArbeitsstandStark,
     .Startring = TStartring::Knoten1, .Knotenwert = TKnotenwert::Teil, .AufrufeWarten = true,
     .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Floyd, .Familie = TFamilie::KuerzesteWege,
     .Name = "Floyd", .Aktion = "MI_Floyd",
     .Ausfuehren = ErgebnisFloyd, .Fakten = FaktenFloyd,
     .Spiele = SpieleFloyd, .Pseudocode = FloydCode, .Arbeitsstand = ArbeitsstandFloyd,
     .Kantenregel = TKantenregel::Dijkstra, .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Warshall, .Familie = TFamilie::Darstellung,
     .Name = "Warshall", .Aktion = "MI_Warshall",
     .Ausfuehren = ErgebnisWarshall, .Fakten = FaktenWarshall,
     .Spiele = SpieleWarshall, .Pseudocode = WarshallCode, .Arbeitsstand = ArbeitsstandWarshall,
     .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::NaechsterNachbar, .Familie = TFamilie::Heuristik,
     .Name = "Nächster Nachbar", .Aktion = "MI_NaechsterNachbar",
     .Ausfuehren = ErgebnisNaechsterNachbar, .Fakten = FaktenNaechsterNachbar,
     .Ergebnisname = "Rundreise (nächster Nachbar)",
     .Spiele = SpieleNaechsterNachbar, .Pseudocode = NaechsterNachbarCode,
     .Arbeitsstand = ArbeitsstandNaechsterNachbar, .Startring = TStartring::Knoten1, .Nummeriert = true,
     .Pfeile = TPfeile::Folgt},
    {.Befehl = TBefehl::Brieftraeger, .Familie = TFamilie::Euler,
     .Name = "Briefträger", .Aktion = "MI_Brieftraeger",
     .Ausfuehren = ErgebnisBrieftraeger, .Fakten = FaktenBrieftraeger, .Ergebnisname = "Rundgang des Briefträgers",
     .Spiele = SpieleBrieftraeger, .Pseudocode = BrieftraegerCode, .Arbeitsstand = ArbeitsstandBrieftraeger,
     .Startring = TStartring::Wegbeginn, .Nummeriert = true, .Pfeile = TPfeile::NurUngerichtet},
    {.Befehl = TBefehl::EinfuegenEntferntester, .Familie = TFamilie::Heuristik,
     .Name = "Einfügen (entferntester Knoten)", .Aktion = "MI_EinfuegenEntferntester",
     .Ausfuehren = ErgebnisEinfuegen, .Fakten = FaktenEinfuegen, .Ergebnisname = "Rundreise (Einfügen)",
     .Spiele = SpieleEinfuegen, .Pseudocode = EinfuegenCode, .Arbeitsstand = ArbeitsstandEinfuegen,
     .Startring = TStartring::Knoten1, .Nummeriert = true, .Pfeile = TPfeile::Folgt},
};

// One row per line of Befehle.def, in its order, so a command finds its row
// by its value. The rooms' tables hold only the commands with a step run and
// check themselves with InAblaufordnung.
inline constexpr bool InBefehlsordnung = [] {
    if (std::size(Befehle) != BefehlAnzahl)
        return false;
    for (std::size_t i = 0; i < std::size(Befehle); ++i)
        if (static_cast<std::size_t>(Befehle[i].Befehl) != i)
            return false;
    return true;
}();
static_assert(InBefehlsordnung, "Jede Zeile von Befehle.def hat ihre Zeile in Befehle, in derselben Reihenfolge.");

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

// The place of a command with a step run among SchrittweiseBefehle; their
// number for any other.
constexpr std::size_t Ablaufnummer(TBefehl befehl)
{
    for (std::size_t i = 0; i < SchrittweiseBefehle.size(); ++i)
        if (SchrittweiseBefehle[i] == befehl)
            return i;
    return SchrittweiseBefehle.size();
}

// A room's table of what each command with a step run needs there (its
// questions, its tasks) holds one row for each, in the order of
// SchrittweiseBefehle, and says so to the compiler; a row is found by
// Ablaufnummer.
template <typename Zeile, std::size_t N>
constexpr bool InAblaufordnung(const Zeile (&zeilen)[N])
{
    if (N != SchrittweiseBefehle.size())
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (zeilen[i].Befehl != SchrittweiseBefehle[i])
            return false;
    return true;
}

// The algorithm's pseudocode; each step names one of its lines. Empty for a
// command without a step run.
constexpr std::span<const TPseudozeile> Pseudocode(TBefehl befehl)
{
    return Befehlsart(befehl).Pseudocode;
}

// Runs the command on G. A command that asks for a start starts at Start,
// which must lie within 1 to KnotenAnzahl (PruefeStartknoten); the others
// start at node 1. On a directed graph the facts end with what the command
// made of the arcs and with the facts of the arcs themselves.
TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start = 1);

// The graph as the command reads it (WieGelesen by its row).
TGraph WieGelesen(TBefehl befehl, const TGraph& G);

// The working state of step S as the panel shows it.
TArbeitsstand Arbeitsstand(const TGraph& G, const TSchritt& S);
