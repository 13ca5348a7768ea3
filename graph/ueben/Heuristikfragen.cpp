/*
 * Asks which node a round-trip heuristic takes next, and explains wrong nodes for the nearest
 * neighbour and for farthest insertion. Both hints rule out nodes already on the tour, then
 * unconnected ones, and only then compare distances. They measure differently: the nearest
 * neighbour from the current node alone, the insertion from the whole tour.
 */
#include "graph/ueben/Heuristikfragen.h"

#include "graph/ablauf/AblaufHeuristik.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Heuristik.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

bool AufDemWeg(const TSchritt& S, std::int32_t i)
{
    const auto weg = S.Rundreise.Weg.Belegt();
    return std::find(weg.begin(), weg.end(), i) != weg.end();
}

} // namespace

void FragenNaechsterNachbar(const TAblauf& A, std::vector<TFrage>& fragen)
{
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // A step that adds a node to the walk; the way back and getting
        // stuck follow from the walk without a choice.
        if (nachher.Rundreise.Weg.Anzahl <= vorher.Rundreise.Weg.Anzahl || vorher.Aktuell == 0)
            return;
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Naechster, vorher, nachher,
                             "Welchen Knoten besucht der nächste Nachbar nach " + Name(A.Graph(), vorher.Aktuell) +
                                 "?");
        F.Knoten = nachher.Aktuell;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisNaechster(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::int32_t k = F.Vorher.Aktuell, richtig = F.Knoten;
    const std::string X = Name(G, x), K = Name(G, k);
    if (x == 0)
        return NichtDas(X);
    if (AufDemWeg(F.Vorher, x))
        return X + " ist schon auf dem Weg; der nächste Nachbar geht nur zu unbesuchten Knoten.";
    // Must precede the comparison: the matrix entry is used as an edge's weight below, which holds
    // only for joined nodes.
    if (!IstMatrixpaar(U, k, x))
        return X + " ist kein Nachbar von " + K + (G.Gerichtet ? " entlang der Pfeile." : ".");
    const std::int32_t wx = U.M[k][x], wr = U.M[k][richtig];
    // With weight 5 to both nodes 3 and 4, the step takes 3, and an answer of 4 is told about the
    // tie.
    if (wx == wr)
        return "Die Kanten nach " + X + " und nach " + Name(G, richtig) + " sind gleich schwer (" +
               rtl::IntToStr(wx) + "); bei Gleichstand kommt der Knoten mit der kleineren Nummer dran.";
    // The answer is an unvisited neighbour with another weight than the right one, so it is
    // heavier, say 7 against 5.
    return "Von " + K + " nach " + X + " wiegt die Kante " + rtl::IntToStr(wx) +
           "; ein anderer unbesuchter Nachbar liegt näher.";
}

void FragenEinfuegen(const TAblauf& A, std::vector<TFrage>& fragen)
{
    // The inserting step is known by its line of the algorithm, which is looked up by its wording;
    // the text here must fit the one in EinfuegenCode.
    constexpr std::int32_t Fuege = Zeile(EinfuegenCode, "füge v");
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        if (nachher.Zeile != Fuege)
            return;
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Einfuegeknoten, vorher, nachher,
                             "Welchen Knoten fügt das Einfügen als nächsten in die Rundreise ein?");
        F.Knoten = nachher.Aktuell;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisEinfuegen(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::string X = Name(G, x);
    if (x == 0)
        return NichtDas(X);
    if (AufDemWeg(F.Vorher, x))
        return X + " ist schon in der Rundreise.";
    // The distance from x to the nearest node of the tour as it stood before the insertion; a
    // negative value means that no edge joins them.
    const std::int64_t naechster = beobachtet::Tourabstand(U.M, F.Vorher.Rundreise.Weg.Belegt(), x);
    if (naechster < 0)
        return X + " ist mit keinem Knoten der Rundreise verbunden.";
    // The farthest of these nearest distances wins: a node 4 away loses to one 6 away, and also to
    // one 4 away with a smaller number. The sentence covers both cases.
    return "Der nächste Knoten der Rundreise ist " + rtl::IntToStr(naechster) + " von " + X +
           " weg; ein anderer unbesuchter Knoten liegt weiter weg, oder gleich weit mit kleinerer Nummer.";
}

