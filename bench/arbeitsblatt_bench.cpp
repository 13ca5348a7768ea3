#include "graph/aufgaben/Arbeitsblatt.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// A sheet of six tasks of the hardest level with its answer key, from the
// seeds to the PDF's bytes: the tasks, their forms from the step runs, the
// pages laid out twice and painted once. The goal is a second.
void BM_ArbeitsblattSechsAufgaben(benchmark::State& state)
{
    const std::vector<TBefehl> befehle{TBefehl::Dijkstra,  TBefehl::BreitensucheMitQueue, TBefehl::FindeEulerkreis,
                                       TBefehl::TSP,       TBefehl::Kruskal,              TBefehl::Tiefensuche};
    std::uint32_t startwert = 0;
    for (auto _ : state) {
        const TArbeitsblatt blatt = Arbeitsblatt(befehle, TStufe::Schwer, startwert += 6, befehle.size());
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(SchreibeArbeitsblattPdf(pdf, blatt));
    }
}

} // namespace

BENCHMARK(BM_ArbeitsblattSechsAufgaben)->Unit(benchmark::kMillisecond);
