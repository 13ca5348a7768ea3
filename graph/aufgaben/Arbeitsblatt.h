#pragma once

#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Formular.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A worksheet: pages with the tasks, each its question, its picture and its
// empty form, then the answer key on pages of its own, so that it can be
// kept back. The footer names what makes each task again.

inline constexpr std::size_t MaxAufgaben = 6;

struct TArbeitsblatt {
    std::string Titel;
    // Printed in their fields when given; empty fields are there to fill in.
    std::string Klasse;
    std::string Datum;
    std::vector<TAufgabe> Aufgaben;
    // The version's letter where a sheet has several (Fassung.h); empty else.
    std::string Fassung = {};
};

inline constexpr const char* Blatttitel = "Arbeitsblatt Graphentheorie";
inline constexpr const char* Namensfeld = "Name:";
inline constexpr const char* Klassenfeld = "Klasse:";
inline constexpr const char* Datumsfeld = "Datum:";

// "Aufgabe 2: Dijkstra".
std::string Aufgabentitel(std::size_t nummer, const TAufgabe& aufgabe);
// "Lösung zu Aufgabe 2: Dijkstra".
std::string Loesungstitel(std::size_t nummer, const TAufgabe& aufgabe);
// The title of the answer key's pages.
std::string Loesungsblatttitel(const TArbeitsblatt& blatt);
// "Aufgaben: 1 Dijkstra, mittel, Startwert 5 · 2 ..." and the program that made them.
std::string Fusszeile(const TArbeitsblatt& blatt);
// "Seite 2 von 6".
std::string Seitenangabe(std::int32_t seite, std::int32_t seiten);

// What the sheet's dialog shows and hands back.
struct TBlattwahl {
    std::string Titel = Blatttitel;
    std::string Klasse;
    std::string Datum;
    // The first Anzahl of the rows are the sheet's tasks; the others are
    // kept for the next time.
    std::size_t Anzahl = 1;
    std::vector<TAufgabenwahl> Aufgaben = std::vector<TAufgabenwahl>(MaxAufgaben);
    // Print instead of writing a PDF file.
    bool Drucken = false;
    // Versions A, B, ... of the sheet (Fassung.h), 1 to 4.
    std::size_t Fassungen = 1;
    // Given to the dialog: the names of the lists' nodes (UTF-8), the starts
    // a task of the current graph may take; empty when there is no graph.
    std::vector<std::string> Knotennamen;
};

// The sheet of the dialog's choice; a task of the current graph takes the
// lists (UTF-8) and places given.
TArbeitsblatt Arbeitsblatt(const TBlattwahl& wahl, const TListen& listen, const TAnordnung& orte);

// A sheet as the command line asks for it: anzahl tasks, the commands taken
// in turn, the first with the seed startwert, each next one with the seed
// after it; all of them directed where gerichtet.
TArbeitsblatt Arbeitsblatt(const std::vector<TBefehl>& befehle, TStufe stufe, std::uint32_t startwert,
                           std::size_t anzahl, bool gerichtet = false);
