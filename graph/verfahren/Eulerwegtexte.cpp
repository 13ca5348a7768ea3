/*
 * Puts the findings of Eulerweglage into German sentences. EulerwegText gives the walk itself or
 * the refusal, and EulerwegFakten gives the reasons, joining sentences on degrees, loops,
 * separated edges and unlisted names as they apply. Both take a record that the caller already
 * has, whereas EulerwegSatz computes its own from the graph.
 */
#include "graph/verfahren/Eulerwegtexte.h"

#include "graph/verfahren/Ergebnistexte.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

namespace {

std::string Name(const TEulerweglage& L, std::int32_t ort)
{
    // The leading :: is needed: the function of the same name here hides the global one, and an
    // unqualified call would not find it.
    return ::Name(L.Name[ort]);
}

// "A", "A und B", "A, B und C".
template <class Auswahl>
std::string Aufzaehlung(const TEulerweglage& L, Auswahl gehoertDazu)
{
    // The first pass only counts, since the second must know which name is the last to put " und "
    // before it. The selection must therefore answer alike in both passes. If it picks nothing,
    // the text is empty.
    std::int32_t anzahl = 0;
    for (std::int32_t ort = 1; ort <= L.Orte; ++ort)
        anzahl += gehoertDazu(ort) ? 1 : 0;
    std::string text;
    std::int32_t genannt = 0;
    for (std::int32_t ort = 1; ort <= L.Orte; ++ort) {
        if (!gehoertDazu(ort))
            continue;
        ++genannt;
        if (genannt > 1)
            text += genannt == anzahl ? " und " : ", ";
        text += Name(L, ort);
    }
    return text;
}

bool HatSchlinge(const TEulerweglage& L)
{
    for (std::int32_t k = 1; k <= L.Kanten; ++k) {
        if (L.Von[k] == L.Nach[k])
            return true;
    }
    return false;
}

// "A (0/1)": arcs in and out.
std::string MitPfeilgraden(const TEulerweglage& L, std::int32_t ort)
{
    return Name(L, ort) + " (" + rtl::IntToStr(L.Ein[ort]) + "/" + rtl::IntToStr(L.Aus[ort]) + ")";
}

std::string Pfeilsatz(const TEulerweglage& L)
{
    if (L.Ungerade == 0) {
        std::string satz = "Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus: der Weg ist geschlossen, "
                           "ein Eulerkreis.";
        // Anfang is the first place with an arc, so any value but 1 means that place 1 has none.
        // The test of Gelistet makes sure that place 1 comes from the node list.
        if (L.Gelistet >= 1 && L.Anfang != 1)
            satz += " Er beginnt bei " + Name(L, L.Anfang) + ", denn " + Name(L, 1) + " liegt an keinem Pfeil.";
        return satz;
    }
    // With Ungerade not 0, this holds just for two paired places, so Anfang and Ende are the start
    // and the end.
    if (L.GradePassen())
        return "Aus " + Name(L, L.Anfang) + " führt ein Pfeil mehr hinaus als hinein, in " + Name(L, L.Ende) +
               " einer mehr hinein als hinaus, bei allen anderen gleich viele: der Weg beginnt bei " +
               Name(L, L.Anfang) + " und endet bei " + Name(L, L.Ende) + ".";
    // Two unbalanced places also come here when they do not pair: two arcs AB are reported as "A
    // (0/2), B (2/0)".
    std::string ungleich;
    for (std::int32_t ort = 1; ort <= L.Orte; ++ort)
        if (L.Ein[ort] != L.Aus[ort])
            ungleich += (ungleich.empty() ? "" : ", ") + MitPfeilgraden(L, ort);
    return "Eingrad und Ausgrad (Pfeile hinein/hinaus) unterscheiden sich bei " + ungleich +
           ". Ein gerichteter Eulerweg lässt das nur an seinem Anfang zu, mit einem Pfeil mehr hinaus, und an "
           "seinem Ende, mit einem mehr hinein.";
}

std::string Gradsatz(const TEulerweglage& L)
{
    if (L.Gerichtet)
        return Pfeilsatz(L);
    if (L.Ungerade == 0) {
        std::string satz = "Alle Knoten haben geraden Grad: der Weg ist geschlossen, ein Eulerkreis.";
        if (L.Gelistet >= 1 && L.Anfang != 1)
            satz += " Er beginnt bei " + Name(L, L.Anfang) + ", denn " + Name(L, 1) + " liegt an keiner Kante.";
        return satz;
    }
    // Gepaart stays true for an undirected graph, so the count alone decides.
    if (L.Ungerade == 2)
        return "Genau " + Name(L, L.Anfang) + " und " + Name(L, L.Ende) + " haben ungeraden Grad: der Weg beginnt bei " +
               Name(L, L.Anfang) + " und endet bei " + Name(L, L.Ende) + ".";
    // At least 4 here: the degrees sum to twice the number of edges, so the number of odd places
    // is even.
    return "Ungeraden Grad haben " + rtl::IntToStr(L.Ungerade) + " Knoten: " +
           Aufzaehlung(L, [&](std::int32_t ort) { return L.Grad[ort] % 2 != 0; }) +
           ". Ein Eulerweg lässt höchstens zwei zu, seinen Anfang und sein Ende.";
}

} // namespace

std::string EulerwegText(const TEulerweglage& L, const TKantenliste& Liste)
{
    // A graph without edges counts as having a path, and its empty list gives an empty text, not
    // the refusal.
    return L.Existiert() ? PaarText(Liste, "-") : KeinEulerweg;
}

std::string EulerwegFakten(const TEulerweglage& L)
{
    // Must come first: without edges Anfang is 0, and the sentences below would look up the name
    // of place 0.
    if (L.Kanten == 0)
        return "Der Graph hat keine Kanten, der Eulerweg ist leer.";

    std::string fakten;
    const auto satz = [&fakten](const std::string& text) {
        if (!fakten.empty())
            fakten += ' ';
        fakten += text;
    };
    // Left out when the degrees fit but the edges are separated, because the degree sentence would
    // then announce a path that does not exist. Two separate triangles get only the sentence on
    // the separated edge; the separate edges AB and CD get both, as four places are odd.
    if (L.Existiert() || !L.GradePassen()) {
        satz(Gradsatz(L));
        if (HatSchlinge(L))
            satz(L.Gerichtet ? "Eine Schlinge zählt als ein Pfeil hinaus und einer hinein."
                             : "Eine Schlinge zählt im Grad doppelt, denn sie beginnt und endet an ihrem Knoten.");
    }
    // Independent of the degrees. The named edge is the first in the table that the search from
    // Anfang missed.
    if (L.Abgetrennt != 0)
        satz((L.Gerichtet ? "Die Pfeile hängen auch ohne ihre Richtung nicht zusammen: der Pfeil "
                          : "Die Kanten hängen nicht zusammen: die Kante ") +
             Name(L, L.Von[L.Abgetrennt]) + Name(L, L.Nach[L.Abgetrennt]) + " ist von " + Name(L, L.Anfang) +
             " aus nicht zu erreichen.");
    if (L.Orte > L.Gelistet) {
        // Chooses between singular and plural: with Gelistet 2 and Orte 3, one name is unlisted;
        // with Orte 4, two are.
        const bool einer = L.Orte == L.Gelistet + 1;
        satz(Aufzaehlung(L, [&](std::int32_t ort) { return ort > L.Gelistet; }) +
             (einer ? " steht in keiner Knotenzeile, seine Kanten zählen trotzdem mit."
                    : " stehen in keiner Knotenzeile, ihre Kanten zählen trotzdem mit."));
    }
    return fakten;
}

std::string EulerwegSatz(const TGraph& G)
{
    const TEulerweglage L = Eulerweglage(G);
    // Only an open path has two different ends to name. For a closed path, or none at all, the
    // result is empty, and callers must expect that.
    if (!L.Existiert() || L.Ungerade != 2)
        return {};
    return "Es gibt aber einen Eulerweg von " + Name(L, L.Anfang) + " nach " + Name(L, L.Ende) + ".";
}
