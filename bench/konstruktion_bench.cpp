#include "graph/konstruktion/Konstruktion.h"

#include <benchmark/benchmark.h>

namespace {

// The checklist on the largest graph a pupil can build, every ready task's
// conditions at once: it runs on each reading of the lists, so the goal is
// 20 ms, well inside a pause in typing.
void BM_ChecklisteAllerFertigen(benchmark::State& state)
{
    TListen listen;
    for (char c = 'A'; c < 'A' + MaxKnoten; ++c)
        listen.Knoten.push_back(std::string(1, c));
    for (char a = 'A'; a < 'A' + MaxKnoten; ++a)
        for (char b = static_cast<char>(a + 1); b < 'A' + MaxKnoten; ++b)
            listen.Kanten.push_back(std::string{a, b} + "," + std::to_string((a * 7 + b) % 9 + 1));
    const TGraph G = GraphAusListen(listen);
    for (auto _ : state)
        for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen())
            benchmark::DoNotOptimize(PruefeAlle(a.Bedingungen, G));
}

// One ready task's search for a solution, as a worksheet's key makes it,
// each iteration from a seed of its own. The goal is 200 ms for the
// slowest, so a sheet of six is written in about a second.
void BM_Loesungssuche(benchmark::State& state)
{
    const TKonstruktionsaufgabe& a = FertigeKonstruktionen()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(a.Kurzname);
    std::uint32_t startwert = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SucheLoesung(a.Bedingungen, ++startwert));
}

} // namespace

BENCHMARK(BM_ChecklisteAllerFertigen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loesungssuche)->DenseRange(0, static_cast<int>(FertigeKonstruktionen().size()) - 1)
    ->Unit(benchmark::kMillisecond);
