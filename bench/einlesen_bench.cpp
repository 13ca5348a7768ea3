// The worst files the importers take, up to the largest a file may be: how
// long reading them takes and how many bytes the heap holds at most. A
// program of its own, since it counts every allocation.
#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Fremdformate.h"
#include "rtl/Exceptions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Live heap bytes and the most since the last Rueckstellen.
std::atomic<std::size_t> lebend{0};
std::atomic<std::size_t> spitze{0};

// Each block's size before it, in a header that keeps the alignment.
constexpr std::size_t Kopf = alignof(std::max_align_t);

void* Hole(std::size_t n)
{
    auto* block = static_cast<unsigned char*>(std::malloc(n + Kopf));
    if (!block)
        return nullptr;
    *reinterpret_cast<std::size_t*>(block) = n;
    const std::size_t jetzt = lebend.fetch_add(n) + n;
    std::size_t alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
    return block + Kopf;
}

void Gib(void* p) noexcept
{
    if (!p)
        return;
    auto* block = static_cast<unsigned char*>(p) - Kopf;
    lebend.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = Hole(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return Hole(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return Hole(n);
}
void operator delete(void* p) noexcept
{
    Gib(p);
}
void operator delete[](void* p) noexcept
{
    Gib(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Gib(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Gib(p);
}

namespace {

// Fills a file to just below the largest one read.
std::string Fuellung(std::size_t schon, char zeichen = ' ')
{
    return std::string(HoechsteFremdgroesse - std::min(HoechsteFremdgroesse, schon + 64), zeichen);
}

std::string Dotvorgabe()
{
    std::string kanten;
    for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
        kanten += "a--a;";
    const std::string kopf = "graph { edge [label=\"7";
    return kopf + Fuellung(kopf.size() + kanten.size()) + "\"]; " + kanten + "}";
}

std::string Dotkette()
{
    std::string kette = "graph { a";
    for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
        kette += "--a";
    return kette + " [label=\"x" + Fuellung(kette.size(), 'x') + "\"] }";
}

std::string Graphmlkanten()
{
    std::string kanten;
    for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
        kanten += "<edge source='a' target='a'/>";
    return kanten;
}

std::string Graphmlvorgabe()
{
    const std::string kanten = Graphmlkanten();
    const std::string kopf = "<graphml><key id='w' for='edge' attr.name='weight'><default>7";
    return kopf + Fuellung(kopf.size() + kanten.size() + 60) + "</default></key><graph><node id='a'/>" + kanten
           + "</graph></graphml>";
}

std::string Graphmlschluessel()
{
    const std::string kanten = Graphmlkanten();
    std::string datei = "<graphml>";
    for (int i = 0; datei.size() + kanten.size() + 120 < HoechsteFremdgroesse; ++i)
        datei += "<key id='k" + std::to_string(i) + "' for='all'><default>1</default></key>";
    return datei + "<graph><node id='a'/>" + kanten + "</graph></graphml>";
}

std::string Fall(int art)
{
    switch (art) {
    case 0:
        return Dotvorgabe();
    case 1:
        return Dotkette();
    case 2: {
        std::string kette = "graph { a";
        while (kette.size() + 8 < HoechsteFremdgroesse)
            kette += "--a";
        return kette + " }";
    }
    case 3: {
        std::string kette = "strict graph { a";
        while (kette.size() + 8 < HoechsteFremdgroesse)
            kette += "--a";
        return kette + " }";
    }
    case 4:
        return Graphmlvorgabe();
    case 5:
        return Graphmlschluessel();
    case 6: {
        std::string knoten = "graph {";
        for (int i = 0; knoten.size() + 16 < HoechsteFremdgroesse; ++i)
            knoten += " n" + std::to_string(i) + ";";
        return knoten + " }";
    }
    case 7: {
        std::string knoten = "<graphml><graph>";
        for (int i = 0; knoten.size() + 40 < HoechsteFremdgroesse; ++i)
            knoten += "<node id='n" + std::to_string(i) + "'/>";
        return knoten + "</graph></graphml>";
    }
    case 8: {
        std::string liste = "graph { a [";
        while (liste.size() + 16 < HoechsteFremdgroesse)
            liste += "label=7, ";
        return liste + "label=7] }";
    }
    case 9: {
        std::string teile = "graph { a -- b [label=\"7\"";
        while (teile.size() + 16 < HoechsteFremdgroesse)
            teile += " + \"7\"";
        return teile + "] }";
    }
    default: {
        std::string kette = "strict graph { a";
        while (kette.size() + 8 < HoechsteFremdgroesse)
            kette += "--b--a";
        return kette + " }";
    }
    }
}

// Reading or refusing; the counters give the heap's most beyond what it
// held before, in MiB, and whether the file was read.
void BM_LiesGroessteDatei(benchmark::State& state)
{
    const std::string datei = Fall(static_cast<int>(state.range(0)));
    std::size_t hoechstens = 0;
    bool gelesen = false;
    for (auto _ : state) {
        const std::size_t vorher = lebend.load();
        spitze.store(vorher);
        try {
            benchmark::DoNotOptimize(LiesEingabe(datei));
            gelesen = true;
        } catch (const rtl::Exception&) {
            gelesen = false;
        }
        hoechstens = std::max(hoechstens, spitze.load() - vorher);
    }
    state.counters["Spitze_MiB"] = static_cast<double>(hoechstens) / (1 << 20);
    state.counters["Datei_KiB"] = static_cast<double>(datei.size()) / 1024;
    state.counters["gelesen"] = gelesen ? 1 : 0;
}

} // namespace

// 0 an edge label default for every line, 1 one list for a chain of every
// line, 2 a chain of one node as long as the file, 3 the same under strict,
// 4 a weight key's long default for every line, 5 keys with defaults filling
// the file before every line, 6 and 7 nodes filling the file, 8 one node's
// list of attributes as long as the file, 9 a label of strings joined by "+"
// as long as it, 10 a strict chain between two nodes.
BENCHMARK(BM_LiesGroessteDatei)->ArgName("fall")->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
