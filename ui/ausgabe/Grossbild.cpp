#include "ui/ausgabe/Grossbild.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
// From this size on malloc maps fresh memory for every picture (below, it
// keeps what a picture before gave back, already faulted in).
constexpr std::size_t AbHugePages = std::size_t{32} << 20;
constexpr std::size_t HugePage = std::size_t{2} << 20;

struct TAbbildung {
    void* Anfang;
    std::size_t Laenge;
};

void GibFrei(void* info)
{
    const auto* abbildung = static_cast<TAbbildung*>(info);
    munmap(abbildung->Anfang, abbildung->Laenge);
    delete abbildung;
}
#endif

// Each strip's share should outweigh starting its thread many times over.
constexpr std::int64_t PixelJeStreifen = std::int64_t{1} << 19;
constexpr int MeisteStreifen = 8;

} // namespace

QImage Grossbild(int breite, int hoehe, QImage::Format format)
{
#ifdef __linux__
    const int tiefe = QImage::toPixelFormat(format).bitsPerPixel();
    if (breite > 0 && hoehe > 0 && tiefe > 0) {
        // Lines padded to 32 bits, as QImage pads its own.
        const auto zeile = static_cast<qsizetype>((static_cast<std::int64_t>(breite) * tiefe + 31) / 32 * 4);
        const auto groesse = static_cast<std::size_t>(zeile) * static_cast<std::size_t>(hoehe);
        if (groesse >= AbHugePages) {
            // One huge page more, to begin on a huge page's border.
            const std::size_t laenge = groesse + HugePage;
            void* anfang = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (anfang == MAP_FAILED)
                return QImage();
            const auto adresse = reinterpret_cast<std::uintptr_t>(anfang);
            auto* daten = reinterpret_cast<uchar*>((adresse + HugePage - 1) & ~(HugePage - 1));
            madvise(daten, groesse, MADV_HUGEPAGE);
            auto* abbildung = new TAbbildung{anfang, laenge};
            QImage bild(daten, breite, hoehe, zeile, format, GibFrei, abbildung);
            if (bild.isNull())
                GibFrei(abbildung);
            return bild;
        }
    }
#endif
    return QImage(breite, hoehe, format);
}

int Streifenzahl(int breite, int hoehe)
{
    const std::int64_t pixel = std::int64_t{std::max(breite, 0)} * std::max(hoehe, 0);
    const int kerne = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::clamp<std::int64_t>(pixel / PixelJeStreifen, 1, std::min(kerne, MeisteStreifen)));
}

void Streifenweise(int breite, int hoehe, const std::function<void(int nummer, int von, int bis)>& arbeit)
{
    const int n = Streifenzahl(breite, hoehe);
    const auto von = [&](int i) { return static_cast<int>(std::int64_t{hoehe} * i / n); };
    std::vector<std::exception_ptr> fehler(static_cast<std::size_t>(n));
    const auto streifen = [&](int i) {
        try {
            arbeit(i, von(i), von(i + 1));
        } catch (...) {
            fehler[static_cast<std::size_t>(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < n; ++i) {
        try {
            threads.emplace_back(streifen, i);
        } catch (const std::system_error&) {
            // No thread to be had: the strip runs here.
            streifen(i);
        }
    }
    streifen(0);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& f : fehler)
        if (f)
            std::rethrow_exception(f);
}
