#include "Checks.h"
#include "Listenbytes.h"
#include "Require.h"

#include "graph/konstruktion/Konstruktion.h"
#include "graph/modell/Listenbearbeitung.h"

#include <string>
#include <string_view>
#include <vector>

void CheckKonstruktion(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return;
    // Five bytes: the dialog's row, the comparison, the number, the start's
    // name, how many lines are node lines (the high bit: directed). Then the
    // lists' lines up to a NUL; after it the typed order or distances.
    static const std::vector<TBedingungszeile> zeilen = Bedingungszeilen();
    const TBedingungszeile& zeile = zeilen[data[0] % zeilen.size()];
    TBedingung b;
    b.Art = zeile.Art;
    b.Befehl = zeile.Befehl;
    b.Vergleich = static_cast<TVergleich>(data[1] % 3);
    b.Zahl = static_cast<std::int8_t>(data[2]);
    b.Start = static_cast<char>(data[3]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    const std::size_t nul = rest.find('\0');
    const std::string_view getippt = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
    TListen L = ListenAus(rest.substr(0, nul), (data[4] & 0x7F) % (MaxKnoten + 2));
    L.Gerichtet = (data[4] & 0x80) != 0;
    const TGraph G = LiesListen(L).G;
    // The round trips' searches grow fast; seven nodes keep a run short.
    if ((b.Art == TBedingungsart::Hamiltonkreis || b.Art == TBedingungsart::KeinHamiltonkreis ||
         b.Art == TBedingungsart::Rundreiselaenge) &&
        G.KnotenAnzahl > 7)
        return;

    // Typed distances read whole or not at all, and read back the same.
    const TEntfernungslesung entfernungen = LiesEntfernungen(getippt);
    REQUIRE(entfernungen.Fehler.empty() != entfernungen.Entfernungen.empty());
    if (entfernungen.Fehler.empty())
        REQUIRE(LiesEntfernungen(Entfernungstext(entfernungen.Entfernungen)).Entfernungen ==
                entfernungen.Entfernungen);
    b.Folge = std::string(getippt);
    b.Abstaende = entfernungen.Entfernungen;

    // A condition is met without a reason or not met with one, the same each time.
    const TBedingungspruefung p = Pruefe(b, G);
    REQUIRE(p.Erfuellt == p.Grund.empty());
    const TBedingungspruefung nochmal = Pruefe(b, G);
    REQUIRE(nochmal.Erfuellt == p.Erfuellt && nochmal.Grund == p.Grund);
    REQUIRE(!Bedingungstext(b).empty());
}
