// What reading the worst DOT and GraphML files costs, counted rather than
// timed: the heap they need at most and the allocations they make grow with
// the file alone, never with the product of two of its parts (a default
// copied into every edge, every key's default looked at for every element).

#include "bench/Heapzaehler.h"
#include "bench/Schwerstdateien.h"
#include "graph/datei/Fremdformate.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct TAufwand {
    std::size_t Spitze = 0;
    std::size_t Anzahl = 0;
};

TAufwand Lies(const std::string& datei)
{
    const std::size_t vorher = heap::Lebend();
    heap::Rueckstellen();
    try {
        LiesEingabe(datei);
    } catch (const rtl::Exception&) {
    }
    return {heap::Spitze() - vorher, heap::Anzahl()};
}

TEST(Einlesen, TheWorstFilesCostWhatTheirSizeDoes)
{
    for (const std::size_t groesse : {std::size_t{256} << 10, std::size_t{1} << 20}) {
        for (int fall = 0; fall < schwerst::Faelle; ++fall) {
            SCOPED_TRACE("Fall " + std::to_string(fall) + ", " + std::to_string(groesse >> 10) + " KiB");
            const std::string datei = schwerst::Datei(fall, groesse);
            const TAufwand a = Lies(datei);
            // Before the mend 256 KiB took up to 3.9 GB and eleven million
            // allocations; now a few bytes of heap per byte of the file, and
            // what the most edges and nodes a file may have take.
            EXPECT_LE(a.Spitze, 4 * groesse + (std::size_t{4} << 20));
            EXPECT_LE(a.Anzahl, 32768 + groesse / 16);
        }
    }
}

} // namespace
