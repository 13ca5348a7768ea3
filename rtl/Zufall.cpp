#include "rtl/Zufall.h"

namespace rtl {

std::uint64_t TZufall::Naechste()
{
    stand_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = stand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::int64_t TZufall::Zahl(std::int64_t von, std::int64_t bis)
{
    if (von > bis)
        std::swap(von, bis);
    // Unsigned arithmetic wraps, so the span of any two 64-bit values is exact.
    const std::uint64_t spanne = static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von);
    std::uint64_t x = Naechste();
    if (spanne != UINT64_MAX) {
        const std::uint64_t anzahl = spanne + 1;
        // The lowest 2^64 mod anzahl values would favour the small results.
        const std::uint64_t zuwenig = (0 - anzahl) % anzahl;
        while (x < zuwenig)
            x = Naechste();
        x %= anzahl;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(von) + x);
}

bool TZufall::Treffer(std::int64_t zaehler, std::int64_t nenner)
{
    return nenner >= 1 && Zahl(0, nenner - 1) < zaehler;
}

std::size_t TZufall::Index(std::size_t anzahl)
{
    return static_cast<std::size_t>(Zahl(0, static_cast<std::int64_t>(anzahl) - 1));
}

} // namespace rtl
