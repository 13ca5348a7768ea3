#pragma once

#include "graph/bild/Zeichnung.h"
#include "graph/aufgaben/Aufgabe.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Question pools for Moodle: tasks as questions of Moodle's XML format, the
// one its question bank imports. Each question is a task from its own seed
// with its picture, answers Moodle grades by itself and the whole key as
// the feedback. What a command's question asks of the key is a row of a
// table keyed by command (Moodle.cpp), so a new command brings its own.

inline constexpr std::size_t MaxMoodlefragen = 50;

// A blank Moodle grades: a whole number, or the spellings it takes as
// right, the key's own first.
struct TLuecke {
    bool Zahl = false;
    std::vector<std::string> Antworten;

    friend bool operator==(const TLuecke&, const TLuecke&) = default;
};

// A piece of the question below its text: HTML, or a blank.
struct TMoodleteil {
    std::string Html;
    std::optional<TLuecke> Luecke;
};

struct TMoodlefrage {
    TAufgabenwahl Wahl;
    std::string Name;
    // HTML: the task's question; what Moodle asks of it, where less, is the
    // first of the pieces.
    std::string Frage;
    std::vector<TMoodleteil> Teile;
    // HTML: the key, the seed and the program's version.
    std::string Rueckmeldung;
};

// The question of the task, its answers taken from the task's key
// (Formular.h); version is the program's.
TMoodlefrage Moodlefrage(const TAufgabe& aufgabe, std::string_view version);

// "$course$/Graphen/Dijkstra/mittel".
std::string Moodlekategorie(TBefehl befehl, TStufe stufe);

// The picture of a task as PNG bytes; the window's side paints it.
using TPngMaler = std::function<std::string(const TZeichnung& bild)>;

// The questions of the tasks in their order, a category before each run of
// one command and level.
std::string MoodleXml(const std::vector<TAufgabe>& aufgaben, std::string_view version, const TPngMaler& png);

// anzahl tasks (at most MaxMoodlefragen) per command, each with the seeds
// startwert, startwert + 1, ...
std::vector<TAufgabe> Moodleaufgaben(const std::vector<TBefehl>& befehle, TStufe stufe, std::uint32_t startwert,
                                     std::size_t anzahl);

// What the window's dialog chooses: the commands, each with anzahl
// questions from the seeds Startwert on.
struct TMoodlewahl {
    std::vector<TBefehl> Befehle = {TBefehl::Dijkstra};
    TStufe Stufe = TStufe::Mittel;
    std::uint32_t Startwert = 1;
    std::size_t Anzahl = 10;

    friend bool operator==(const TMoodlewahl&, const TMoodlewahl&) = default;
};

// The words of the window's item and its dialog, UTF-8.
inline constexpr const char* Moodlebefehl = "Für &Moodle exportieren...";
inline constexpr const char* Moodledialogtitel = "Für Moodle exportieren";
inline constexpr const char* Moodlebefehlewort = "Befehle:";
inline constexpr const char* Fragenzahlwort = "&Fragen je Befehl:";
inline constexpr const char* Moodledatei = "fragen.xml";
inline constexpr const char* Moodlefilter = "Moodle-XML (*.xml)|*.xml";
inline constexpr const char* KeinMoodlebefehl = "Es ist kein Befehl gewählt.";
std::string MoodleGespeichert(std::size_t fragen, const std::string& datei);
