#include "core/TestGraphs.h"

#include "graph/modell/U_Graph.h"

#include <benchmark/benchmark.h>

namespace {

void Run(benchmark::State& state, void (TGraph::*suche)(TKantenliste&) const)
{
    const TGraph G = VollstaendigerGraph();
    TKantenliste Liste;
    for (auto _ : state) {
        (G.*suche)(Liste);
        benchmark::DoNotOptimize(Liste);
    }
}

void BM_Hamiltonkreis(benchmark::State& state)
{
    Run(state, &TGraph::Hamiltonkreis);
}

void BM_TSP(benchmark::State& state)
{
    Run(state, &TGraph::TSP);
}

} // namespace

BENCHMARK(BM_Hamiltonkreis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSP)->Unit(benchmark::kMillisecond);
