/*
 * Builds the display strings for edge lists, adjacency matrices, component numbers and bipartite
 * sides. The functions keep no state. Sentences with umlauts are written as UTF-8 literals and
 * pass through Ansi on the way out, while the names in pair and adjacency lists are appended as
 * they stand.
 */
#include "graph/verfahren/Ergebnistexte.h"

#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

std::string PaarText(const TKantenliste& liste, std::string_view trenner)
{
    std::string text;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        text += liste.Kanten[i].Von;
        text += liste.Kanten[i].Nach;
        text += trenner;
    }
    return text;
}

std::string AdjazenzlisteText(const TGraph& G, const TAdjazenzmatrix& M)
{
    std::string text;
    const int n = GenutzteKnoten(G);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            text += '\n';
        text += G.Knoten[i];
        text += ':';
        const char* trenner = " ";
        for (int j = 1; j <= n; ++j) {
            // Absence is coded in two ways: 0 on the diagonal, Unendlich elsewhere. An edge of
            // weight 0 from A to B is therefore still listed as "B (0)".
            const bool kante = i == j ? M[i][j] != 0 : M[i][j] != Unendlich;
            if (!kante)
                continue;
            text += trenner;
            text += G.Knoten[j];
            text += " (" + rtl::IntToStr(M[i][j]) + ")";
            trenner = ", ";
        }
    }
    return text;
}

namespace {

// The box's text is ANSI; the names in the shared sentences come from ANSI.
std::string Ansi(const std::string& utf8)
{
    // Text that cannot be converted is returned unchanged as UTF-8.
    return rtl::Utf8ToAnsi(utf8).value_or(utf8);
}

} // namespace

std::string KomponentenText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& teil,
                            std::int32_t teile)
{
    if (GenutzteKnoten(G) == 0)
        return "Der Graph hat keinen Knoten.";
    if (teile <= 1)
        return Ansi("Der Graph hängt zusammen.");
    return Ansi(Zerfall(G, teil, teile));
}

std::string BipartitText(const TGraph& G, const rtl::OneBasedArray<std::int32_t, MaxKnoten>& seite, bool bipartit)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return "Der Graph hat keinen Knoten.";
    if (!bipartit)
        return NichtBipartit;
    std::string zweite = "{}";
    // Counting down makes the lowest-numbered node of side 2 the last assignment: with sides 1, 2,
    // 1, 2 the text for i = 2 replaces that for i = 4. With no node on side 2 the "{}" stays.
    for (std::int32_t i = n; i >= 1; --i)
        if (seite[i] == 2)
            zweite = Gruppe(G, seite, i);
    return Ansi("Ja, der Graph ist bipartit: " + Gruppe(G, seite, 1) + " und " + zweite);
}
