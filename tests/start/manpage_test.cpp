#include "ui/start/CommandLine.h"
#include "ui/start/Manpage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An option as a reader sees it: its names and what it does.
using Row = std::pair<std::string, std::string>;

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The rows below --help's summary: a label, two spaces or more, its text,
// which may stand alone on the next line under the others.
std::vector<Row> HelpRows(const std::string& help)
{
    std::vector<Row> rows;
    std::istringstream lines(help.substr(help.find("\n\n", help.find("\n\n") + 2) + 2));
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        const auto gap = line.find("  ", start);
        const std::string label = Trimmed(line.substr(start, gap == std::string::npos ? gap : gap - start));
        const std::string text = gap == std::string::npos ? "" : Trimmed(line.substr(gap));
        if (!rows.empty() && rows.back().second.empty())
            rows.back().second = label;
        else
            rows.emplace_back(label, text);
    }
    return rows;
}

// Roff as man prints it, for the markup the page uses.
std::string Plain(std::string roff)
{
    for (const auto& [markup, plain] : {std::pair{"\\fB", ""}, {"\\fI", ""}, {"\\fR", ""}, {"\\&", ""},
                                        {"\\-", "-"}, {"\\e", "\\"}}) {
        for (auto at = roff.find(markup); at != std::string::npos; at = roff.find(markup, at))
            roff.replace(at, std::string_view(markup).size(), plain);
    }
    return roff;
}

// Each ".TP" of the section begins a row: its label line, then its text.
std::vector<Row> ManpageRows(const std::string& page, std::string_view section)
{
    std::vector<Row> rows;
    std::istringstream lines(page.substr(page.find(".SH " + std::string(section) + "\n")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.starts_with(".SH ")) {
        if (line == ".TP" && std::getline(lines, line))
            rows.emplace_back(Plain(line), "");
        else if (!rows.empty() && !line.starts_with("."))
            rows.back().second += (rows.back().second.empty() ? "" : " ") + Plain(line);
    }
    return rows;
}

std::string ManpageSynopsis(const std::string& page, std::string_view section)
{
    const auto start = page.find(".SH " + std::string(section) + "\n") + section.size() + 5;
    return Plain(page.substr(start, page.find('\n', start) - start));
}

// The manual page, German and English, lists what --help lists, in the same
// words, and calls the program as --help does.
TEST(Manpage, HasTheOptionsOfHelp)
{
    const ManpageFacts facts{"1.0", "2026-12-22", "/usr/share/graphen/beispiele", "Graphen-Projekt <k@example.de>",
                             "https://example.de"};
    const struct {
        Language language;
        std::string_view options, synopsis, call;
    } languages[]{{Language::German, "OPTIONEN", "ÜBERSICHT", "Aufruf: "},
                  {Language::English, "OPTIONS", "SYNOPSIS", "Usage: "}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.options);
        const std::string help = HelpText(l.language);
        const std::string page = Manpage(l.language, facts);
        EXPECT_EQ(ManpageRows(page, l.options), HelpRows(help));
        EXPECT_EQ(std::string(l.call) + ManpageSynopsis(page, l.synopsis), help.substr(0, help.find('\n')));
    }
    EXPECT_EQ(HelpText(Language::German), ReadCommandLine({"--help"}, "1.0").out);
}

// Every option that --help names is one the command line knows.
TEST(Manpage, HelpNamesOnlyOptionsThatWork)
{
    for (const auto& [label, text] : HelpRows(HelpText(Language::German))) {
        std::istringstream names(label);
        for (std::string name; std::getline(names >> std::ws, name, ',');) {
            name = name.substr(0, name.find(' '));
            if (!name.starts_with("-"))
                continue;
            SCOPED_TRACE(name);
            EXPECT_EQ(ReadCommandLine({name}, "1.0").err.find("unbekannte Option"), std::string::npos);
        }
    }
}

} // namespace
