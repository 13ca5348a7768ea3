/*
 * Times three ways to a Hamiltonian circuit and to the shortest round trip, on the same complete
 * graph: the whole command, the exhaustive search, and the dynamic programming alone. The searches
 * and the bare Held–Karp calls share the loop in Run and differ only in the callable they pass it.
 */
#include "core/TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/HeldKarp.h"

#include <benchmark/benchmark.h>

namespace {

// The one list serves the whole loop: from the second iteration on, suche gets it as the call
// before left it.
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

// The commands' results, circuit and facts, as the menu computes them: by
// dynamic programming.
void BM_Hamiltonkreis(benchmark::State& state)
{
    const TGraph G = VollstaendigerGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(FuehreAus(TBefehl::Hamilton, G));
}

void BM_TSP(benchmark::State& state)
{
    const TGraph G = VollstaendigerGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(FuehreAus(TBefehl::TSP, G));
}

// The exhaustive searches, as the step run goes; the tests' reference.
void BM_HamiltonkreisSuche(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { G.Hamiltonkreis(L); });
}

void BM_TSPSuche(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { G.TSP(L); });
}

// Only the circuit by dynamic programming.
void BM_HeldKarpHamilton(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { HeldKarpHamilton(G, L); });
}

void BM_HeldKarpTSP(benchmark::State& state)
{
    Run(state, [](const TGraph& G, TKantenliste& L) { HeldKarpTSP(G, L); });
}

} // namespace

BENCHMARK(BM_Hamiltonkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TSP)->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, the others in microseconds: an exhaustive search faces up to 9! =
// 362880 complete paths here.
BENCHMARK(BM_HamiltonkreisSuche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSPSuche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldKarpHamilton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeldKarpTSP)->Unit(benchmark::kMicrosecond);
