#pragma once

#include "graph/bild/Farben.h"

#include <array>
#include <cstdint>

// The colours of a colouring, of a graph's parts and of its two sides, by
// colour number from 1. Every two of them differ by at least
// Palettenabstand in CIEDE2000 for normal sight and as a deuteranope or a
// protanope sees them (Machado's simulation at full severity), and the
// first four by at least Grauabstand in grey, so that the common small
// colourings survive a black-and-white copy; the number beside each node
// carries the answer whatever the copy keeps.

// Found by a search that kept the smallest of the three differences as large
// as it could; the first four fall in lightness from light to dark.
inline constexpr std::array<TFarbe, 10> Palette = {{
    {0xFA, 0xF4, 0x01}, // yellow
    {0x7E, 0x9A, 0xFF}, // light blue
    {0x73, 0x6E, 0x45}, // olive
    {0x67, 0x10, 0x62}, // plum
    {0x11, 0x8B, 0x89}, // teal
    {0x76, 0x00, 0xFF}, // violet
    {0xB1, 0xE4, 0xFA}, // sky
    {0x3C, 0x39, 0x32}, // dark brown
    {0xEC, 0xF1, 0xCD}, // cream
    {0xAE, 0xA5, 0x50}, // khaki
}};

inline constexpr double Palettenabstand = 20;
inline constexpr double Grauabstand = 18;

// Colour number n from 1; numbers beyond the palette come round again, as
// the number beside the node still tells them apart. Nothing for 0.
TFarbe Palettenfarbe(std::int32_t nummer);

// The text on a fill: dark where it reads on it, else white.
TFarbe Schriftfarbe(TFarbe fuellung);

enum class TSehen { Normal, Deuteranopie, Protanopie };

// How a viewer sees f (Machado, Oliveira and Fernandes 2009, severity 1, in
// linear sRGB).
TFarbe Gesehen(TFarbe f, TSehen sehen);

// CIE L*a*b* under D65.
struct TLab {
    double L = 0;
    double A = 0;
    double B = 0;
};
TLab Lab(TFarbe f);

// The grey a black-and-white copy makes of f (Rec. 709 luma).
TFarbe Grau(TFarbe f);

// The CIEDE2000 difference of two colours (Sharma, Wu and Dalal 2005).
double Farbabstand(const TLab& x, const TLab& y);
