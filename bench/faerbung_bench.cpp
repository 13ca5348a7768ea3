#include "core/TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/verfahren/Faerbung.h"

#include <benchmark/benchmark.h>

namespace {

// The wheel on ten nodes: a hub J around the odd cycle A to I. Its largest
// clique has three nodes, yet it needs four colours, so the exact search
// tries every colouring with three before it succeeds: the longest search
// ten nodes give among the graphs that pupils meet.
TGraph Rad()
{
    Zeilen kanten;
    const std::string rand = "ABCDEFGHI";
    for (std::size_t i = 0; i < rand.size(); ++i) {
        kanten.push_back(std::string{rand[i], rand[(i + 1) % rand.size()]} + ",1");
        kanten.push_back(std::string{rand[i], 'J'} + ",1");
    }
    return MakeGraph("ABCDEFGHIJ", kanten);
}

void BM_ChromatischeZahlRad(benchmark::State& state)
{
    const TGraph G = Rad();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChromatischeZahl(G));
}

// The menu's command: result and facts, which run the search once more.
void BM_ChromatischeZahlBefehl(benchmark::State& state)
{
    const TGraph G = Rad();
    for (auto _ : state)
        benchmark::DoNotOptimize(FuehreAus(TBefehl::ChromatischeZahl, G));
}

// The step run, counted through to its end.
void BM_ChromatischeZahlAblauf(benchmark::State& state)
{
    const TGraph G = Rad();
    for (auto _ : state)
        benchmark::DoNotOptimize(TAblauf(TBefehl::ChromatischeZahl, G).Letzter());
}

void BM_WelshPowellBefehl(benchmark::State& state)
{
    const TGraph G = Rad();
    for (auto _ : state)
        benchmark::DoNotOptimize(FuehreAus(TBefehl::FaerbenWelshPowell, G));
}

} // namespace

BENCHMARK(BM_ChromatischeZahlRad);
BENCHMARK(BM_ChromatischeZahlBefehl);
BENCHMARK(BM_ChromatischeZahlAblauf);
BENCHMARK(BM_WelshPowellBefehl);
