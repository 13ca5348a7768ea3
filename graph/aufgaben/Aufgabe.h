#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/modell/Befehl.h"
#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/U_Graph.h"
#include "graph/aufgaben/Aufgabengraph.h"

#include <cstdint>
#include <filesystem>
#include <string>

// A task: a command, a graph whose answer is one answer (Eindeutigkeit.h),
// the start where the command asks for one, and the question in German.
// The same command, level, seed and start give the same task on every
// machine.

enum class TStufe { Leicht, Mittel, Schwer };
inline constexpr TStufe Stufen[] = {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer};

// "leicht", "mittel", "schwer".
const char* Stufenname(TStufe stufe);

// Every command with a step run has tasks: its run is the answer.
bool HatAufgaben(TBefehl befehl);

// What a level means for a command's graph: nodes, edges, weights at
// leicht; mittel; schwer (no weights: all 1). Each command's own row says
// what its tasks have, each end of a range occurring.
//   Prüfe Existenz       7, 7–10;  8, 10–13;  9, 12–16
//   Eulerkreis           7, 8–10;  8, 10–13;  9, 12–16
//   Eulerweg             6, 6–8;  7, 9–12;  9, 12–16
//   the traversals       6, 6–7;  8, 9–11;  10, 12–15
//   Hamilton             6, 7–8;  7, 10–11;  9, 13–15
//   TSP                  5, 8, 1–9;  6, 9–10, 1–15;  7, 11–13, 1–20
//   Dijkstra             5, 6–7, 1–9;  7, 9–11, 1–15;  10, 14–17, 1–20
//   Kruskal, Prim        5, 7, 1–12;  7, 10–11, 1–20;  9, 14–15, 1–30
//   Bipartit?            6, 6–7;  8, 9–11;  10, 12–15
//   Komponenten          6, 3–4;  8, 5–6;  10, 7–8
//   the colourings       6, 7–8;  7, 9–11;  9, 12–15
//   Floyd                4, 5, 1–9;  5, 6–7, 1–12;  6, 8–9, 1–15
//   Warshall             4, 5;  5, 6–7;  6, 8–9
//   Nächster Nachbar     5, 8, 1–9;  6, 9–10, 1–15;  7, 11–13, 1–20
//   Einfügen             5, 8, 1–25;  6, 10–11, 1–35;  7, 12–14, 1–45
//   Briefträger          5, 6–7, 1–9;  6, 8–10, 1–12;  8, 11–13, 1–15
TGroesse Groesse(TBefehl befehl, TStufe stufe);

// Whether the weights belong to the question, and so to its picture.
bool ZaehltGewichte(TBefehl befehl);

// The traversals, Dijkstra, Floyd, Warshall and the round trips have tasks on
// directed graphs too; the other commands are asked about edges.
bool HatGerichteteAufgaben(TBefehl befehl);
// Why a command has no directed tasks (UTF-8): „Kruskal“ and the commands
// that have them.
std::string OhneGerichteteAufgaben(TBefehl befehl);

inline constexpr std::int64_t GroessterStartwert = 2147483647;

// What is chosen for a task: in the dialog, on a sheet, on the command line.
struct TAufgabenwahl {
    TBefehl Befehl = TBefehl::Dijkstra;
    TStufe Stufe = TStufe::Mittel;
    std::uint32_t Startwert = 1;
    // By node number; only Dijkstra asks for it, the others start at A.
    std::int32_t Start = 1;
    // The graph of the lists instead of one made from the seed.
    bool Eigener = false;
    // A directed graph, for the commands with directed tasks.
    bool Gerichtet = false;

    friend bool operator==(const TAufgabenwahl&, const TAufgabenwahl&) = default;
};

struct TAufgabe {
    TAufgabenwahl Wahl;
    // UTF-8.
    std::string Frage;
    TListen Listen;
    TGraph Graph;
    TAnordnung Orte;
    // The user's own graph: why its answer may not be one answer; empty
    // when it is, and always for a graph made from a seed.
    std::string Einwand;
};

// The task made from the seed; refuses, with a message, a command without
// tasks, a start beyond the level's nodes and a directed task of a command
// without them. A directed task draws its arcs' directions from the same
// seed after the edges: each edge one way or the other, or both ways with a
// weight of its own.
TAufgabe Aufgabe(const TAufgabenwahl& wahl);
// The same with a size of one's own, as a benchmark wants it.
TAufgabe Aufgabe(TBefehl befehl, const TGroesse& groesse, std::uint32_t startwert, std::int32_t start = 1);
// The lists as the window holds them (UTF-8) as the task, with their places.
TAufgabe EigeneAufgabe(TBefehl befehl, const TListen& listen, const TAnordnung& orte, std::int32_t start);

// The question of befehl on G from start; on a directed graph it says so
// first.
std::string Frage(TBefehl befehl, const TGraph& G, std::int32_t start);

// What makes the task again: "Dijkstra, mittel, Startwert 5", with ", Start C"
// where the start is not A and ", gerichtet" for a directed task; "Dijkstra,
// eigener Graph" for the user's own.
std::string Aufgabenkennung(const TAufgabenwahl& wahl);
// For the drawing's status line while the task is in the lists; it names
// the start of a command that has one.
std::string Aufgabenmeldung(const TAufgabe& aufgabe);

// The task's graph as a graph file, its places in the block after it.
void SpeichereAufgabe(const TAufgabe& aufgabe, const std::filesystem::path& datei);
