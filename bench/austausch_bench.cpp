/*
 * Times writing the marked K10 to an exchange format and reading it back. Each benchmark receives
 * its format as an enum value cast to int, which state.range(0) returns, and prepares its input
 * before the loop, so that only the conversion is timed.
 */
#include "K10Bild.h"

#include "graph/bild/Zeichnung.h"
#include "graph/datei/Fremdformate.h"

#include <benchmark/benchmark.h>

namespace {

// The largest drawing as TikZ, DOT and GraphML.
void BM_SchreibeK10MitTSP(benchmark::State& state)
{
    const auto format = static_cast<TExportformat>(state.range(0));
    // This first use also fills the statics behind K10() and TSP(), so the loop pays for neither.
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    for (auto _ : state)
        benchmark::DoNotOptimize(Exporttext(format, K10(), Z));
}

// Opening what was written: the lists and places of the K10 back.
void BM_OeffneK10(benchmark::State& state)
{
    const auto format = static_cast<TExportformat>(state.range(0));
    const std::string text = Exporttext(format, K10(), ZeichnungAus(K10(), {}, TSP()));
    for (auto _ : state)
        benchmark::DoNotOptimize(LiesEingabe(text));
}

} // namespace

BENCHMARK(BM_SchreibeK10MitTSP)
    ->ArgName("tikz_dot_graphml")
    ->Arg(static_cast<int>(TExportformat::Tikz))
    ->Arg(static_cast<int>(TExportformat::Dot))
    ->Arg(static_cast<int>(TExportformat::Graphml))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OeffneK10)
    ->ArgName("dot_graphml")
    ->Arg(static_cast<int>(TExportformat::Dot))
    ->Arg(static_cast<int>(TExportformat::Graphml))
    ->Unit(benchmark::kMicrosecond);
