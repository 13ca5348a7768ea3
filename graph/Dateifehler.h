#pragma once

#include "rtl/Exceptions.h"

#include <string>
#include <string_view>

// What an error of opening or saving a graph file means, for the line below
// its message: the file's name and, for the runtime's input/output errors,
// what the message says in German.

enum class TDateizugriff { Laden, Speichern };

std::string Dateifehlererklaerung(const rtl::Exception& fehler, std::string_view dateiUtf8, TDateizugriff zugriff);
