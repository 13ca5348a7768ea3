#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace rtl {

// A fixed array numbered from 1 to N. Debug builds stop at an index outside
// the bounds instead of reading or writing past the storage.
template <class T, int N>
class OneBasedArray {
public:
    static constexpr int Low = 1;
    static constexpr int High = N;

    constexpr T& operator[](int i) { return items_[Index(i)]; }
    constexpr const T& operator[](int i) const { return items_[Index(i)]; }

    constexpr void Fill(const T& value) { items_.fill(value); }

    friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

private:
    static constexpr std::size_t Index(int i)
    {
#ifndef NDEBUG
        if (i < Low || i > High) {
            std::fprintf(stderr, "index %d outside 1..%d\n", i, N);
            std::abort();
        }
#endif
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};

} // namespace rtl
