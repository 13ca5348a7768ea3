#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace rtl {

// The program's one seeded source of numbers. Its arithmetic is its own
// (SplitMix64, ranges by rejection) and not the standard library's
// distributions, whose results differ between implementations: a seed gives
// the same numbers on every machine, so a graph or an exercise can be made
// again from its seed.
class TZufall {
public:
    explicit TZufall(std::uint64_t startwert) : stand_(startwert) {}

    // The next 64 bits.
    std::uint64_t Naechste();

    // Uniform in von to bis, both included; von and bis may come in either
    // order.
    std::int64_t Zahl(std::int64_t von, std::int64_t bis);

    // True with the chance zaehler / nenner; never for a nenner below 1.
    bool Treffer(std::int64_t zaehler, std::int64_t nenner);

    // Every order equally likely (Fisher-Yates from the back).
    template <class T>
    void Mische(std::vector<T>& werte)
    {
        for (std::size_t i = werte.size(); i > 1; --i)
            std::swap(werte[i - 1], werte[Index(i)]);
    }

    // One of the values, each equally likely; there must be at least one.
    template <class T>
    const T& Waehle(const std::vector<T>& werte)
    {
        return werte[Index(werte.size())];
    }

private:
    // In 0 to anzahl - 1, anzahl at least 1.
    std::size_t Index(std::size_t anzahl);

    std::uint64_t stand_;
};

} // namespace rtl
