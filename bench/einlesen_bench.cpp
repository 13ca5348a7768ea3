// The worst files the importers take, up to the largest a file may be: how
// long reading them takes and how many bytes the heap holds at most. A
// program of its own, since it counts every allocation.
#include "bench/Heapzaehler.h"
#include "bench/Schwerstdateien.h"
#include "graph/datei/Fremdformate.h"
#include "rtl/Exceptions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Reading or refusing; the counters give the heap's most beyond what it
// held before, in MiB, and whether the file was read.
void BM_LiesGroessteDatei(benchmark::State& state)
{
    const std::string datei = schwerst::Datei(static_cast<int>(state.range(0)));
    std::size_t hoechstens = 0;
    bool gelesen = false;
    for (auto _ : state) {
        const std::size_t vorher = heap::Lebend();
        heap::Rueckstellen();
        try {
            benchmark::DoNotOptimize(LiesEingabe(datei));
            gelesen = true;
        } catch (const rtl::Exception&) {
            gelesen = false;
        }
        hoechstens = std::max(hoechstens, heap::Spitze() - vorher);
    }
    state.counters["Spitze_MiB"] = static_cast<double>(hoechstens) / (1 << 20);
    state.counters["Datei_KiB"] = static_cast<double>(datei.size()) / 1024;
    state.counters["gelesen"] = gelesen ? 1 : 0;
}

} // namespace

// The cases of schwerst::Datei.
BENCHMARK(BM_LiesGroessteDatei)->ArgName("fall")->DenseRange(0, schwerst::Faelle - 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
