/*
 * Converts between a TGraph and its two lists of text lines, one for the nodes and one for the
 * edges. Reading checks both list lengths first and then each line before the functions of
 * Notation parse it; a refusal is an exception, so the caller gets a whole graph or none. Writing
 * covers the used entries only.
 */
#include "graph/Zeilenlisten.h"

#include "graph/Notation.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

namespace {

void PruefeLaenge(const Zeilen& zeilen, std::size_t hoechstens, const char* liste)
{
    if (zeilen.size() > hoechstens)
        throw rtl::Exception("Die " + std::string(liste) + " hat " + rtl::IntToStr(static_cast<std::int64_t>(zeilen.size()))
                             + " Zeilen, erlaubt sind höchstens " + rtl::IntToStr(static_cast<std::int64_t>(hoechstens)) + ".");
}

void PruefeNichtLeer(const std::string& zeile, std::size_t nummer, const char* liste)
{
    if (zeile.empty())
        throw rtl::Exception("Zeile " + rtl::IntToStr(static_cast<std::int64_t>(nummer)) + " der " + liste + " ist leer.");
}

} // namespace

TGraph GraphAusZeilen(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen)
{
    // Both checks come before the counts are stored, since the loops below fill entries 1 to count
    // of arrays with a fixed capacity.
    PruefeLaenge(knotenZeilen, MaxKnoten, ListeDerKnoten);
    PruefeLaenge(kantenZeilen, MaxKanten, ListeDerKanten);

    TGraph G;
    G.KnotenAnzahl = static_cast<std::int32_t>(knotenZeilen.size());
    G.KantenAnzahl = static_cast<std::int32_t>(kantenZeilen.size());
    for (int i = 1; i <= G.KnotenAnzahl; ++i) {
        const std::string& zeile = knotenZeilen[i - 1];
        // LiesKnotenzeile needs a line of at least one character.
        PruefeNichtLeer(zeile, i, ListeDerKnoten);
        G.Knoten[i] = LiesKnotenzeile(zeile);
    }
    for (int k = 1; k <= G.KantenAnzahl; ++k) {
        const std::string& zeile = kantenZeilen[k - 1];
        PruefeNichtLeer(zeile, k, ListeDerKanten);
        G.Kanten[k] = LiesKantenzeile(zeile);
    }
    return G;
}

Zeilen KnotenZeilen(const TGraph& G)
{
    Zeilen zeilen;
    for (int i = 1; i <= GenutzteKnoten(G); ++i)
        zeilen.push_back(Knotenzeile(G.Knoten[i]));
    return zeilen;
}

Zeilen KantenZeilen(const TGraph& G)
{
    Zeilen zeilen;
    for (int k = 1; k <= GenutzteKanten(G); ++k)
        zeilen.push_back(Kantenzeile(G.Kanten[k]));
    return zeilen;
}
