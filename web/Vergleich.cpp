// Every command's answer over generated graphs, one JSON line each: built
// natively and as WebAssembly, the two outputs must be the same bytes.
#include "graph/befehle/Befehle.h"
#include "graph/modell/Zufallsgraph.h"
#include "web/Bruecke.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Text(const Zeilen& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen)
        text += z + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const long graphen = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 50;
    std::fputs(bruecke::Befehlstabelle().c_str(), stdout);
    std::fputc('\n', stdout);
    for (long seed = 1; seed <= graphen; ++seed) {
        // Small and large, sparse and dense, parts or one piece, weights
        // up to the field's width.
        TZufallsvorgabe v;
        v.Knoten = 2 + static_cast<std::int32_t>(seed % 11);
        v.Kanten = static_cast<std::int32_t>(seed * 7 % (Paare(v.Knoten) + 1));
        v.GewichtBis = seed % 3 == 0 ? 999 : 9;
        v.Zusammenhaengend = seed % 4 != 0;
        v.Startwert = static_cast<std::uint32_t>(seed);
        const TListen L = Zufallsgraph(Eingehalten(v));
        const std::string knoten = Text(L.Knoten), kanten = Text(L.Kanten);
        std::fputs(bruecke::Listenbild(knoten, kanten).c_str(), stdout);
        std::fputc('\n', stdout);
        const std::string start = std::to_string(1 + seed % v.Knoten);
        for (std::int32_t b = 0; b < static_cast<std::int32_t>(BefehlAnzahl); ++b) {
            std::fputs(bruecke::Befehlsergebnis(knoten, kanten, b, start).c_str(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return 0;
}
