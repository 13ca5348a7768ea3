#pragma once

#include "graph/aufgaben/Aufgabenwahl.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the command line "graphen [DATEI]" asks of the program. It is read
// before any window exists, so that --help and --version need no display,
// and a worksheet, a task's file or a question pool is made without one.
struct StartRequest {
    // Set when the program ends at once with this code, after printing out
    // to standard output and err to standard error.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
    // The file to open in the window; empty for none.
    std::string fileName;
    // A worksheet, a task's graph file or a question pool to write instead of
    // opening the window.
    std::optional<TAufgabenauftrag> uebung;
};

// args are the arguments after the program's name.
StartRequest ReadCommandLine(const std::vector<std::string_view>& args, std::string_view version);

// The program speaks German; the English texts beside the German ones are
// for the English manual page.
enum class Language { German, English };

struct Wording {
    std::string_view german;
    std::string_view english;

    std::string_view In(Language language) const { return language == Language::German ? german : english; }
};

// What an argument does when the command line names it.
enum class Action {
    File,
    Help,
    Version,
    OptionsEnd,
    // The exercises' options, each with a value.
    Worksheet,
    Task,
    Moodle,
    Level,
    Seed,
    Count,
    Versions,
    Output,
    // The exercises' option without a value: directed graphs.
    Directed,
    // Not an option: the values an option's argument may take.
    Values,
};

// One row of the command line: an operand such as the file, an option, or
// "--". --help, the reader of the command line and both manual pages are made
// from these rows, so a new row is new in all of them.
struct CommandLineRow {
    Action action;
    // "-h" or empty.
    std::string_view shortName;
    // "--help"; empty for an operand, and "--" for the end of the options.
    std::string_view longName;
    // The operand's name, or the name of the option's argument; empty for none.
    Wording argument;
    Wording text;
};

std::span<const CommandLineRow> CommandLineRows();

// "graphen [DATEI]": how the program is called, without the word "Aufruf".
std::string_view Synopsis(Language language);
// What the program does, in the sentences --help shows below the call.
std::string_view Summary(Language language);
// The calls that make exercises without a window, which --help shows below
// the summary and the manual page below the synopsis.
std::vector<std::string_view> ExerciseSynopses(Language language);
// What a row is called in --help's left column: "-h, --help", "DATEI".
std::string RowLabel(const CommandLineRow& row, Language language);
// What --help prints, in German; in English for the manual page's test.
std::string HelpText(Language language);
