#pragma once

#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

// The start node a command asks for, by its number in the node list.

// The input box that asks for it, UTF-8; cancelling it answers Vorgabe.
struct TStartfrage {
    const char* Titel;
    const char* Frage;
    const char* Vorgabe;
};
inline constexpr TStartfrage Startfrage{"Startknoten", "Von wo starten?", "1"};

// Refuses a start number outside 1 to GenutzteKnoten with a message that names
// the number and the valid range, and below it which number is which node.
void PruefeStartknoten(const TGraph& G, std::int32_t Start);

// The start number the user typed, in UTF-8, converted as the runtime
// converts: a text that is no integer raises EConvertError with the
// runtime's message, and below it that the start is asked by its number.
std::int32_t Startnummer(const TGraph& G, const std::string& antwortUtf8);
