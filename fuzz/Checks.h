#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzz targets' checks: each takes any bytes, runs them through one part
// of the core and stops the process with a report (Require) when a property
// fails. The libFuzzer entry and the corpus replay both call them.

// Bytes read as a graph file; a graph that reads is saved and read again and
// must come back the same, in the same bytes.
void CheckGraphdatei(const std::uint8_t* data, std::size_t size);

// Bytes as the two edit lists; a graph that they give runs through every
// algorithm, each held to its properties.
void CheckZeilenlisten(const std::uint8_t* data, std::size_t size);

// Bytes as a text to convert, against a model of the conversion's rules.
void CheckStrToInt(const std::uint8_t* data, std::size_t size);

// Bytes as the fields of a graph, counts out of range included, through
// every algorithm and a save that must either refuse or read back.
void CheckTGraph(const std::uint8_t* data, std::size_t size);

// Bytes as the two lists, an edit of the picture and what was typed for it:
// an edit is refused whole or changes only the lines it names, writes lines
// that read, keeps to the limits, and one undo gives back the state before.
void CheckListenbearbeitung(const std::uint8_t* data, std::size_t size);

// Bytes as the settings of a random graph, any values: the graph keeps to
// them as held to their ranges, the same each time.
void CheckZufallsgraph(const std::uint8_t* data, std::size_t size);
// Bytes read as DOT, or as GraphML, into the lists; a graph that reads is
// written in both formats and reads back as the same lists and places.
void CheckDot(const std::uint8_t* data, std::size_t size);
void CheckGraphml(const std::uint8_t* data, std::size_t size);

// Bytes as the command line's arguments, one a line: a refusal says why
// with its exit code, an exercise asked for is complete, within its ranges,
// and reads back the same when written out again.
void CheckBefehlszeile(const std::uint8_t* data, std::size_t size);
// Bytes as a picture: the labels' size, what it shows (a command's result
// or a step of its run), places of dragged nodes, the lists. Every label,
// numbered circle and loop lies inside the square, and the picture's DOT and
// GraphML read back as the same lists with the same names.
void CheckZeichnung(const std::uint8_t* data, std::size_t size);
// Bytes as the lists, a command with a step run and the answers of a pupil,
// clicked or typed: each answer moves the practice as it says, the count
// stays true, and the right answer is always taken.
void CheckUeben(const std::uint8_t* data, std::size_t size);

// Bytes as a file, or as the page's two text boxes and a start, through the
// page's bridge: every answer is JSON, and a file that opens saves and
// opens again as the same lists.
void CheckBruecke(const std::uint8_t* data, std::size_t size);

// Bytes as a condition of a construction task, its parameters typed, and the
// lists: a condition is met or says why not, the same each time, and typed
// distances read whole or not at all.
void CheckKonstruktion(const std::uint8_t* data, std::size_t size);

using Check = void (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    const char* name; // also the folder of its seeds and of its corpus
    Check check;
};

inline constexpr FuzzTarget FuzzTargets[] = {
    {"graphdatei", CheckGraphdatei},
    {"zeilenlisten", CheckZeilenlisten},
    {"strtoint", CheckStrToInt},
    {"tgraph", CheckTGraph},
    {"listenbearbeitung", CheckListenbearbeitung},
    {"zufallsgraph", CheckZufallsgraph},
    {"dot", CheckDot},
    {"graphml", CheckGraphml},
    {"befehlszeile", CheckBefehlszeile},
    {"zeichnung", CheckZeichnung},
    {"ueben", CheckUeben},
    {"bruecke", CheckBruecke},
    {"konstruktion", CheckKonstruktion},
};

// The check of that name, or null.
inline Check CheckNamed(std::string_view name)
{
    for (const FuzzTarget& target : FuzzTargets)
        if (name == target.name)
            return target.check;
    return nullptr;
}
