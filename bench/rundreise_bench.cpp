#include "core/TestGraphs.h"

#include "graph/modell/U_Graph.h"
#include "graph/verfahren/HeldKarp.h"

#include <benchmark/benchmark.h>

namespace {

template <class Suche>
void Run(benchmark::State& state, Suche suche)
{
    const TGraph G = VollstaendigerGraph();
    TKantenliste Liste;
    for (auto _ : state) {
        suche(G, Liste);
        benchmark::DoNotOptimize(Liste);
    }
}

// The exhaustive searches, as the step run goes.
void BM_Hamiltonkreis(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { G.Hamiltonkreis(L); });
}

void BM_TSP(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { G.TSP(L); });
}

// The same lists by dynamic programming.
void BM_HeldKarpHamilton(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { HeldKarpHamilton(G, L); });
}

void BM_HeldKarpTSP(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { HeldKarpTSP(G, L); });
}

} // namespace

BENCHMARK(BM_Hamiltonkreis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldKarpHamilton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeldKarpTSP)->Unit(benchmark::kMicrosecond);
