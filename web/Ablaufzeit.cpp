// The K10 round trip's step run timed, as BM_AblaufBereit/TSP has it, and
// the bridge's answer that starts it in the page: built natively and as
// WebAssembly from the same sources, run by node, so the two are compared
// on one machine at one time.
#include "core/TestGraphs.h"

#include "graph/befehle/Ablauf.h"
#include "web/Bruecke.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The median of laeufe runs of lauf, in milliseconds.
template <class Lauf>
double Median(long laeufe, Lauf lauf)
{
    std::vector<double> ms;
    for (long i = 0; i < laeufe; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        lauf();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const long laeufe = argc > 1 ? std::max(1L, std::strtol(argv[1], nullptr, 10)) : 21;
    // The benchmark's complete graph on ten nodes.
    const TGraph G = VollstaendigerGraph();
    TSchrittnummer schritte = 0;
    // Made and let go, as the benchmark's loop does.
    const double lauf = Median(laeufe, [&] { schritte = TAblauf(TBefehl::TSP, G).Anzahl(); });
    std::printf("K10 TSP step run: %.3f ms (median of %ld, %lld steps)\n", lauf, laeufe,
                static_cast<long long>(schritte));

    // The same graph typed into the page's lists, and the page's question.
    std::string knoten, kanten;
    for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
        knoten += std::string(1, G.Knoten[i]) + "\n";
    for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
        kanten += std::string{G.Kanten[k].Von, G.Kanten[k].Nach, ','} + std::to_string(G.Kanten[k].Gewicht) + "\n";
    bruecke::Merke(knoten, kanten);
    std::size_t laenge = 0;
    const double antwort = Median(laeufe, [&] { laenge = bruecke::Ablauf(static_cast<std::int32_t>(TBefehl::TSP), "").size(); });
    std::printf("K10 TSP step run at the bridge: %.3f ms (median of %ld, %zu bytes)\n", antwort, laeufe, laenge);
}
