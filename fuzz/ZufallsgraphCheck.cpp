/*
 * Generates a random graph from raw settings and checks it against those settings as Eingehalten
 * returns them. The generator gets the raw values, so it must arrive at the same limits itself.
 * The lists are read back by LiesListen, and counts, edges, weights and, if asked for,
 * connectedness are checked on that graph.
 */
#include "Checks.h"
#include "Require.h"

#include "graph/modell/Zeilenlisten.h"
#include "graph/modell/Zufallsgraph.h"

#include <cstring>
#include <set>

void CheckZufallsgraph(const std::uint8_t* data, std::size_t size)
{
    // The settings' fields from the bytes as they come, whatever their range.
    std::int32_t felder[6] = {};
    // Fields beyond a short input stay zero.
    std::memcpy(felder, data, std::min(size, sizeof felder));
    const std::uint8_t schalter = size > sizeof felder ? data[sizeof felder] : 0;
    TZufallsvorgabe v{felder[0], (schalter & 1) != 0, felder[1], felder[2], felder[3], felder[4], (schalter & 2) != 0,
                      static_cast<std::uint32_t>(felder[5])};
    const TZufallsvorgabe e = Eingehalten(v);
    const TListen listen = Zufallsgraph(v);
    REQUIRE(listen == Zufallsgraph(v));
    const TListenlesung L = LiesListen(listen.Knoten, listen.Kanten);
    REQUIRE(!L.HatFehler());
    REQUIRE(L.G.KnotenAnzahl == e.Knoten && e.Knoten >= ZufallMinKnoten && e.Knoten <= MaxKnoten);
    REQUIRE(L.G.KantenAnzahl == e.Kanten && e.Kanten <= Paare(e.Knoten));
    std::set<std::pair<char, char>> paare;
    std::set<char> erreicht{L.G.Knoten[1]};
    for (int k = 1; k <= L.G.KantenAnzahl; ++k) {
        const TKante& kante = L.G.Kanten[k];
        // The order rules out loops and reversed twins, so the set catches every repeated pair:
        // B-A fails the comparison, a second A-B the insertion.
        REQUIRE(kante.Von < kante.Nach && paare.insert({kante.Von, kante.Nach}).second);
        REQUIRE(kante.Gewicht >= e.GewichtVon && kante.Gewicht <= e.GewichtBis);
    }
    if (!e.Zusammenhaengend)
        return;
    // Passes repeat until none adds a node, as edge order may delay one: from A, the edges C-D,
    // A-B, B-C reach D only in the second pass.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int k = 1; k <= L.G.KantenAnzahl; ++k)
            if (erreicht.count(L.G.Kanten[k].Von) != erreicht.count(L.G.Kanten[k].Nach)) {
                erreicht.insert(L.G.Kanten[k].Von);
                erreicht.insert(L.G.Kanten[k].Nach);
                weiter = true;
            }
    }
    REQUIRE(static_cast<int>(erreicht.size()) == e.Knoten);
}
