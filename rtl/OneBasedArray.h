#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace rtl {

// Out of line and cold, so that the check leaves each access small enough
// to inline.
[[noreturn, gnu::cold, gnu::noinline]] inline void IndexOutside(int i, int n)
{
    std::fprintf(stderr, "index %d outside 1..%d\n", i, n);
    std::abort();
}

// A fixed array numbered from 1 to N. Debug builds stop at an index outside
// the bounds instead of reading or writing past the storage.
template <class T, int N>
class OneBasedArray {
public:
    static constexpr int Low = 1;
    static constexpr int High = N;

    // Inlined also in the sanitizer builds, where a call per access would
    // dominate the algorithms.
    [[gnu::always_inline]] constexpr T& operator[](int i) { return items_[Index(i)]; }
    [[gnu::always_inline]] constexpr const T& operator[](int i) const { return items_[Index(i)]; }

    constexpr void Fill(const T& value) { items_.fill(value); }

    friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

private:
    [[gnu::always_inline]] static constexpr std::size_t Index(int i)
    {
#ifndef NDEBUG
        if (i < Low || i > High) [[unlikely]]
            IndexOutside(i, N);
#endif
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};

} // namespace rtl
