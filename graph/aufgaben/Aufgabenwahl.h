#pragma once

#include "graph/modell/Befehl.h"
#include "graph/aufgaben/Aufgabe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exercises as the command line names them. A command's name there is
// made from its menu item's words: lower case, umlauts and ß written out,
// the word "mit" left out, the other words joined by "-": "dijkstra",
// "tiefensuche-stack", "pruefe-existenz".

const std::string& Kurzname(TBefehl befehl);
// The commands with tasks by those names, in the table's order, with ", "
// between them.
std::string Kurznamen();
// "leicht, mittel, schwer".
std::string Stufennamen();

// What the command line asks for: a sheet, one task's graph file or a
// question pool for Moodle.
struct TAufgabenauftrag {
    bool Arbeitsblatt = true;
    std::vector<TBefehl> Befehle;
    TStufe Stufe = TStufe::Mittel;
    std::uint32_t Startwert = 0;
    // The sheet's tasks; one for a task's file; the questions per command
    // of a pool.
    std::size_t Anzahl = 1;
    std::string Ausgabe;
    // A pool for Moodle; Arbeitsblatt is then false.
    bool Moodle = false;
    // The sheet's versions A, B, ... (Fassung.h).
    std::size_t Fassungen = 1;
    // Directed graphs, for the commands with directed tasks.
    bool Gerichtet = false;
    // A sheet of construction tasks by their names ("bau-eulerweg"), in
    // place of the commands' tasks; Startwert seeds the first one's search.
    std::vector<std::string> Konstruktionen = {};

    friend bool operator==(const TAufgabenauftrag&, const TAufgabenauftrag&) = default;
};

// A value read, or why it is none: German words (UTF-8) that name the values
// allowed, in lower case after the program's name as the command line
// prints them.
template <class T>
struct TWert {
    std::optional<T> Wert;
    std::string Fehler;
};

// "dijkstra,prim": names separated by commas, in either case.
TWert<std::vector<TBefehl>> LiesBefehle(std::string_view text);
TWert<TStufe> LiesStufe(std::string_view text);
// The value of a text of decimal digits, at most twelve of them, if it lies
// within 0 to hoechstens.
std::optional<std::int64_t> Ziffern(std::string_view text, std::int64_t hoechstens);
// Decimal digits only, 0 to GroessterStartwert.
TWert<std::uint32_t> LiesStartwert(std::string_view text);
// Decimal digits only, 1 to MaxAufgaben.
TWert<std::size_t> LiesAnzahl(std::string_view text);
// Decimal digits only, 1 to hoechstens.
TWert<std::size_t> LiesAnzahl(std::string_view text, std::size_t hoechstens);
