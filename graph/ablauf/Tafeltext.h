#pragma once

#include "graph/ablauf/Arbeitsstand.h"

#include <string>

// A table of the working state for a word processor or a spreadsheet, as
// the clipboard carries it: its title, then its heading and its rows.

// One line each, the cells separated by tabs.
std::string TafelAlsText(const TTafel& tafel);
// An HTML table with the title above it; the cells the step marks are bold.
std::string TafelAlsHtml(const TTafel& tafel);
