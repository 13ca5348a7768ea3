#pragma once

#include "graph/aufgaben/Aufgabenwahl.h"
#include "graph/bild/Zeichnung.h"
#include "graph/konstruktion/Bedingungen.h"
#include "graph/modell/Listenbearbeitung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A construction task: "Zeichne einen Graphen, der …", its conditions, and
// the ready ones a worksheet or the dialog can name.

struct TKonstruktionsaufgabe {
    // For the command line: "bau-eulerweg".
    std::string Kurzname;
    // For the dialog's list, UTF-8.
    std::string Titel;
    std::vector<TBedingung> Bedingungen;
};

// In the order of the dialog's list.
const std::vector<TKonstruktionsaufgabe>& FertigeKonstruktionen();
const TKonstruktionsaufgabe* FertigeKonstruktion(std::string_view kurzname);
// "bau-eulerweg, bau-eulerkreis, …".
std::string Konstruktionsnamen();

// UTF-8: "Zeichne einen Graphen, der genau 5 Knoten hat und einen Eulerweg,
// aber keinen Eulerkreis hat."
std::string Aufgabentext(const std::vector<TBedingung>& bedingungen);

// Each condition's check, in order.
std::vector<TBedingungspruefung> PruefeAlle(const std::vector<TBedingung>& bedingungen, const TGraph& G);
bool AlleErfuelltVon(const std::vector<TBedingung>& bedingungen, const TGraph& G);

// One solution found among random graphs (Zufallsgraph) whose settings are
// drawn from the seed: the same seed, the same solution. The search stops
// after Versuche graphs; nothing when none of them meets every condition.
struct TLoesung {
    TListen Listen;
    // The graphs tried, this one included.
    std::int32_t Versuche = 0;
};
inline constexpr std::int32_t Suchgrenze = 20000;
std::optional<TLoesung> SucheLoesung(const std::vector<TBedingung>& bedingungen, std::uint32_t startwert = 1,
                                     std::int32_t versuche = Suchgrenze);

// The key's sentence below the solution's picture.
extern const char* const AndereLoesungen;

// The dialog's words and rows.
inline constexpr const char* Konstruktionsbefehl = "&Konstruktionsaufgabe...";
inline constexpr const char* Konstruktionstitel = "Konstruktionsaufgabe";
inline constexpr const char* Konstruktionsfertige = "&Fertige Aufgabe:";
inline constexpr const char* Konstruktionseigene = "(eigene Bedingungen)";
inline constexpr const char* Konstruktionsbedingungen = "Bedingungen";
inline constexpr const char* Konstruktionskeine = "Keine Bedingung gewählt.";
inline constexpr const char* Konstruktionsliste = "Bedingungen der Konstruktionsaufgabe";
inline constexpr const char* Konstruktionsende = "Aufgabe &beenden";

enum class TBedingungsparameter { Keiner, Zahl, Folge, Entfernungen };

struct TBedingungszeile {
    TBedingungsart Art;
    // The traversal of an order; otherwise the kind's Pruefbefehl.
    TBefehl Befehl;
    // UTF-8: "Anzahl der Knoten", "Reihenfolge bei „Tiefensuche“".
    std::string Name;
    TBedingungsparameter Parameter;
};

// The Grundbedingungen, then each command's kinds in the command table's
// order, an order's row for each traversal.
std::vector<TBedingungszeile> Bedingungszeilen();

// "B 2, C 3": a node's name and its distance, pairs apart by commas or
// semicolons; "B: 2" and "B=2" read too.
struct TEntfernungslesung {
    std::vector<std::pair<char, std::int64_t>> Entfernungen;
    // UTF-8: why the text is none; empty when it reads.
    std::string Fehler;
};
TEntfernungslesung LiesEntfernungen(std::string_view text);
std::string Entfernungstext(const std::vector<std::pair<char, std::int64_t>>& entfernungen);

// A sheet of construction tasks: a page for each with its question and room
// to draw, then the key: the graph the search found, with its lists.
struct TKonstruktionsblatt {
    std::string Titel = "Arbeitsblatt Graphentheorie: Konstruktionsaufgaben";
    std::vector<TKonstruktionsaufgabe> Aufgaben;
    // Task i's search starts at Startwert + i.
    std::uint32_t Startwert = 1;
    std::vector<std::optional<TLoesung>> Loesungen;
};

// The ready tasks by name, each solved by the search.
TKonstruktionsblatt Konstruktionsblatt(const std::vector<std::string>& kurznamen, std::uint32_t startwert);
// Any tasks, the dialog's own conditions too; a search that finds nothing
// says so in the key.
TKonstruktionsblatt KonstruktionsblattAus(std::vector<TKonstruktionsaufgabe> aufgaben, std::uint32_t startwert);
// The dialog's own conditions as a task of the sheet.
TKonstruktionsaufgabe EigeneKonstruktion(std::vector<TBedingung> bedingungen);
inline constexpr const char* Konstruktionsblattbefehl = "Als A&rbeitsblatt...";
// The found graph's picture, its nodes where the program's layout puts them.
TZeichnung Konstruktionsbild(const TLoesung& loesung);
// UTF-8, below the key's picture: its lists, that other graphs are as right,
// or that the search found none.
std::string Loesungssatz(const TKonstruktionsblatt& blatt, std::size_t i);
// "Konstruktionsaufgaben: bau-eulerweg, bau-dreifarbig · Startwert 5".
std::string Konstruktionsfusszeile(const TKonstruktionsblatt& blatt);

// "bau-eulerweg,bau-dreifarbig" as the command line names them.
bool IstKonstruktionsname(std::string_view name);
TWert<std::vector<std::string>> LiesKonstruktionen(std::string_view text);
