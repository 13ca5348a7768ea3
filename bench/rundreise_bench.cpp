#include "core/TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/HeldKarp.h"

#include <benchmark/benchmark.h>

namespace {

// The K10 directed: each pair joined by an arc either way, the two of
// different weights, so that no circuit costs what its reverse does.
TGraph GerichteterK10()
{
    TGraph G = VollstaendigerGraph();
    G.Gerichtet = true;
    const int paare = G.KantenAnzahl;
    for (int k = 1; k <= paare; ++k)
        G.Kanten[paare + k] = {G.Kanten[k].Nach, G.Kanten[k].Von, 1 + k * 29 % 43};
    G.KantenAnzahl = 2 * paare;
    return G;
}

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

// The same on the directed K10: as fast, with the arcs' facts below.
void BM_HamiltonkreisGerichtet(benchmark::State& state)
{
    const TGraph G = GerichteterK10();
    for (auto _ : state)
        benchmark::DoNotOptimize(FuehreAus(TBefehl::Hamilton, G));
}

void BM_TSPGerichtet(benchmark::State& state)
{
    const TGraph G = GerichteterK10();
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
BENCHMARK(BM_HamiltonkreisSuche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSPSuche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldKarpHamilton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeldKarpTSP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HamiltonkreisGerichtet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TSPGerichtet)->Unit(benchmark::kMicrosecond);
