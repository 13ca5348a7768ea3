#include "core/TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/ueben/Uebung.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

// Ten nodes on a cycle, each pair of neighbours joined ten times: the most
// edges there can be, every degree even, so the construction walks them all.
TGraph Eulergraph()
{
    TGraph G;
    G.KnotenAnzahl = MaxKnoten;
    for (int i = 1; i <= MaxKnoten; ++i)
        G.Knoten[i] = static_cast<char>('A' + i - 1);
    for (int k = 1; k <= MaxKanten; ++k) {
        const int i = (k - 1) % MaxKnoten + 1;
        G.Kanten[k] = {G.Knoten[i], G.Knoten[i % MaxKnoten + 1], k};
    }
    G.KantenAnzahl = MaxKanten;
    return G;
}

TGraph GraphFuer(TBefehl befehl)
{
    TGraph G = befehl == TBefehl::FindeEulerkreis || befehl == TBefehl::ExistenzEulerkreis ? Eulergraph()
                                                                                         : VollstaendigerGraph();
    // The order of arcs: every pair as an arc from the earlier node, so the
    // sorting takes every arc away and each node is a component alone.
    G.Gerichtet = Befehlsart(befehl).Familie == TFamilie::Ordnung;
    return G;
}

// What the round trips' step run is measured against: the same exhaustive
// search from node 1 as tight as it goes, the weights in a plain array, the
// nodes off the path as bits, the path in an array and the best one copied.
struct TKnappeSuche {
    std::int64_t W[MaxKnoten + 1][MaxKnoten + 1]{};
    int Weg[MaxKnoten + 1]{};
    int BesterWeg[MaxKnoten + 1]{};
    std::int64_t Beste = 0;

    void Suche(int k, int tiefe, unsigned frei, std::int64_t laenge)
    {
        Weg[tiefe] = k;
        if (frei == 0) {
            if (W[k][1] >= 0 && laenge + W[k][1] < Beste) {
                Beste = laenge + W[k][1];
                std::copy(std::begin(Weg), std::end(Weg), std::begin(BesterWeg));
            }
            return;
        }
        for (unsigned f = frei; f != 0; f &= f - 1) {
            const int i = std::countr_zero(f);
            if (W[k][i] >= 0)
                Suche(i, tiefe + 1, frei & ~(1U << i), laenge + W[k][i]);
        }
    }
};

void BM_KnappeTSPSuche(benchmark::State& state)
{
    const TGraph G = VollstaendigerGraph();
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    for (auto _ : state) {
        TKnappeSuche S;
        for (int i = 1; i <= G.KnotenAnzahl; ++i)
            for (int j = 1; j <= G.KnotenAnzahl; ++j)
                S.W[i][j] = IstMatrixkante(M[i][j]) ? M[i][j] : -1;
        S.Beste = std::numeric_limits<std::int64_t>::max();
        S.Suche(1, 1, ((1U << (G.KnotenAnzahl + 1)) - 1) & ~3U, 0);
        benchmark::DoNotOptimize(S.BesterWeg);
    }
}

// Ready to step: the run once, its steps counted, the last one kept. The
// counter MiB is what the run holds while it is stepped through.
void BM_AblaufBereit(benchmark::State& state, TBefehl befehl)
{
    const TGraph G = GraphFuer(befehl);
    std::size_t speicher = 0;
    for (auto _ : state) {
        const TAblauf A(befehl, G);
        speicher = A.Speicher();
        benchmark::DoNotOptimize(speicher);
    }
    state.counters["MiB"] = static_cast<double>(speicher) / (1 << 20);
}

// One step shown, the panel's tables included, at the given per mille of the
// run; 1000 stands for the step before the last, which takes a run of
// almost the whole search (the last itself is kept).
void BM_Schritt(benchmark::State& state, TBefehl befehl)
{
    const TAblauf A(befehl, GraphFuer(befehl));
    const TSchrittnummer k = std::min(A.Letzter() - 1, A.Letzter() * state.range(0) / 1000);
    for (auto _ : state) {
        const TSchritt S = A.Schritt(k);
        benchmark::DoNotOptimize(Arbeitsstand(A.Graph(), S));
    }
    state.counters["Schritte"] = static_cast<double>(A.Anzahl());
}

// The small runs whole: every step's state at once.
void BM_AlleSchritte(benchmark::State& state, TBefehl befehl)
{
    const TAblauf A(befehl, GraphFuer(befehl));
    for (auto _ : state)
        benchmark::DoNotOptimize(A.Schritte(0, A.Letzter()));
    state.counters["Schritte"] = static_cast<double>(A.Anzahl());
}

// Practising begins: the questions read from the run, which is there.
void BM_Fragen(benchmark::State& state, TBefehl befehl)
{
    const TAblauf A(befehl, GraphFuer(befehl));
    std::size_t fragen = 0;
    for (auto _ : state) {
        fragen = Fragen(A).size();
        benchmark::DoNotOptimize(fragen);
    }
    state.counters["Fragen"] = static_cast<double>(fragen);
}

// The plain algorithm, unobserved: its observer's hooks, the choice among
// them, are empty, so this is the loop as it was.
void BM_Verfahren(benchmark::State& state, TBefehl befehl)
{
    const TGraph G = VollstaendigerGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainList(befehl, G, 1));
}

} // namespace

BENCHMARK_CAPTURE(BM_Verfahren, Tiefensuche, TBefehl::Tiefensuche)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verfahren, TiefensucheMitStack, TBefehl::TiefensucheMitStack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verfahren, BreitensucheMitQueue, TBefehl::BreitensucheMitQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verfahren, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_AblaufBereit, TSP, TBefehl::TSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnappeTSPSuche)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Hamilton, TBefehl::Hamilton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Schritt, TSP, TBefehl::TSP)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Schritt, Hamilton, TBefehl::Hamilton)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_AblaufBereit, ExistenzEulerkreis, TBefehl::ExistenzEulerkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, FindeEulerkreis, TBefehl::FindeEulerkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Tiefensuche, TBefehl::Tiefensuche)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, TiefensucheMitStack, TBefehl::TiefensucheMitStack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, BreitensucheMitQueue, TBefehl::BreitensucheMitQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Kruskal, TBefehl::Kruskal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Prim, TBefehl::Prim)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_AlleSchritte, ExistenzEulerkreis, TBefehl::ExistenzEulerkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, FindeEulerkreis, TBefehl::FindeEulerkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, Tiefensuche, TBefehl::Tiefensuche)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, TiefensucheMitStack, TBefehl::TiefensucheMitStack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, BreitensucheMitQueue, TBefehl::BreitensucheMitQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, Kruskal, TBefehl::Kruskal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, Prim, TBefehl::Prim)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Fragen, TSP, TBefehl::TSP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fragen, Hamilton, TBefehl::Hamilton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fragen, FindeEulerkreis, TBefehl::FindeEulerkreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fragen, Dijkstra, TBefehl::Dijkstra)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fragen, Prim, TBefehl::Prim)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_AblaufBereit, TopologischeSortierung, TBefehl::TopologischeSortierung)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, StarkeZusammenhangskomponenten, TBefehl::StarkeZusammenhangskomponenten)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, TopologischeSortierung, TBefehl::TopologischeSortierung)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, StarkeZusammenhangskomponenten, TBefehl::StarkeZusammenhangskomponenten)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fragen, StarkeZusammenhangskomponenten, TBefehl::StarkeZusammenhangskomponenten)
    ->Unit(benchmark::kMicrosecond);
// The matrix runs on ten nodes: a step per pass and per changed cell.
BENCHMARK_CAPTURE(BM_AblaufBereit, Floyd, TBefehl::Floyd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AblaufBereit, Warshall, TBefehl::Warshall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlleSchritte, Floyd, TBefehl::Floyd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fragen, Floyd, TBefehl::Floyd)->Unit(benchmark::kMicrosecond);
