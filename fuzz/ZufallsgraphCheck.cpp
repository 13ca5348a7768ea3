/*
 * Turns raw bytes into settings for a random graph and checks the lists generated from them
 * against the settings that Eingehalten returns. Equal settings must give equal lists, which must
 * read without an error. The directed and the undirected graph must agree edge by edge, and a
 * graph that is to be connected is searched from its first node.
 */
#include "Checks.h"
#include "Require.h"

#include "graph/modell/Zeilenlisten.h"
#include "graph/modell/Zufallsgraph.h"

#include <algorithm>
#include <cstring>
#include <set>

void CheckZufallsgraph(const std::uint8_t* data, std::size_t size)
{
    // The settings' fields from the bytes as they come, whatever their range.
    std::int32_t felder[6] = {};
    std::memcpy(felder, data, std::min(size, sizeof felder));
    const std::uint8_t schalter = size > sizeof felder ? data[sizeof felder] : 0;
    TZufallsvorgabe v{felder[0], (schalter & 1) != 0, felder[1], felder[2], felder[3], felder[4], (schalter & 2) != 0,
                      static_cast<std::uint32_t>(felder[5]), (schalter & 4) != 0};
    // The generator gets the raw v, while e holds the values its result is measured by.
    const TZufallsvorgabe e = Eingehalten(v);
    const TListen listen = Zufallsgraph(v);
    REQUIRE(listen == Zufallsgraph(v));
    REQUIRE(listen.Gerichtet == v.Gerichtet);
    const TListenlesung L = LiesListen(listen);
    REQUIRE(!L.HatFehler());
    REQUIRE(L.G.KnotenAnzahl == e.Knoten && e.Knoten >= ZufallMinKnoten && e.Knoten <= MaxKnoten);
    REQUIRE(L.G.KantenAnzahl == e.Kanten && e.Kanten <= Paare(e.Knoten));
    // Directed, the same pairs with the same weights as undirected, each arc one way.
    TZufallsvorgabe ungerichtet = v;
    ungerichtet.Gerichtet = false;
    const TListenlesung U = LiesListen(Zufallsgraph(ungerichtet));
    REQUIRE(U.G.KantenAnzahl == L.G.KantenAnzahl);
    std::set<std::pair<char, char>> paare;
    std::set<char> erreicht{L.G.Knoten[1]};
    for (int k = 1; k <= L.G.KantenAnzahl; ++k) {
        const TKante& kante = L.G.Kanten[k];
        const TKante& u = U.G.Kanten[k];
        REQUIRE(v.Gerichtet || kante.Von < kante.Nach);
        REQUIRE(std::min(kante.Von, kante.Nach) == u.Von && std::max(kante.Von, kante.Nach) == u.Nach);
        REQUIRE(kante.Gewicht == u.Gewicht);
        // u has its smaller name first, so arcs AB and BA would both arrive here as AB and the
        // second insert would fail.
        REQUIRE(paare.insert({u.Von, u.Nach}).second);
        REQUIRE(kante.Gewicht >= e.GewichtVon && kante.Gewicht <= e.GewichtBis);
    }
    if (!e.Zusammenhaengend)
        return;
    // Sweeps over the edges, ignoring their direction, until one adds no node. With the edges BC,
    // AB and the start A, the first sweep adds B, the second C, and the third ends the loop.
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
