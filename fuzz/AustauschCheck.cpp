#include "Austausch.h"
#include "Checks.h"
#include "Require.h"

#include "graph/bild/Zeichnung.h"
#include "graph/datei/DotDatei.h"
#include "graph/datei/Fremdformate.h"
#include "graph/datei/GraphmlDatei.h"
#include "graph/datei/TikzAusgabe.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/Exceptions.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using Leser = TFremdgraph (*)(std::string_view);

// No byte that begins no character: the window shows messages as UTF-8.
bool GueltigesUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t anfang = pos;
        if (Utf8Zeichen(text, pos) == 0xFFFD && text.substr(anfang, 3) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

} // namespace

void KommtZurueck(const TGraph& G, const TZeichnung& Z)
{
    const struct {
        std::string text;
        Leser lies;
        TDateiart art;
    } formate[] = {{Dotdatei(G, Z), LiesDot, TDateiart::Dot}, {Graphmldatei(G, Z), LiesGraphml, TDateiart::Graphml}};
    for (const auto& f : formate) {
        REQUIRE(Dateiart(f.text) == f.art);
        TEingelesen wieder;
        try {
            wieder = Uebernimm(f.lies(f.text));
        } catch (const rtl::Exception& e) {
            std::fprintf(stderr, "%s\n%s\n", e.Message.c_str(), f.text.c_str());
            REQUIRE(!"what was written reads");
        }
        // The names of the node lines and those the edge lines give.
        bool listennamen = true;
        for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
            listennamen = listennamen && Listenname(G.Knoten[i]);
        for (std::int32_t k = 1; k <= G.KantenAnzahl; ++k)
            listennamen = listennamen && Listenname(G.Kanten[k].Von) && Listenname(G.Kanten[k].Nach);
        for (std::int32_t i = 1; i <= wieder.Graph.KnotenAnzahl; ++i)
            REQUIRE(Listenname(wieder.Graph.Knoten[i]));
        // A name no list can hold (only the core's lines make one) comes
        // back as a letter; every other name as itself.
        REQUIRE(!listennamen || (KnotenZeilen(wieder.Graph) == KnotenZeilen(G) &&
                                 KantenZeilen(wieder.Graph) == KantenZeilen(G)));
        REQUIRE(!listennamen || (!wieder.Buchstaben && wieder.Umbenannt.empty()));
        // Of the same kind, every arc the same way round (the lines above).
        REQUIRE(wieder.Graph.Gerichtet == G.Gerichtet);
        REQUIRE(listennamen || wieder.Buchstaben);
        // Graphen writes every edge's weight.
        REQUIRE(wieder.OhneGewicht.empty());
        REQUIRE(wieder.Orte.has_value() == (Z.KnotenAnzahl > 0));
        for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
            const TPunkt p = Z.Knoten[i].Ort;
            REQUIRE(wieder.Orte->Ort(i, Z.KnotenAnzahl) == (TPunkt{std::round(p.X), std::round(p.Y)}));
        }
    }
    // TikZ of any graph is ASCII but for its comments.
    const std::string tex = Tikzdokument(G, Z);
    bool kommentar = false;
    for (std::size_t i = 0; i < tex.size(); ++i) {
        if (tex[i] == '\n')
            kommentar = false;
        else if (tex[i] == '%' && (i == 0 || tex[i - 1] != '\\'))
            kommentar = true;
        REQUIRE(kommentar || tex[i] == '\n' || (tex[i] >= 32 && tex[i] < 127));
    }
}

namespace {

void Pruefe(Leser lies, const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TEingelesen E;
    try {
        E = Uebernimm(lies(bytes));
    } catch (const rtl::Exception& e) {
        REQUIRE(!e.Message.empty() && GueltigesUtf8(e.Message));
        return;
    }
    const TGraph& G = E.Graph;
    REQUIRE(G.KnotenAnzahl >= 0 && G.KnotenAnzahl <= MaxKnoten && G.KantenAnzahl >= 0 && G.KantenAnzahl <= MaxKanten);
    for (std::int32_t i = 1; i <= G.KnotenAnzahl; ++i)
        REQUIRE(Listenname(G.Knoten[i]));
    for (const TUmbenennung& u : E.Umbenannt)
        REQUIRE(GueltigesUtf8(u.Kennung));
    REQUIRE(GueltigesUtf8(Umbenennungsmeldung(E)) && GueltigesUtf8(Umbenennungsliste(E)));
    const std::int32_t gezeichnet = Bildgraph(G).KnotenAnzahl;
    for (std::int32_t i = 1; E.Orte && i <= gezeichnet; ++i) {
        const TPunkt p = E.Orte->Ort(i, gezeichnet);
        REQUIRE(p.X >= Bildrand && p.X <= Bildseite - Bildrand && p.Y >= Bildrand && p.Y <= Bildseite - Bildrand);
    }
    if (G.KantenAnzahl <= ZurueckBisKanten) {
        KommtZurueck(G, ZeichnungAus(G, E.Orte.value_or(TAnordnung{}), THervorhebung{}));
        // The same lines as the other kind come back as that kind.
        TGraph andere = G;
        andere.Gerichtet = !G.Gerichtet;
        KommtZurueck(andere, ZeichnungAus(andere, E.Orte.value_or(TAnordnung{}), THervorhebung{}));
    }
}

} // namespace

void CheckDot(const std::uint8_t* data, std::size_t size)
{
    Pruefe(LiesDot, data, size);
}

void CheckGraphml(const std::uint8_t* data, std::size_t size)
{
    Pruefe(LiesGraphml, data, size);
}
