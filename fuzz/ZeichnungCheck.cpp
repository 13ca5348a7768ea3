#include "Austausch.h"
#include "Checks.h"
#include "Listenbytes.h"
#include "Require.h"

#include "core/Bildgrenzen.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/bild/Anordnen.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/bild/Zeichnung.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/Exceptions.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The labels' sizes of the drawing window's zoom, and one beyond them.
constexpr double Masse[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5};

constexpr std::int32_t LinienBis = 16;

// How many nodes a round trip's step run may have here: beyond, the
// exhaustive search takes seconds.
constexpr std::int32_t RundreiseKnoten = 5;

// What the picture shows: byte 0 nothing, a command's result or a step of
// its run, in the table's order; as the window shows a command that fails,
// its message.
THervorhebung Gezeigt(const TGraph& G, std::uint8_t was, std::int32_t start, std::uint8_t stelle)
{
    const std::size_t anzahl = std::size(AlleBefehle);
    const std::size_t wahl = was % (2 * anzahl + 1);
    if (wahl == 0)
        return {};
    const TBefehl befehl = AlleBefehle[(wahl - 1) % anzahl];
    const bool schritt = wahl > anzahl;
    try {
        if (!schritt)
            return HervorhebungAus(FuehreAus(befehl, G, start), G);
        if (!HatAblauf(befehl)
            || ((befehl == TBefehl::Hamilton || befehl == TBefehl::TSP) && G.KnotenAnzahl > RundreiseKnoten))
            return {};
        const TAblauf A(befehl, G, start);
        return HervorhebungAus(A.Schritt(A.Letzter() * stelle / 255), A);
    } catch (const rtl::Exception& e) {
        return FehlerHervorhebung(e.Message);
    }
}

} // namespace

void CheckZeichnung(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t Kopf = 5;
    if (size < Kopf)
        return;
    const double mass = Masse[data[0] % std::size(Masse)];
    // The screen's circles grow with the zoom, an export's keep their size.
    const double knotenmass = (data[0] / std::size(Masse)) % 2 == 0 ? mass : 1.0;
    // The lists of a directed graph, each line an arc with its head.
    const bool gerichtet = (data[0] / (2 * std::size(Masse))) % 2 == 1;
    const std::size_t orte = data[4] & 0x7F;
    const bool ausbreiten = (data[4] & 0x80) != 0;
    std::size_t pos = Kopf;

    // Places as a drag leaves them, anywhere around the square, of the first
    // nodes and placeholders.
    TAnordnung A;
    for (std::size_t n = 0; n < orte && pos + 5 <= size; ++n, pos += 5) {
        const auto zahl = [&](std::size_t i) { return static_cast<double>((data[i] | data[i + 1] << 8) % 1201) - 100; };
        A.Setze(1 + data[pos] % 32, {zahl(pos + 1), zahl(pos + 3)});
    }

    // The lists, read as the drawing reads them while they are typed.
    if (pos >= size)
        return;
    const std::size_t knotenzeilen = data[pos] % (MaxKnoten + 2);
    TListen L = ListenAus({reinterpret_cast<const char*>(data) + pos + 1, size - pos - 1}, knotenzeilen);
    L.Gerichtet = gerichtet;
    const TGraph G = LiesListen(L).G;
    // Placing labels costs the square of the lines; the pictures of large
    // graphs are the property test's (tests/core/zeichnung_test.cpp).
    if (G.KantenAnzahl > LinienBis)
        return;

    // Spreading out costs the square of the nodes, hundreds of placeholders too many.
    // It starts from the circle and looks at the lines only, so the picture
    // without places and labels serves.
    if (ausbreiten)
        if (const TZeichnung roh = Bildgraph(G); roh.KnotenAnzahl <= 2 * MaxKnoten)
            A = Anordnen(roh);
    const TZeichnung Z = ZeichnungAus(G, A, Gezeigt(G, data[1], data[2] % (MaxKnoten + 2), data[3]), mass,
                                      knotenmass);
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        REQUIRE(Z.Knoten[i].Ort == ImBild(Z.Knoten[i].Ort));
    const std::string draussen = Hinausragend(Z);
    if (!draussen.empty())
        std::fprintf(stderr, "%s", draussen.c_str());
    REQUIRE(draussen.empty());
    // Any lists' picture, exported, opens again with its names.
    static_assert(LinienBis <= ZurueckBisKanten);
    KommtZurueck(G, Z);
}
