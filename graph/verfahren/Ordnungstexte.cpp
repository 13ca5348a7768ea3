/*
 * Words the results of the topological sorting and the strong components in German, keeping no
 * state between calls.
 */
#include "graph/verfahren/Ordnungstexte.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

namespace {

// Text that cannot be converted comes back unchanged, still in UTF-8.
std::string Ansi(const std::string& utf8)
{
    return rtl::Utf8ToAnsi(utf8).value_or(utf8);
}

} // namespace

std::string TopologischText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& reihenfolge,
                            bool sortiert)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    // Has to precede the loop: after an incomplete sorting the entries past the last ordered node
    // are 0, which is no node number.
    if (!sortiert)
        return KeineSortierung;
    std::string text;
    for (std::int32_t k = 1; k <= n; ++k)
        text += (k > 1 ? ", " : "") + std::string(1, G.Knoten[reihenfolge[k]]);
    return text;
}

std::string NurFuerGerichtete(const char* befehlsname)
{
    return std::string("„") + befehlsname +
           "“ ist für gerichtete Graphen gemacht; dieser Graph hat keine Pfeile. Es gibt kein Ergebnis.";
}

std::string StarkText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil, std::int32_t teile)
{
    // An empty graph has teile 0 and would otherwise be reported as "0 starke
    // Zusammenhangskomponenten".
    if (!G.Gerichtet || GenutzteKnoten(G) == 0)
        return KomponentenText(G, teil, teile);
    if (teile == 1)
        return Ansi("Der Graph ist stark zusammenhängend: " + Gruppen(G, teil));
    return Ansi(rtl::IntToStr(teile) + " starke Zusammenhangskomponenten: " + Gruppen(G, teil));
}

std::string Kreisfolge(const TGraph& G, std::span<const std::int32_t> knoten)
{
    std::string text;
    // Numbers 2, 3, 2 give "B → C → B" if those nodes are named B and C.
    for (const std::int32_t i : knoten)
        text += (text.empty() ? "" : " → ") + Name(G, i);
    return text;
}
