#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line "graphen [DATEI]" asks of the program. It is read
// before any window exists, so that --help and --version need no display.
struct StartRequest {
    // Set when the program ends at once with this code, after printing out
    // to standard output and err to standard error.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
    // The file to open in the window; empty for none.
    std::string fileName;
};

// args are the arguments after the program's name.
StartRequest ReadCommandLine(const std::vector<std::string_view>& args, std::string_view version);
