// The K10 round trip's step run timed, as BM_AblaufBereit/TSP has it: built
// natively and as WebAssembly from the same sources, run by node, so the two
// are compared on one machine at one time.
#include "core/TestGraphs.h"

#include "graph/befehle/Ablauf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const long laeufe = argc > 1 ? std::max(1L, std::strtol(argv[1], nullptr, 10)) : 21;
    // The benchmark's complete graph on ten nodes.
    const TGraph G = VollstaendigerGraph();
    std::vector<double> ms;
    TSchrittnummer schritte = 0;
    for (long i = 0; i < laeufe; ++i) {
        // Made and let go, as the benchmark's loop does.
        const auto t0 = std::chrono::steady_clock::now();
        schritte = TAblauf(TBefehl::TSP, G).Anzahl();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("K10 TSP step run: %.3f ms (median of %ld, %lld steps)\n", ms[ms.size() / 2], laeufe,
                static_cast<long long>(schritte));
}
