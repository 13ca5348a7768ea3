#pragma once

#include "graph/aufgaben/Aufgabenwahl.h"

#include <iosfwd>
#include <string_view>

// What the command line asks of the exercises, done without a window: the
// worksheet and the pictures of a Moodle pool are painted offscreen, the
// task's file needs no Qt at all.
// Returns the exit code: 0 when the file is written, 1 when it could not be
// made or written, the message then on err.
// version is the program's, which a Moodle question names.
int FuehreAufgabenAus(const TAufgabenauftrag& auftrag, int& argc, char** argv, std::ostream& out, std::ostream& err,
                      std::string_view version);
