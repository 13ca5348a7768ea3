#pragma once

#include "graph/bild/Zeichnung.h"

#include <string>
#include <vector>

// The picture's key: what each kind of number in it is, beside the sign it
// is drawn in, so that a weight, a place in an order and a distance are
// never taken for one another.

enum class TLegendenzeichen {
    Gewicht,      // the box on an edge
    Reihenfolge,  // the filled circle on an edge
    Knotennummer, // the filled circle at a node
    Knotenwert,   // the box beside a node
};

struct TLegendeneintrag {
    TLegendenzeichen Zeichen;
    // UTF-8: the number drawn in the sign, one the picture shows, and what
    // such numbers are.
    std::string Muster;
    std::string Text;

    friend bool operator==(const TLegendeneintrag&, const TLegendeneintrag&) = default;
};

// The kinds of number that Z shows, in the order of TLegendenzeichen.
std::vector<TLegendeneintrag> Legende(const TZeichnung& Z);

// The key in one line, for a screen reader: "Kasten mit 3: Gewicht der Kante. …".
std::string Legendentext(const std::vector<TLegendeneintrag>& legende);

inline constexpr const char* Legendentitel = "Legende";
