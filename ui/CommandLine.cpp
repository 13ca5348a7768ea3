/*
 * Turns the program's arguments into a StartRequest and writes the help text, both from one table
 * of rows, so that what is accepted and what is described stay together. ReadCommandLine looks
 * options up in the table and returns either a file to open or an exit code with the text to
 * print; it prints nothing itself. For the help, each row passes through RowLabel and HelpLine
 * into HelpText.
 */
#include "ui/CommandLine.h"

#include <array>
#include <utility>

namespace {

// The order here is the order in the help text. The row for the file has no names, so Named passes
// over it, while "--" is found by its long name like an option.
constexpr std::array Rows{
    CommandLineRow{Action::File, "", "", {"DATEI", "FILE"},
                   {"öffnet diese Graphdatei beim Start wie „Öffnen...“",
                    "opens this graph file at start as the menu item “Öffnen...” does"}},
    CommandLineRow{Action::Help, "-h", "--help", {},
                   {"zeigt diesen Text und beendet das Programm", "shows this text and ends the program"}},
    CommandLineRow{Action::Version, "", "--version", {},
                   {"zeigt die Version und beendet das Programm", "shows the version and ends the program"}},
    CommandLineRow{Action::OptionsEnd, "", "--", {},
                   {"alles Folgende ist ein Dateiname, auch wenn es mit „-“ beginnt",
                    "everything after it is a file name, even one that begins with “-”"}},
};

constexpr Wording Call{"Aufruf: ", "Usage: "};
constexpr Wording SynopsisText{"graphen [DATEI]", "graphen [FILE]"};
constexpr Wording SummaryText{
    "Graphen wendet Algorithmen der Graphentheorie auf einen kleinen Graphen an,\n"
    "der als Liste der Knoten und Liste der Kanten eingegeben wird.\n",
    "Graphen applies the algorithms of graph theory to a small graph\n"
    "that is typed as a list of nodes and a list of edges.\n"};

// --help's texts start in one column; a longer label puts its text on the
// next line there.
constexpr std::size_t LabelWidth = 13;

// Counts code points, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): "ü" has
// two bytes and counts as one. Padding by bytes would shift the column after such a letter.
std::size_t Characters(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string HelpLine(const CommandLineRow& row, Language language)
{
    // Options without a short name line up their long names with the others'.
    const bool longOnly = row.shortName.empty() && row.action != Action::File && row.action != Action::OptionsEnd;
    // The four spaces are as wide as "-h, ", which puts "--version" right below "--help".
    const std::string label = (longOnly ? "    " : "") + RowLabel(row, language);
    const std::size_t width = Characters(label);
    // Both branches start the text after 17 characters. "-h, --help" has 10, so 2 + 10 + a gap of
    // 5; the indented "--version" has 13, so 2 + 13 + 2; a longer label gets a new line with 17
    // spaces. The comparison also keeps the unsigned subtraction from wrapping.
    const std::string gap = width <= LabelWidth ? std::string(LabelWidth - width + 2, ' ')
                                                : "\n" + std::string(LabelWidth + 4, ' ');
    return "  " + label + gap + std::string(row.text.In(language)) + "\n";
}

std::string Usage(Language language)
{
    return std::string(Call.In(language)) + std::string(Synopsis(language)) + "\n";
}

StartRequest Finished(std::string out)
{
    StartRequest request;
    request.exitCode = 0;
    request.out = std::move(out);
    return request;
}

// The reason goes to err with exit code 2, followed by the usage line, whereas Finished fills out
// and sets 0.
StartRequest Refused(const std::string& reason)
{
    StartRequest request;
    request.exitCode = 2;
    request.err = "graphen: " + reason + "\n" + Usage(Language::German) + "Mehr dazu mit „graphen --help“.\n";
    return request;
}

// The row an argument that begins with "-" names, if any.
const CommandLineRow* Named(std::string_view arg)
{
    // Only a whole name matches, so "--hel" and "--help=x" are both unknown.
    for (const CommandLineRow& row : Rows)
        if (!row.longName.empty() && (arg == row.longName || (!row.shortName.empty() && arg == row.shortName)))
            return &row;
    return nullptr;
}

} // namespace

std::span<const CommandLineRow> CommandLineRows()
{
    return Rows;
}

std::string_view Synopsis(Language language)
{
    return SynopsisText.In(language);
}

std::string_view Summary(Language language)
{
    return SummaryText.In(language);
}

// Joins whichever parts the row has and puts separators only between them: "-h, --help" for two
// names, plain "DATEI" for the file's row, without a leading space.
std::string RowLabel(const CommandLineRow& row, Language language)
{
    std::string label(row.shortName);
    if (!label.empty() && !row.longName.empty())
        label += ", ";
    label += row.longName;
    if (!label.empty() && !row.argument.In(language).empty())
        label += ' ';
    return label + std::string(row.argument.In(language));
}

std::string HelpText(Language language)
{
    std::string text = Usage(language) + "\n" + std::string(Summary(language)) + "\n";
    for (const CommandLineRow& row : Rows)
        text += HelpLine(row, language);
    return text;
}

// The program's own name must not be among args, since it would count as a file. Arguments are
// handled from left to right and the first help, version or unknown option decides: "--help --foo"
// shows the help, "--foo --help" is refused.
StartRequest ReadCommandLine(const std::vector<std::string_view>& args, std::string_view version)
{
    std::vector<std::string_view> files;
    bool optionsEnd = false;
    for (const std::string_view arg : args) {
        // A lone "-" is a name like any other.
        if (optionsEnd || arg.size() < 2 || arg.front() != '-') {
            files.push_back(arg);
            continue;
        }
        const CommandLineRow* row = Named(arg);
        if (!row)
            return Refused("unbekannte Option „" + std::string(arg) + "“");
        switch (row->action) {
        case Action::OptionsEnd:
            // From here on everything is a file name, even a second "--".
            optionsEnd = true;
            break;
        case Action::Help:
            return Finished(HelpText(Language::German));
        case Action::Version:
            return Finished("graphen " + std::string(version) + "\n");
        case Action::File:
            // An operand has no name to be called by.
            break;
        }
    }
    // Counted only after the loop, so "a b --help" still shows the help instead of complaining
    // about two files.
    if (files.size() > 1)
        return Refused("es lässt sich nur eine Datei öffnen, angegeben sind " + std::to_string(files.size()) + ".");
    StartRequest request;
    // Without a file, fileName stays as constructed. The name is copied because the views in files
    // belong to the caller's text.
    if (!files.empty())
        request.fileName = std::string(files.front());
    return request;
}
