#pragma once

#include "rtl/Exceptions.h"

#include <string>
#include <string_view>

// What an error of opening or saving a graph file means, for the line below
// its message: the file's name and, for the runtime's input/output errors,
// what the message says in German.

enum class TDateizugriff { Laden, Speichern };

std::string Dateifehlererklaerung(const rtl::Exception& fehler, std::string_view dateiUtf8, TDateizugriff zugriff);

// Why a picture file could not be written, as the window layer finds out.
enum class TSchreibhindernis {
    OrdnerFehlt,       // the folder it is to stand in does not exist
    KeinOrdner,        // that folder's name is a file
    IstOrdner,         // the name is a folder
    KeineDatei,        // the name is a device, a pipe or the like
    Schreibgeschuetzt, // the file exists and its owner may not write it
    KeinRecht,         // the folder may not be written, or its disk is read-only
    KeinPlatz,         // the disk is full
    Sonstiges,         // anything else; the system's words say what
};

// The message for it, naming the file and the reason; ordner is the file's
// folder, systemtext the system's own words.
std::string Schreibfehler(TSchreibhindernis grund, std::string_view dateiUtf8, std::string_view ordnerUtf8,
                          std::string_view systemtext);
// The line below that message.
std::string Schreibfehlererklaerung();
