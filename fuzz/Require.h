#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold; otherwise the process stops with the property
// named, so that libFuzzer keeps the input and the replay fails.
#define REQUIRE(condition)                                                                   \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)
