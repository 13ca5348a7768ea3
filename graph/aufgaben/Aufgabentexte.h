#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The words of the exercises in the drawing window, UTF-8.

inline constexpr const char* Uebungsmenue = "&Übungen";
inline constexpr const char* Aufgabenbefehl = "&Aufgabe...";
inline constexpr const char* Arbeitsblattbefehl = "A&rbeitsblatt...";

// Before the question of a task on a directed graph.
inline constexpr const char* GerichteteFrage =
    "Der Graph ist gerichtet: jede Kante ist ein Pfeil und gilt nur in seiner Richtung.";
// The check box of the task and sheet dialogs.
inline constexpr const char* Gerichtetwort = "&gerichtet";

// The question above the picture, for a screen reader.
inline constexpr const char* Fragename = "Frage der Aufgabe";

inline constexpr const char* Aufgabendialogtitel = "Aufgabe";
inline constexpr const char* Befehlswort = "&Befehl:";
inline constexpr const char* Stufenwort = "&Stufe:";
inline constexpr const char* Startwertwort = "Start&wert:";
inline constexpr const char* Wuerfelwort = "Neu w&ürfeln";
inline constexpr const char* Startknotenwort = "S&tart:";
inline constexpr const char* Fragewort = "Frage:";
inline constexpr const char* Aufgabenhilfe =
    "Derselbe Befehl mit derselben Stufe, demselben Startwert und Start ergibt auf jedem Rechner dieselbe Aufgabe.";

inline constexpr const char* Arbeitsblattdialogtitel = "Arbeitsblatt";
inline constexpr const char* Titelwort = "&Titel:";
inline constexpr const char* Klassenwort = "&Klasse:";
inline constexpr const char* Datumswort = "&Datum:";
inline constexpr const char* Anzahlwort = "&Anzahl der Aufgaben:";
inline constexpr const char* Fassungswort = "&Fassungen:";
inline constexpr const char* Fassungshilfe =
    "Fassungen A, B, …: dieselben Aufgaben mit umbenannten Knoten und gedrehtem Bild, jede mit ihren Lösungen.";
inline constexpr const char* Graphspalte = "Graph";
inline constexpr const char* Startwertspalte = "Startwert";
inline constexpr const char* Startspalte = "Start";
inline constexpr const char* AktuellerGraph = "aktueller Graph";
inline constexpr const char* PdfSpeichern = "Als &PDF speichern...";
inline constexpr const char* Blattdrucken = "&Drucken...";
inline constexpr const char* Blatthilfe =
    "Nach den Aufgaben folgen die Lösungen auf eigenen Seiten; die Fußzeile nennt, was jede Aufgabe wieder ergibt.";

inline constexpr const char* Blattdatei = "arbeitsblatt.pdf";
inline constexpr const char* Blattfilter = "PDF-Dokument (*.pdf)|*.pdf";

// Above a run, or the practice on it, whose start is not the task's; the
// nodes' names, UTF-8.
std::string Startabweichung(const std::string& lauf, const std::string& aufgabe);

// For the status line once the sheet is written or printed.
std::string BlattGespeichert(std::size_t aufgaben, const std::string& datei);
std::string BlattGedruckt(std::size_t aufgaben);

inline constexpr const char* BlattNichtGedruckt =
    "Das Arbeitsblatt konnte nicht gedruckt werden: der Drucker nimmt keinen Auftrag an.";

// What the dialog shows of the task it would make; a directed graph's lines
// are counted as arcs.
std::string Aufgabenvorschau(const std::string& frage, std::int32_t knoten, std::int32_t kanten, bool pfeile = false);
