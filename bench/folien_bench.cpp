#include "core/TestGraphs.h"

#include "graph/aufgaben/Moodle.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Folien.h"

#include <benchmark/benchmark.h>

namespace {

// The steps that change the working state on the largest search, K10:
// every chosen step read with its tables until the slides are full.
void BM_Folienschritte(benchmark::State& state, TBefehl befehl)
{
    const TAblauf A(befehl, VollstaendigerGraph());
    std::size_t folien = 0;
    for (auto _ : state) {
        folien = Folienschritte(A, {TFolienart::Aenderungen}).Schritte.size();
        benchmark::DoNotOptimize(folien);
    }
    state.counters["Folien"] = static_cast<double>(folien);
    state.counters["Schritte"] = static_cast<double>(A.Anzahl());
}

// A pool of the most questions a command takes, at the hardest level; the
// picture's bytes left out, which the window's side paints.
void BM_Moodlefragen(benchmark::State& state, TBefehl befehl)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string xml = MoodleXml(Moodleaufgaben({befehl}, TStufe::Schwer, 1, MaxMoodlefragen), "1",
                                          [](const TZeichnung&) { return std::string(); });
        bytes = xml.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}

} // namespace

BENCHMARK_CAPTURE(BM_Folienschritte, TSP, TBefehl::TSP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Folienschritte, Hamilton, TBefehl::Hamilton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Folienschritte, ChromatischeZahl, TBefehl::ChromatischeZahl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Folienschritte, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Moodlefragen, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Moodlefragen, TSP, TBefehl::TSP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Moodlefragen, Hamilton, TBefehl::Hamilton)->Unit(benchmark::kMillisecond);
