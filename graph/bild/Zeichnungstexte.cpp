/*
 * Turns a finished drawing into German sentences for a screen reader, and builds the window title
 * and the lines of the status line. The description is put together from a graph part and a result
 * part. Both first sort names and lines into lists of strings and then hand each list to one
 * helper, which writes a sentence or nothing. The functions keep no state between calls and only
 * read the drawing and the findings.
 */
#include "graph/bild/Zeichnungstexte.h"

#include "rtl/Convert.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using rtl::IntToStr;

std::string Aufzaehlung(const std::vector<std::string>& teile)
{
    std::string text;
    for (const std::string& teil : teile)
        text += (text.empty() ? "" : ", ") + teil;
    return text;
}

// In a directed picture Von is the arc's start, so the arrow reads the right way without looking
// at the drawing order.
std::string Linie(const TZeichnung& Z, const TBildkante& linie)
{
    if (linie.Schleife())
        return "Schleife an " + Z.Knoten[linie.Von].Anzeige;
    return Z.Knoten[linie.Von].Anzeige + (Z.Gerichtet ? "→" : "–") + Z.Knoten[linie.Nach].Anzeige;
}

// Each text brings its own leading space, so it can be appended straight after the weight; an
// ordinary edge adds nothing.
const char* Artwort(TKantenart art)
{
    switch (art) {
    case TKantenart::Kante:
        break;
    case TKantenart::Gewicht0:
        return " (gestrichelt, zählt nur für Dijkstra und den Eulerkreis)";
    case TKantenart::Negativ:
        return " (gestrichelt, zählt nur für den Eulerkreis)";
    case TKantenart::Unendlich:
        return " (gestrichelt, steht in der Matrix für keine Kante)";
    }
    return "";
}

// An empty list adds nothing, so callers pass every list unchecked. The sentence starts with a
// space because it follows earlier text: "Start" with A and B gives " Start: A, B."
void Satz(std::string& text, const std::string& anfang, const std::vector<std::string>& teile)
{
    if (!teile.empty())
        text += " " + anfang + ": " + Aufzaehlung(teile) + ".";
}

std::string Graphteil(const TZeichnung& Z)
{
    std::vector<std::string> knoten, platzhalter, kanten;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i)
        (Z.Knoten[i].Knoten != 0 ? knoten : platzhalter).push_back(Z.Knoten[i].Anzeige);
    // An edge drawn twice, at a name given twice, is still one edge.
    std::set<std::int32_t> gesehen;
    for (const TBildkante& linie : Z.Kanten)
        if (gesehen.insert(linie.Kante).second)
            kanten.push_back(Linie(Z, linie) + " " + linie.Gewicht + Artwort(linie.Art));

    // Placeholders are left out of the node count. "Knoten" is the same in singular and plural, so
    // only the edges need two forms; 0 takes the plural.
    std::string text = "Graph mit " + IntToStr(static_cast<std::int64_t>(knoten.size())) + " Knoten und " + IntToStr(static_cast<std::int64_t>(gesehen.size())) + (gesehen.size() == 1 ? " Kante." : " Kanten.");
    Satz(text, "Knoten", knoten);
    Satz(text, "Platzhalter für Namen, die keine Zeile der Liste der Knoten hat", platzhalter);
    Satz(text, "Kanten mit Gewicht", kanten);
    return text;
}

std::string Ergebnisteil(const TZeichnung& Z)
{
    std::string text;
    // The caption may already end its sentence; a full stop is added only when neither "." nor "!"
    // is there. back() needs the check for empty before it.
    if (!Z.Unterschrift.empty())
        text += " Gezeigt: " + Z.Unterschrift + (Z.Unterschrift.back() == '.' || Z.Unterschrift.back() == '!' ? "" : ".");

    std::vector<std::string> start, aktuell, werte, nummern;
    std::map<TKnotenzustand, std::vector<std::string>> zustaende;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        if (k.Marke.Start)
            start.push_back(k.Anzeige);
        if (k.Marke.Aktuell)
            aktuell.push_back(k.Anzeige);
        if (k.Marke.Zustand != TKnotenzustand::Normal)
            zustaende[k.Marke.Zustand].push_back(k.Anzeige);
        if (k.Marke.Nummer > 0)
            nummern.push_back(k.Anzeige + " " + IntToStr(k.Marke.Nummer));
        if (!k.Marke.Wert.empty())
            werte.push_back(k.Anzeige + " " + k.Marke.Wert);
    }
    Satz(text, "Start", start);
    Satz(text, "Aktueller Knoten", aktuell);
    const std::pair<TKnotenzustand, const char*> woerter[] = {{TKnotenzustand::Markiert, "Markiert"},
                                                              {TKnotenzustand::Besucht, "Besucht"},
                                                              {TKnotenzustand::Wartend, "Wartend"},
                                                              {TKnotenzustand::Fertig, "Fertig"}};
    // The array fixes the order of the sentences. A state no node has gets an empty list from the
    // map's operator[], which Satz skips.
    for (const auto& [zustand, wort] : woerter)
        Satz(text, wort, zustaende[zustand]);
    Satz(text, "Nummern an den Knoten", nummern);
    Satz(text, "An den Knoten", werte);

    std::vector<std::pair<std::int32_t, std::string>> folge;
    std::vector<std::string> gewaehlt, betrachtet;
    for (const TBildkante& linie : Z.Kanten) {
        if (!linie.Markiert)
            continue;
        for (const TNummernschild& n : linie.Nummern)
            folge.emplace_back(n.Nummer, Linie(Z, linie));
        // A current edge is named as such even if it also has numbers. A marked edge that is not
        // current goes into the plain list only without numbers, as the sequence names it
        // otherwise.
        if (linie.Zustand == TKantenzustand::Aktuell)
            betrachtet.push_back(Linie(Z, linie));
        else if (linie.Nummern.empty())
            gewaehlt.push_back(Linie(Z, linie));
    }
    // Lines with the same number stay in the order of Z.Kanten.
    std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> reihe;
    for (const auto& [nummer, name] : folge)
        reihe.push_back(IntToStr(nummer) + ". " + name);
    Satz(text, "Kanten in Reihenfolge", reihe);
    Satz(text, "Hervorgehobene Kanten", gewaehlt);
    Satz(text, "Betrachtete Kante", betrachtet);
    return text;
}

} // namespace

std::string Bildbeschreibung(const TZeichnung& Z)
{
    return Graphteil(Z) + Ergebnisteil(Z);
}

std::string Fenstertitel(const std::string& graphdatei)
{
    if (graphdatei.empty())
        return Zeichnungsfenstertitel;
    // The name without its folder.
    const std::size_t ordner = graphdatei.find_last_of('/');
    // Without a slash the whole string is the name; "a/haus.txt" has its slash at 1, so the name
    // starts at 2.
    return std::string(Zeichnungsfenstertitel) + " – " + graphdatei.substr(ordner == std::string::npos ? 0 : ordner + 1);
}

std::vector<TStatuszeile> Statuszeilen(const std::vector<TBefund>& befunde, std::size_t hoechstens)
{
    std::vector<TStatuszeile> alle;
    for (bool fehler : {true, false})
        for (const TBefund& b : befunde)
            if (b.IstFehler() == fehler)
                alle.push_back({b.Text, fehler});
    if (alle.size() <= hoechstens)
        return alle;
    // Must come before the subtraction below, which would wrap around for an unsigned 0.
    if (hoechstens == 0)
        return {};
    // One line is kept for the count: with 5 findings and room for 3, two are shown and the last
    // line reads "und 3 weitere".
    const std::size_t gezeigt = hoechstens - 1;
    alle.resize(gezeigt);
    alle.push_back({UndWeitere(befunde.size() - gezeigt), false});
    return alle;
}

// zusatz follows without a space, so it has to bring its own separator, as WeitereImTooltip does
// with its comma.
std::string UndWeitere(std::size_t n, const char* zusatz)
{
    return "und " + IntToStr(static_cast<std::int64_t>(n)) + " weitere" + zusatz;
}
