#pragma once

#include "graph/bild/Bildgeometrie.h"
#include "graph/modell/U_Graph.h"
#include "rtl/OneBasedArray.h"

#include <cstdint>
#include <optional>

// Where the drawing puts its nodes. By default they stand on a circle in
// the lists' order, the first at the top, clockwise; a node that was placed
// keeps its place by its position in the drawing, so a renamed node stays
// where it is.

// The nodes of G, then one placeholder for each name that only edges give.
inline constexpr int MaxBildknoten = MaxKnoten + 2 * MaxKanten;

inline constexpr double Kreisradius = 370;
inline constexpr TPunkt Bildmitte{Bildseite / 2, Bildseite / 2};

// Place i of anzahl on the circle; a single node stands in the middle.
TPunkt Kreisort(std::int32_t i, std::int32_t anzahl);

// Keeps a point where a node fits, inside the square's margin.
TPunkt ImBild(TPunkt p);

class TAnordnung {
public:
    // Where drawn node i of anzahl stands.
    TPunkt Ort(std::int32_t i, std::int32_t anzahl) const;

    // Node i stays at p, in whole units within the square's margin.
    void Setze(std::int32_t i, TPunkt p);
    bool Gesetzt(std::int32_t i) const { return Orte_[i].has_value(); }
    // True when one of nodes 1 to bis was placed.
    bool Gesetzt(std::int32_t von, std::int32_t bis) const;

    // Back to the circle.
    void Kreis() { Orte_.Fill(std::nullopt); }

    friend bool operator==(const TAnordnung&, const TAnordnung&) = default;

private:
    rtl::OneBasedArray<std::optional<TPunkt>, MaxBildknoten> Orte_{};
};
