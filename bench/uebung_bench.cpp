#include "core/TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Eindeutigkeit.h"

#include <benchmark/benchmark.h>

namespace {

// A task from its seed, its rule of one answer included, at the hardest
// level: each iteration a seed of its own. The goal is 50 ms.
void BM_Aufgabe(benchmark::State& state, TBefehl befehl)
{
    std::uint32_t startwert = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Aufgabe({befehl, TStufe::Schwer, ++startwert, 1, false}));
}

// The round trip's rule on ten nodes, one Held–Karp per edge of the
// shortest round trip: a task of that size, and the rule on the K10 alone.
void BM_AufgabeTSPZehnKnoten(benchmark::State& state)
{
    std::uint32_t startwert = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Aufgabe(TBefehl::TSP, {10, 18, 22, 1, 30}, ++startwert));
}

void BM_EinwandTSPK10(benchmark::State& state)
{
    const TGraph G = VollstaendigerGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(Einwand(TBefehl::TSP, G, 1));
}

} // namespace

BENCHMARK_CAPTURE(BM_Aufgabe, ExistenzEulerkreis, TBefehl::ExistenzEulerkreis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, FindeEulerkreis, TBefehl::FindeEulerkreis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, FindeEulerweg, TBefehl::FindeEulerweg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, Tiefensuche, TBefehl::Tiefensuche)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, TiefensucheMitStack, TBefehl::TiefensucheMitStack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, BreitensucheMitQueue, TBefehl::BreitensucheMitQueue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, Hamilton, TBefehl::Hamilton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, TSP, TBefehl::TSP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, Kruskal, TBefehl::Kruskal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Aufgabe, Prim, TBefehl::Prim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AufgabeTSPZehnKnoten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EinwandTSPK10)->Unit(benchmark::kMillisecond);
