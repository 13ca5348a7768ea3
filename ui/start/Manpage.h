#pragma once

#include "ui/start/CommandLine.h"

#include <string>
#include <string_view>

// What the manual page says that the command line does not know.
struct ManpageFacts {
    std::string_view version;
    // The release date, as 2026-12-22.
    std::string_view date;
    // The folder of the example graphs; empty when none are installed.
    std::string_view examples;
    // "Name <address>".
    std::string_view author;
    std::string_view homepage;
};

// The manual page graphen(1) in roff, in UTF-8: the synopsis, the summary and
// the options are those of --help, in the language asked for.
std::string Manpage(Language language, const ManpageFacts& facts);
