#pragma once

#include "graph/bild/Hervorhebung.h"

#include <cstdint>

// The drawing's colours, for the screen and for every file that draws the
// graph. Fills and lines differ in lightness as well as in hue, so that a
// grey print keeps them apart; order is shown by numbers, never by colour
// alone.

struct TFarbe {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};

namespace Bildfarbe {
inline constexpr TFarbe Hintergrund{0xFF, 0xFF, 0xFF};
inline constexpr TFarbe Text{0x1A, 0x1A, 0x1A};
inline constexpr TFarbe Kante{0x5A, 0x5A, 0x5A};
inline constexpr TFarbe KeineKante{0xA0, 0xA0, 0xA0};
inline constexpr TFarbe Gewaehlt{0xD5, 0x5E, 0x00};
inline constexpr TFarbe Aktuell{0x00, 0x5A, 0x9C};
inline constexpr TFarbe Umriss{0x30, 0x30, 0x30};
inline constexpr TFarbe Platzhalter{0xF0, 0xF0, 0xF0};
inline constexpr TFarbe PlatzhalterUmriss{0x80, 0x80, 0x80};
inline constexpr TFarbe Etikettrand{0xB0, 0xB0, 0xB0};
} // namespace Bildfarbe

// The fill of a node. Lightness falls from one state to the next in even
// steps, so that each reads as its own grey; text stays dark on all.
constexpr TFarbe Fuellfarbe(TKnotenzustand zustand)
{
    switch (zustand) {
    case TKnotenzustand::Normal:
        break;
    case TKnotenzustand::Wartend:
        return {0xFF, 0xDE, 0x8A};
    case TKnotenzustand::Markiert:
        return {0xF5, 0xAE, 0x80};
    case TKnotenzustand::Besucht:
        return {0x72, 0xA8, 0xDA};
    case TKnotenzustand::Fertig:
        return {0x4F, 0x86, 0xC0};
    }
    return Bildfarbe::Hintergrund;
}

// The colour of a marked line, of its weight's frame and of its numbers.
constexpr TFarbe Markierfarbe(TKantenzustand zustand)
{
    return zustand == TKantenzustand::Aktuell ? Bildfarbe::Aktuell : Bildfarbe::Gewaehlt;
}
