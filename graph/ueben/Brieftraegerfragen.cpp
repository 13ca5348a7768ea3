/*
 * Asks which pairing of the odd nodes is cheapest, and gives a hint on the pairing chosen. The
 * question and the hint each work out the choices anew from the graph, so an answer's index means
 * the same pairing only while both get the same graph and the selection stays deterministic.
 */
#include "graph/ueben/Brieftraegerfragen.h"

#include "graph/ablauf/AblaufBrieftraeger.h"
#include "graph/verfahren/Brieftraeger.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

constexpr std::int32_t Paarungszeile = Zeile(BrieftraegerCode, "beste Paarung");

// So many choices at most: the cheapest and the next cheapest others. A
// pairing as cheap as the cheapest is left out, as it would be right too.
constexpr std::size_t Hoechstens = 4;

struct TPaarungswahl {
    std::vector<TPaarung> Paarungen;
    std::int32_t Richtig = 0;
};

// Returns no pairings when there is nothing to ask: no solution, fewer than two pairings, or all
// equally cheap. For costs 7, 5, 9, 8, 6 in the order tried, the others kept are 6, 7 and 8; the
// result is 7, 5, 8, 6 with Richtig = 1.
TPaarungswahl Wahl(const TGraph& G)
{
    TBrieftraegerzustand Z;
    std::vector<TPaarung> alle = AllePaarungen(G, Z);
    TPaarungswahl W;
    if (Z.Lage != TBrieflage::Gefunden || alle.size() < 2)
        return W;
    std::vector<TPaarung> andere;
    for (const TPaarung& p : alle)
        if (p.Kosten > Z.BesteKosten)
            andere.push_back(p);
    // Stable, so that equal costs at the cut are kept in the order tried.
    std::stable_sort(andere.begin(), andere.end(), [](const TPaarung& a, const TPaarung& b) { return a.Kosten < b.Kosten; });
    if (andere.size() > Hoechstens - 1)
        andere.resize(Hoechstens - 1);
    if (andere.empty())
        return W;
    // In the order they are tried, so that the place says nothing.
    for (const TPaarung& p : alle) {
        const bool beste = p.Partner == Z.Beste;
        const bool gewaehlt = std::any_of(andere.begin(), andere.end(), [&](const TPaarung& q) { return q.Partner == p.Partner; });
        if (beste)
            W.Richtig = static_cast<std::int32_t>(W.Paarungen.size());
        if (beste || gewaehlt)
            W.Paarungen.push_back(p);
    }
    return W;
}

} // namespace

void FragenBrieftraeger(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TPaarungswahl W = Wahl(A.Graph());
    if (W.Paarungen.empty())
        return;
    // Filled again because Wahl keeps its own state to itself, and Paarungswort needs one.
    TBrieftraegerzustand Z;
    AllePaarungen(A.Graph(), Z);
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // Asks only on entering the line, not on steps that stay there.
        if (nachher.Zeile != Paarungszeile || vorher.Zeile == nachher.Zeile)
            return;
        TFrage F = NeueFrage(TAntwortart::Wahl, TFragegrund::Paarung, vorher, nachher,
                             "Welche Paarung der ungeraden Knoten hat die kleinste Summe der kürzesten Wege?");
        for (const TPaarung& p : W.Paarungen)
            F.Wahlen.push_back(Paarungswort(A.Graph(), Z, p.Partner));
        F.Wahl = W.Richtig;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisPaarung(const TUebungsgraph& U, const TFrage&, const TAntwort& a)
{
    const TPaarungswahl W = Wahl(U.G);
    // Also catches an empty selection, where no index is valid.
    if (a.Wahl < 0 || static_cast<std::size_t>(a.Wahl) >= W.Paarungen.size())
        return {};
    return "Diese Paarung kostet " + rtl::IntToStr(W.Paarungen[static_cast<std::size_t>(a.Wahl)].Kosten) +
           "; zähle die Längen ihrer Wege in der Tafel zusammen und vergleiche.";
}
