#pragma once

#include "graph/ablauf/Ablauftexte.h"
#include "graph/modell/Befehl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The handbook's words, UTF-8, and the names of its pages. The pages are
// Markdown files of hilfe/, compiled into the program.

// The items that open it: in the main window's "Datei" (where the form has
// them with these words) and in the drawing window's own menu "Hilfe".
inline constexpr const char* Hilfemenue = "&Hilfe";
inline constexpr const char* Handbuchbefehl = "Handbuch";
inline constexpr const char* Ueberbefehl = "Über Graphen";

// The handbook's window.
inline constexpr const char* Handbuchtitel = "Handbuch – Graphen";
inline constexpr const char* Zurueckbefehl = "Zurück";
inline constexpr const char* Vorbefehl = "Vor";
inline constexpr const char* Inhaltsbefehl = "Inhalt";
inline constexpr const char* Groesserbefehl = "Größer";
inline constexpr const char* Kleinerbefehl = "Kleiner";
inline constexpr const char* Normalgroessebefehl = "Normale Größe";
inline constexpr const char* Suchbefehl = "Suchen";
inline constexpr const char* Weitersuchbefehl = "Nächster Treffer";
inline constexpr const char* Suchhinweis = "Im Handbuch suchen";
inline constexpr const char* Seitenlistentitel = "Seiten";

// The main window's keys that enlarge its content for a projector; they
// stand in no menu, so the list of keys names them with these words.
inline constexpr const char* Vergroessernbefehl = "Inhalt vergrößern";
inline constexpr const char* Verkleinernbefehl = "Inhalt verkleinern";
inline constexpr const char* Originalgroessebefehl = "Inhalt in normaler Größe";

// A page in the list while a search is on: "Dijkstra (3)".
std::string Seitentreffer(std::string_view titel, std::int64_t treffer);
// Below the list: "12 Treffer auf 3 Seiten", or that no page has the word.
std::string Suchergebnis(std::string_view gesucht, std::int64_t treffer, std::int64_t seiten);

// The list of keys: a heading for each window, the heads of its table, and
// how a command in a menu is named ("Datei › Öffnen...").
inline constexpr const char* Hauptfenstername = "Hauptfenster";
inline constexpr const char* Tastenspalte = "Taste";
inline constexpr const char* Befehlsspalte = "Befehl";
inline constexpr const char* Menuepfeil = " › ";
// The heads of the table of the command line's options.
inline constexpr const char* Angabespalte = "Angabe";
inline constexpr const char* Wirkungsspalte = "Wirkung";
// Between two keys of one command.
inline constexpr const char* Tastentrenner = " oder ";

// The keys of the step panel, which are no menu items: each does what a
// button of the panel does, and is named by that button's words.
struct TSchritttaste {
    // As a key sequence is written in portable text ("Left").
    const char* Taste;
    const TBedienwort* Knopf;
};
inline constexpr TSchritttaste Schritttasten[] = {
    {"Left", &Zurueckknopf}, {"Right", &Weiterknopf}, {"Home", &Anfangsknopf},
    {"End", &Endeknopf},     {"Space", &Abspielknopf},
};

// The pages the program opens by name, besides each command's own.
inline constexpr const char* Inhaltsseite = "index.md";
inline constexpr const char* Einstiegsseite = "einstieg.md";
inline constexpr const char* Zeichnungsseite = "zeichnung.md";
inline constexpr const char* Schrittseite = "schritte.md";
inline constexpr const char* Tastenseite = "tasten.md";
inline constexpr const char* Dateiseite = "dateiformat.md";
inline constexpr const char* Ueberseite = "ueber.md";

// The page of a command: its menu words in small letters, umlauts written
// out, blanks as "-": "pruefe-existenz.md".
std::string Seitenname(TBefehl befehl);
// The command whose page this is; none for the other pages.
std::optional<TBefehl> BefehlDerSeite(std::string_view seite);

// A command's page while its text is still to be written.
inline constexpr const char* Beispieltitel = "Das Beispiel";
inline constexpr const char* Seitefehlt = "Der Text zu diesem Befehl ist noch nicht geschrieben; Pseudocode und Beispiel "
                                          "stammen aus dem Programm.";
