#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildgeometrie.h"
#include "graph/bild/Zeichnung.h"
#include "graph/modell/Listenbearbeitung.h"

#include <optional>

// The whole graph as the user has it: the two lists and where the drawing
// puts the nodes. An edit in the picture changes both; undo goes back
// through such states.
struct TGraphstand {
    TListen Listen;
    TAnordnung Orte;

    friend bool operator==(const TGraphstand&, const TGraphstand&) = default;
};

// The state after an edit of the lists: every node that stays keeps its
// place, also where others come or go before it (then every node's place
// is set to where it was drawn). A node line the edit appends stands where
// a placeholder of its name stood, else at neuerOrt, else at a free place.
TGraphstand Bearbeitet(const TGraphstand& vorher, const TBearbeitung& bearbeitung,
                       std::optional<TPunkt> neuerOrt = std::nullopt);

// A place for a new node: of a grid over the square, the point farthest
// from every drawn node, the one nearest the middle among equals.
TPunkt FreierOrt(const TZeichnung& Z);

// The picture of the state's lists as the lenient reading gives them.
TZeichnung Bild(const TGraphstand& stand);
