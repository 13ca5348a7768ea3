#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<std::string_view> args;
    std::optional<int> exitCode;
    std::string fileName;
    // The first line printed to standard output and to standard error.
    std::string out, err;
};

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

TEST(CommandLine, ReadsAFileAndTheOptions)
{
    const Case cases[] = {
        {"no arguments", {}, std::nullopt, "", "", ""},
        {"a file", {"graph.txt"}, std::nullopt, "graph.txt", "", ""},
        // Whether the file exists is the window's to find out, with its error box.
        {"a file that does not exist", {"/fehlt/graph.txt"}, std::nullopt, "/fehlt/graph.txt", "", ""},
        {"a lone dash is a name", {"-"}, std::nullopt, "-", "", ""},
        {"a name after --", {"--", "--help"}, std::nullopt, "--help", "", ""},
        {"--help", {"--help"}, 0, "", "Aufruf: graphen [DATEI]", ""},
        {"-h, after a file", {"graph.txt", "-h"}, 0, "", "Aufruf: graphen [DATEI]", ""},
        {"--version", {"--version"}, 0, "", "graphen 1.0", ""},
        {"an unknown option", {"--farbe"}, 2, "", "", "graphen: unbekannte Option „--farbe“"},
        {"a short unknown option", {"graph.txt", "-x"}, 2, "", "", "graphen: unbekannte Option „-x“"},
        {"Qt's own options are not taken", {"-platform", "xcb"}, 2, "", "", "graphen: unbekannte Option „-platform“"},
        {"two files", {"a.txt", "b.txt"}, 2, "", "",
         "graphen: es lässt sich nur eine Datei öffnen, angegeben sind 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRequest r = ReadCommandLine(c.args, "1.0");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.fileName, c.fileName);
        EXPECT_EQ(FirstLine(r.out), c.out);
        EXPECT_EQ(FirstLine(r.err), c.err);
        // A refusal says how to call the program.
        if (r.exitCode == 2) {
            EXPECT_NE(r.err.find("Aufruf: graphen [DATEI]\nMehr dazu mit „graphen --help“."), std::string::npos);
        }
    }
}

} // namespace
