#include "Algorithms.h"
#include "Checks.h"
#include "Listenbytes.h"
#include "Require.h"

#include "graph/befehle/Befehle.h"
#include "graph/befehle/Lesehinweise.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/Exceptions.h"

#include <string>
#include <string_view>

void CheckZeilenlisten(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    // The first byte tells how many of the lines after it, split at LF as
    // the lists give them, are node lines; the others are edge lines.
    const std::size_t knotenzeilen = data[0] % (MaxKnoten + 2);
    const TListen listen = ListenAus({reinterpret_cast<const char*>(data) + 1, size - 1}, knotenzeilen);
    const Zeilen& knoten = listen.Knoten;
    const Zeilen& kanten = listen.Kanten;

    // The lenient reading, as the views take the lists, and what it tells
    // below a command's result (one command per input): one sentence per
    // line, each naming its line.
    const std::uint64_t auswahl = Auswahl(data, size);
    const TListenlesung L = LiesListen(knoten, kanten);
    REQUIRE(NichtGelesen(L).empty() == !L.HatFehler());
    for (TBefehl befehl : {AlleBefehle[auswahl % AlleBefehle.size()]}) {
        const std::string alle = Lesehinweise(befehl, L);
        std::string_view hinweise = alle;
        while (!hinweise.empty()) {
            REQUIRE(hinweise.starts_with("Zeile "));
            const std::size_t ende = hinweise.find('\n');
            REQUIRE(hinweise.substr(0, ende).ends_with("."));
            hinweise.remove_prefix(ende == std::string_view::npos ? hinweise.size() : ende + 1);
        }
    }

    TGraph G;
    try {
        G = GraphAusZeilen(knoten, kanten);
    } catch (const rtl::Exception&) {
        return;
    }
    REQUIRE(G.KnotenAnzahl == static_cast<int>(knoten.size()) && G.KantenAnzahl == static_cast<int>(kanten.size()));
    for (int i = 1; i <= G.KnotenAnzahl; ++i)
        REQUIRE(G.Knoten[i] == knoten[i - 1][0]);
    for (int k = 1; k <= G.KantenAnzahl; ++k)
        REQUIRE(G.Kanten[k].Von == kanten[k - 1][0] && G.Kanten[k].Nach == kanten[k - 1][1]);
    CheckEveryAlgorithm(G, auswahl);
    CheckSavedGraphOpensAgain(G);
}
