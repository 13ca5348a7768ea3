#include "Checks.h"
#include "Listenbytes.h"
#include "Require.h"

#include "graph/dokument/Graphstand.h"
#include "graph/dokument/Verlauf.h"
#include "graph/bild/Zeichnung.h"
#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/Notation.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Exceptions.h"

#include <string_view>

namespace {

using TArt = TZeilenaenderung::TArt;

// A line the edit wrote reads by the commands' rules.
bool Liest(const TZeilenaenderung& a)
{
    const auto ansi = rtl::Utf8ToAnsi(a.Text);
    if (!ansi || ansi->empty())
        return false;
    if (a.Liste == TListe::Knoten)
        return true;
    try {
        LiesKantenzeile(*ansi);
    } catch (const rtl::EConvertError&) {
        return false;
    }
    return true;
}

} // namespace

void CheckListenbearbeitung(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return;
    // Five bytes: how many lines are node lines, which edit and the graph's
    // kind, the line it is about, two names. Then the lines, split at LF, up
    // to a NUL; after it, what is typed as a name or a weight.
    const std::size_t knotenzeilen = data[0] % (MaxKnoten + 2);
    const int art = data[1] % 8;
    const bool gerichtet = data[1] / 8 % 2 == 1;
    const std::int32_t zeile = data[2] % 16;
    const char von = static_cast<char>(data[3]), nach = static_cast<char>(data[4]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    const std::size_t nul = rest.find('\0');
    const std::string getippt(nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1));
    rest = rest.substr(0, nul);
    TListen vorher = ListenAus(rest, knotenzeilen);
    vorher.Gerichtet = gerichtet;

    TBearbeitung b;
    switch (art) {
    case 0:
        b = NeuerKnoten(vorher);
        break;
    case 1:
        b = MacheKnoten(vorher, von);
        break;
    case 2:
        b = NeueKante(vorher, von, nach);
        break;
    case 3:
        b = AendereGewicht(vorher, zeile, getippt);
        break;
    case 4:
        b = BenenneUm(vorher, zeile, getippt);
        break;
    case 5:
        b = EntferneKante(vorher, zeile);
        break;
    case 6:
        b = KehreUm(vorher, zeile);
        break;
    default:
        b = EntferneKnoten(vorher, zeile);
        break;
    }

    if (b.Abgelehnt()) {
        REQUIRE(b.Aenderungen.empty());
        return;
    }
    REQUIRE(b.Nachher == Angewandt(vorher, b.Aenderungen));
    REQUIRE(b.Nachher.Gerichtet == gerichtet);
    // Every change names a line that is there, and every line written reads.
    TListen jetzt = vorher;
    for (const TZeilenaenderung& a : b.Aenderungen) {
        const Zeilen& liste = a.Liste == TListe::Knoten ? jetzt.Knoten : jetzt.Kanten;
        if (a.Art != TArt::HaengeAn)
            REQUIRE(a.Zeile >= 1 && static_cast<std::size_t>(a.Zeile) <= liste.size());
        if (a.Art != TArt::Entferne)
            REQUIRE(Liest(a));
        if (a.Art == TArt::HaengeAn)
            REQUIRE(liste.size() < static_cast<std::size_t>(a.Liste == TListe::Knoten ? MaxKnoten : MaxKanten));
        jetzt = Angewandt(jetzt, {a});
    }
    REQUIRE(jetzt == b.Nachher);
    // Lines no change names stay as they were: a rename or a weight keeps
    // the number of lines, and differs only where it says.
    if (art == 3 || art == 4 || art == 6) {
        REQUIRE(b.Nachher.Knoten.size() == vorher.Knoten.size() && b.Nachher.Kanten.size() == vorher.Kanten.size());
        std::size_t anders = 0;
        for (std::size_t n = 0; n < vorher.Knoten.size(); ++n)
            anders += vorher.Knoten[n] != b.Nachher.Knoten[n];
        for (std::size_t n = 0; n < vorher.Kanten.size(); ++n)
            anders += vorher.Kanten[n] != b.Nachher.Kanten[n];
        REQUIRE(anders <= b.Aenderungen.size());
    }
    // Turned round twice, an arc's line is the line it was, byte for byte.
    if (art == 6)
        REQUIRE(KehreUm(b.Nachher, zeile).Nachher == vorher);

    // The places after it lie in the square, and one undo gives back the state before.
    const TGraphstand alt{vorher, {}};
    const TGraphstand neu = Bearbeitet(alt, b, TPunkt{static_cast<double>(data[3]) * 4, static_cast<double>(data[4]) * 4});
    REQUIRE(neu.Listen == b.Nachher);
    // The drawn nodes' places, as the picture takes them; its labels are the
    // drawing model's own target.
    const TZeichnung Z = Bildgraph(LiesListen(neu.Listen.Knoten, neu.Listen.Kanten).G);
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TPunkt ort = neu.Orte.Ort(i, Z.KnotenAnzahl);
        REQUIRE(ort == ImBild(ort));
    }
    TVerlauf verlauf(alt);
    verlauf.Merke(neu);
    REQUIRE(verlauf.Zurueck() == alt);
    REQUIRE(verlauf.Vor() == neu);
}
