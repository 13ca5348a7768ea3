#pragma once

#include "graph/bild/Bildgeometrie.h"
#include "graph/bild/Zeichnung.h"

#include <cstdint>

// What is chosen in the picture for an edit: a drawn node or a drawn line.
struct TAuswahl {
    enum class TArt { Nichts, Knoten, Kante };

    TArt Art = TArt::Nichts;
    // The drawn node, from 1; or the line's place in TZeichnung::Kanten, from 0.
    std::int32_t Index = 0;

    friend bool operator==(const TAuswahl&, const TAuswahl&) = default;
};

// How far from a line a point still hits it, in the drawing's units.
inline constexpr double Linientreffer = 12;

// What lies under p: a node first, then a weight label, then a line.
TAuswahl AuswahlBei(const TZeichnung& Z, TPunkt p);

// The line whose weight label holds p, else the line nearest p within
// Linientreffer; Nichts for none.
TAuswahl KanteBei(const TZeichnung& Z, TPunkt p);

// The choice still names something of Z; else Nichts.
TAuswahl Gueltig(const TZeichnung& Z, TAuswahl a);

// The next choice in the order of Tab: the nodes, then the lines, as they
// are numbered; Nichts after the last, or before the first going back.
// From Nichts, the first or the last.
TAuswahl Naechste(const TZeichnung& Z, TAuswahl a, bool vorwaerts);
