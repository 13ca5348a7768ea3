#include "graph/bild/Anordnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

TPunkt Kreisort(std::int32_t i, std::int32_t anzahl)
{
    if (anzahl <= 1)
        return Bildmitte;
    // On the screen y grows downwards, so a growing angle turns clockwise.
    const double winkel = -std::numbers::pi / 2 + 2 * std::numbers::pi * (i - 1) / anzahl;
    return Bildmitte + TPunkt{std::cos(winkel), std::sin(winkel)} * Kreisradius;
}

TPunkt ImBild(TPunkt p)
{
    // A point off the numbers (NaN) goes to the middle rather than anywhere.
    const auto eng = [](double v) { return std::isnan(v) ? Bildseite / 2 : std::clamp(v, Bildrand, Bildseite - Bildrand); };
    return {eng(p.X), eng(p.Y)};
}

TPunkt TAnordnung::Ort(std::int32_t i, std::int32_t anzahl) const
{
    return Orte_[i] ? *Orte_[i] : Kreisort(i, anzahl);
}

void TAnordnung::Setze(std::int32_t i, TPunkt p)
{
    const TPunkt q = ImBild(p);
    Orte_[i] = TPunkt{std::round(q.X), std::round(q.Y)};
}

bool TAnordnung::Gesetzt(std::int32_t von, std::int32_t bis) const
{
    for (std::int32_t i = von; i <= bis; ++i)
        if (Orte_[i])
            return true;
    return false;
}
