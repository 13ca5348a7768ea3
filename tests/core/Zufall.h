#pragma once

#include <cstdint>

// A deterministic source of numbers for generated test graphs, the same on
// every platform (unlike the standard distributions), so that a failing
// graph can be rebuilt from its seed.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : state_(seed) {}

    // In 0 to n - 1.
    int Bis(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    // Any 32-bit signed value.
    std::int32_t Any32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Next() >> 32)); }

private:
    std::uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};
