#include "Algorithms.h"
#include "Checks.h"

#include <cstring>

namespace {

// Hands out the input's bytes in order; once they run out, `more` is false
// and the graph keeps what its constructor put there.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool more() const { return pos_ < size_; }
    std::uint8_t Byte() { return more() ? data_[pos_++] : 0; }

    std::int32_t Int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

    // Mostly -1 to capacity + 1, now and then any value at all.
    std::int32_t Count(int capacity)
    {
        const std::uint8_t b = Byte();
        return b == 0xFF ? Int32() : b % (capacity + 3) - 1;
    }

    // Mostly small, so that ties and sums occur, otherwise anything.
    std::int32_t Weight()
    {
        const std::uint8_t b = Byte();
        return b < 0xC0 ? b % 24 : Int32();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace

void CheckTGraph(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    TGraph G;
    G.KnotenAnzahl = bytes.Count(MaxKnoten);
    G.KantenAnzahl = bytes.Count(MaxKanten);
    // Every entry, also those above the counts.
    for (int i = 1; i <= MaxKnoten && bytes.more(); ++i)
        G.Knoten[i] = static_cast<char>(bytes.Byte());
    for (int k = 1; k <= MaxKanten && bytes.more(); ++k) {
        const char von = static_cast<char>(bytes.Byte());
        const char nach = static_cast<char>(bytes.Byte());
        G.Kanten[k] = {von, nach, bytes.Weight()};
    }
    CheckEveryAlgorithm(G, Auswahl(data, size));
    CheckSavedGraphOpensAgain(G);
}
