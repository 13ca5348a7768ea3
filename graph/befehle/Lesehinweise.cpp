/*
 * Turns the findings of a lenient list reading into German sentences for the user. One path walks
 * the findings in list order and lets the command's edge rule decide which of them matter, going
 * back from a line to its edge to say why the edge is dropped. The other collects only the errors
 * below a fixed heading. Both return an empty text when there is nothing to say.
 */
#include "graph/befehle/Lesehinweise.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/Convert.h"

namespace {

// The edge of G that list line zeile gave; 0 for none.
std::int32_t KanteDerZeile(const TListenlesung& L, std::int32_t zeile)
{
    for (std::int32_t k = 1; k <= GenutzteKanten(L.G); ++k)
        if (L.KantenZeile[k] == zeile)
            return k;
    return 0;
}

// "den Knoten „X“", "die Knoten „X“ und „Y“": the ends that no node line names.
std::string Fehlende(const TGraph& G, const TKante& kante)
{
    std::string fehlt;
    // A loop on an unknown node has the same name at both ends. The search in fehlt keeps it from
    // being listed twice, so fehlt ends up with no, one or two names.
    for (char name : {kante.Von, kante.Nach})
        if (ErsterKnoten(G, name) == 0 && fehlt.find(name) == std::string::npos)
            fehlt += name;
    if (fehlt.empty())
        return {};
    const auto zitat = [](char name) { return "„" + Anzeigename(name) + "“"; };
    return fehlt.size() == 1 ? "den Knoten " + zitat(fehlt[0]) : "die Knoten " + zitat(fehlt[0]) + " und " + zitat(fehlt[1]);
}

} // namespace

std::string Lesehinweise(TBefehl befehl, const TListenlesung& L)
{
    const TKantenregel regel = Befehlsart(befehl).Kantenregel;
    const std::string befehlsname = std::string("„") + Befehlsname(befehl) + "“";
    std::string text;
    // The line break goes in front of each sentence but the first, so the text does not end in
    // one.
    const auto satz = [&](const std::string& s) { text += (text.empty() ? "" : "\n") + s + "."; };
    for (const TBefund& b : L.Befunde) {
        switch (b.Art) {
        case TBefundart::LangerName:
        case TBefundart::DoppelterName:
            satz(b.Text);
            break;
        case TBefundart::GewichtGekuerzt:
            // The Euler operations do not read the weight.
            if (regel != TKantenregel::Namen)
                satz(b.Text);
            break;
        case TBefundart::UnbekannterKnoten:
        case TBefundart::KeineKante: {
            // Under this rule neither an unknown name nor the weight drops an edge, so there is
            // nothing to report.
            if (regel == TKantenregel::Namen)
                break;
            const std::int32_t k = KanteDerZeile(L, b.Stelle.Zeile);
            // Without an edge from that line there are no ends and no weight to name.
            if (k == 0)
                break;
            const TKante& kante = L.G.Kanten[k];
            const std::string fehlt = Fehlende(L.G, kante);
            // A line with both findings is left out once, for its names.
            if (b.Art == TBefundart::UnbekannterKnoten)
                satz(ZeileDer(b.Stelle) + ": " + fehlt + " gibt es in der Liste der Knoten nicht, " + befehlsname
                     + " lässt die Kante weg");
            else if (fehlt.empty() && !ZaehltAlsKante(regel, kante))
                satz(ZeileDer(b.Stelle) + ": " + befehlsname + " zählt das Gewicht " + rtl::IntToStr(kante.Gewicht)
                     + " nicht als Kante, die Zeile fällt weg");
            break;
        }
        default:
            break;
        }
    }
    return text;
}

std::string NichtGelesen(const TListenlesung& L)
{
    if (!L.HatFehler())
        return {};
    std::string text = "Die Listen lassen sich so nicht lesen, gezeigt ist der letzte lesbare Stand:";
    for (const TBefund& b : L.Befunde)
        if (b.IstFehler())
            text += "\n" + b.Text;
    return text;
}
