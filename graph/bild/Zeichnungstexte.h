#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/modell/Zeilenlisten.h"

#include <cstddef>
#include <string>
#include <vector>

// The drawing's words, UTF-8.

// What the picture shows, for a screen reader: the graph, then the result
// or step on it.
std::string Bildbeschreibung(const TZeichnung& Z);

// A line of the status line under the picture.
struct TStatuszeile {
    std::string Text;
    bool Fehler = false;
};

// The findings of the lenient reading for the status line: the errors, then
// the hints, each in the lists' order. When there are more than hoechstens,
// the last line says how many are left out.
std::vector<TStatuszeile> Statuszeilen(const std::vector<TBefund>& befunde, std::size_t hoechstens);
// The line in place of n findings more: "und 2 weitere", and what follows it.
std::string UndWeitere(std::size_t n, const char* zusatz = "");
// The status line opened to every finding: its end, and where the rest is
// when not even half the window holds them.
inline constexpr const char* BefundeSchliessen = "weniger zeigen";
inline constexpr const char* WeitereImTooltip = ", zu lesen im Tooltip";

// The drawing window's title, menus and commands, UTF-8.
inline constexpr const char* Zeichnungsfenstertitel = "Zeichnung";
inline constexpr const char* Zeichnungsmenue = "&Zeichnung";
inline constexpr const char* Bearbeitenmenue = "&Bearbeiten";
inline constexpr const char* Ansichtmenue = "&Ansicht";
inline constexpr const char* Ablaufmenue = "Ab&lauf";
// The main window's commands, each with its key, as they run there.
inline constexpr const char* Befehlsmenue = "Be&fehle";
inline constexpr const char* Schliessbefehl = "Schließen";
inline constexpr const char* Kreisanordnungsbefehl = "Kreisanordnung";
inline constexpr const char* Anordnungsbefehl = "Anordnen";
inline constexpr const char* Exportbefehl = "Exportieren...";
inline constexpr const char* Druckbefehl = "Drucken...";
inline constexpr const char* Kopierbefehl = "Kopieren";
inline constexpr const char* TikzKopierbefehl = "Kopieren als TikZ";
inline constexpr const char* Vergroesserungsbefehl = "Vergrößern";
inline constexpr const char* Verkleinerungsbefehl = "Verkleinern";
inline constexpr const char* Originalgroessenbefehl = "Originalgröße";
inline constexpr const char* Legendenbefehl = "Legende";
inline constexpr const char* Ausblendebefehl = "Ergebnis ausblenden";
// The picture over the whole screen, for a projector; the step controls,
// the step's sentence and the working state beside it.
inline constexpr const char* Praesentationsbefehl = "Präsentation";
inline constexpr const char* Praesentationsende = "Präsentation beenden";
inline constexpr const char* Ausblendehilfe = "Den Graphen ohne Ergebnis zeigen; das nächste Ergebnis erscheint wieder";

// The window's title: "Zeichnung – haus.txt" for the graph file the main
// window last opened or saved (its path, UTF-8), "Zeichnung" alone for a
// graph in no file.
std::string Fenstertitel(const std::string& graphdatei);

// When the drawing could not follow the lists.
inline constexpr const char* ZeichnungOhneSpeicher = "Nicht genügend Arbeitsspeicher, die Zeichnung zeigt einen älteren Stand.";
