#pragma once

#include "graph/modell/Zeilenlisten.h"

#include <functional>
#include <optional>
#include <string>

// The error that ended a command or a step of a view, as the user is told it.
struct CaughtError {
    // UTF-8.
    std::string Message;
    std::string Details = {};
    // The line of the lists the error is about, when it names one.
    std::optional<TListenstelle> Stelle = {};
    // False where the program speaks for the error: memory ran out, or the
    // error is of no known kind.
    bool OwnMessage = true;
};

// Runs step and catches whatever ends it, so that nothing passes on to Qt's
// event loop. noMemory is the message for running out of memory, which
// differs with what was left undone.
std::optional<CaughtError> RunCaught(const std::function<void()>& step, const char* noMemory);
