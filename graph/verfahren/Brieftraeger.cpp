/*
 * Turns a graph into the shortest closed walk over its lines, or into the reason why there is
 * none. The functions share one state, which they fill step by step: checks and degrees first,
 * then shortest paths from each odd node, then, once the pairing template in the header has set
 * Beste, the enlarged graph and its Euler walk. Sums and counters in the state are only added to,
 * so a run has to begin with a fresh one. The text functions only read the state.
 */
#include "graph/verfahren/Brieftraeger.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Dijkstra.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "rtl/Convert.h"

#include <utility>

namespace {

// Follows the construction's list with the line of G behind each entry;
// the entries turn as the list does.
struct TLinienbeobachter : TEulerbeobachter {
    explicit TLinienbeobachter(TBrieftraegerzustand& Z) : Z(Z) {}

    // k numbers a line of the enlarged graph, so Herkunft must be complete before the construction
    // starts.
    void Schritt(std::int32_t k, char, char) { Zeile[++Anzahl] = Z.Herkunft[k]; }

    void Drehung()
    {
        // Neighbour swaps carry the first entry to the end: 4, 7, 2 becomes 7, 2, 4.
        for (std::int32_t i = 1; i < Anzahl; ++i)
            std::swap(Zeile[i], Zeile[i + 1]);
    }

    TBrieftraegerzustand& Z;
    rtl::OneBasedArray<std::int32_t, MaxKanten> Zeile{};
    std::int32_t Anzahl = 0;
};

} // namespace

bool BrieftraegerMoeglich(const TGraph& G, TBrieftraegerzustand& Z)
{
    const std::int32_t m = GenutzteKanten(G);
    if (m == 0) {
        Z.Lage = TBrieflage::KeineKante;
        return false;
    }
    // The first unfit line in table order is the one named; the weight sum is then only partial.
    for (std::int32_t k = 1; k <= m; ++k) {
        const TKante& e = G.Kanten[k];
        Z.Kantengewicht += e.Gewicht;
        if (ErsterKnoten(G, e.Von) == 0 || ErsterKnoten(G, e.Nach) == 0) {
            Z.Lage = TBrieflage::Fremd;
        } else if (e.Gewicht < 0) {
            // Needs its own test, since a negative weight is below Unendlich and would pass
            // IstDijkstrakante.
            Z.Lage = TBrieflage::Negativ;
        } else if (!IstDijkstrakante(e.Gewicht)) {
            Z.Lage = TBrieflage::Zuschwer;
        } else {
            continue;
        }
        Z.Kante = k;
        return false;
    }
    if (const std::int32_t abgetrennt = Eulerweglage(G).Abgetrennt; abgetrennt != 0) {
        Z.Lage = TBrieflage::Getrennt;
        Z.Kante = abgetrennt;
        return false;
    }
    // A name given twice is one place, as the Euler commands walk by names.
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        // With the names A, B, A the third node is skipped and keeps degree 0. Each line adds two
        // to the sum of degrees, so the odd nodes are even in number and the pairing leaves nobody
        // over.
        if (ErsterKnoten(G, G.Knoten[i]) != i)
            continue;
        Z.Grad[i] = beobachtet::Grad(G, i);
        if (Z.Grad[i] % 2 != 0)
            Z.Ungerade[++Z.UngeradeAnzahl] = i;
    }
    Z.Lage = TBrieflage::Gefunden;
    return true;
}

bool Ungeradeabstaende(const TGraph& G, TBrieftraegerzustand& Z)
{
    // Only the rows of odd nodes are filled; without odd nodes nothing runs and the result is
    // true.
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t a = Z.Ungerade[i];
        TDijkstrazustand D;
        TKantenliste L;
        TDijkstrabeobachter ohne;
        beobachtet::Dijkstra(G, a, D, L, ohne);
        for (std::int32_t j = 1; j <= GenutzteKnoten(G); ++j) {
            Z.Abstand[a][j] = D.Abstand[j];
            Z.Vorgaenger[a][j] = D.Vorgaenger[j];
        }
        for (std::int32_t j = 1; j <= Z.UngeradeAnzahl; ++j)
            if (D.Abstand[Z.Ungerade[j]] >= Unendlich) {
                // Kante stays 0 here, by which KeinBriefweg tells a path that is too heavy from a
                // single line that is.
                Z.Lage = TBrieflage::Zuschwer;
                return false;
            }
    }
    return true;
}

std::int32_t Wegkanten(const TGraph& G, const TBrieftraegerzustand& Z, std::int32_t a, std::int32_t b,
                       rtl::OneBasedArray<std::int32_t, MaxKanten>& kanten)
{
    // From b back to a, then turned; the lines hang together, so b is reached.
    std::int32_t anzahl = 0;
    // With predecessors 3 of node 4 and 1 of node 3, the way from 1 to 4 is collected as 3–4, 1–3
    // and then turned. The test for at least 1 stops both at -1 (no predecessor) and at 0 (a row
    // never filled).
    for (std::int32_t v = b; v != a && Z.Vorgaenger[a][v] >= 1 && anzahl < MaxKnoten; v = Z.Vorgaenger[a][v])
        kanten[++anzahl] = Matrixkante(G, Z.Vorgaenger[a][v], v);
    for (std::int32_t i = 1; i <= anzahl / 2; ++i)
        std::swap(kanten[i], kanten[anzahl + 1 - i]);
    return anzahl;
}

void Brieftraegerweg(const TGraph& G, TBrieftraegerzustand& Z)
{
    const std::int32_t m = GenutzteKanten(G);
    TGraph& E = Z.Erweitert;
    E = G;
    E.KantenAnzahl = m;
    // The original lines stand for themselves, so every number above m is a second walk;
    // Brieftraeger reports the doubled lines by that.
    for (std::int32_t k = 1; k <= m; ++k)
        Z.Herkunft[k] = k;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t a = Z.Ungerade[i], b = Z.Beste[a];
        // Beste holds each pair from both sides; the pair 2 and 5 is handled at 2 and skipped at
        // 5.
        if (b < a)
            continue;
        rtl::OneBasedArray<std::int32_t, MaxKanten> weg{};
        const std::int32_t n = Wegkanten(G, Z, a, b, weg);
        // Tested before anything is copied, so the edge table cannot overrun. Laenge is then
        // unfinished and the walk not built, which is why the caller looks at Lage again.
        if (E.KantenAnzahl + n > MaxKanten) {
            Z.Lage = TBrieflage::Zuviele;
            return;
        }
        // A doubled path adds one to the degree of its two ends and two to each node between, so
        // all degrees become even, as a closed Euler walk needs.
        for (std::int32_t s = 1; s <= n; ++s) {
            E.Kanten[++E.KantenAnzahl] = G.Kanten[weg[s]];
            Z.Herkunft[E.KantenAnzahl] = weg[s];
        }
        Z.Laenge += Z.Abstand[a][b];
    }
    Z.Laenge += Z.Kantengewicht;

    // The construction starts at the first node; the walk starts at the
    // first node with a line, which comes first in the enlarged graph.
    std::int32_t erster = 1;
    while (erster < GenutzteKnoten(G) && Z.Grad[erster] == 0)
        ++erster;
    // Only the names change places; lines refer to nodes by name and so stay as they are. The
    // second swap restores the numbering of G.
    std::swap(E.Knoten[1], E.Knoten[erster]);
    TLinienbeobachter B(Z);
    beobachtet::FindeEulerkreis(E, Z.Liste, B);
    std::swap(E.Knoten[1], E.Knoten[erster]);
    // Zeile and Liste run in parallel, so entry i of both describes the same step.
    for (std::int32_t i = 1; i <= Z.Liste.Anzahl; ++i)
        Z.Kanten[i] = {B.Zeile[i], ErsterKnoten(G, Z.Liste.Kanten[i].Von), ErsterKnoten(G, Z.Liste.Kanten[i].Nach)};
}

std::string KeinBriefweg(const TGraph& G, const TBrieftraegerzustand& Z)
{
    const std::string kante = Z.Kante >= 1 ? Kantenpaar(G, Z.Kante) : std::string();
    switch (Z.Lage) {
    case TBrieflage::Gefunden:
        break;
    case TBrieflage::KeineKante:
        return "Der Graph hat keine Kante; der Briefträger hat keinen Weg zu gehen.";
    case TBrieflage::Negativ:
        return "Die Kante " + kante + " hat das negative Gewicht " + rtl::IntToStr(G.Kanten[Z.Kante].Gewicht) +
               "; mit ihr gibt es keine kürzesten Wege nach Dijkstra, also auch keinen kürzesten Rundgang.";
    case TBrieflage::Zuschwer:
        if (Z.Kante == 0)
            return "Die Wege zwischen den Knoten mit ungeradem Grad sind zu schwer: ab " + rtl::IntToStr(Unendlich) +
                   " gilt ein Knoten für kürzeste Wege als nicht erreicht.";
        return "Die Kante " + kante + " hat das Gewicht " + rtl::IntToStr(G.Kanten[Z.Kante].Gewicht) +
               ", zu schwer für kürzeste Wege (höchstens " + rtl::IntToStr(Unendlich - 1) + ").";
    case TBrieflage::Fremd:
        return "Die Kante " + kante + " nennt einen Namen, den kein Knoten hat; der Briefträger kommt nicht hin.";
    case TBrieflage::Getrennt:
        return "Die Kanten hängen nicht zusammen (" + kante +
               " ist von den anderen nicht zu erreichen): kein geschlossener Weg geht über alle.";
    case TBrieflage::Zuviele:
        return "Mit den doppelt gegangenen Kanten wären es mehr als " + rtl::IntToStr(MaxKanten) + " Kanten.";
    }
    return {};
}

std::string Paarwort(const TGraph& G, std::int32_t a, std::int32_t b)
{
    return Name(G, a) + "–" + Name(G, b);
}

std::string Wegwort(const TGraph& G, const TBrieftraegerzustand& Z, std::int32_t a, std::int32_t b)
{
    rtl::OneBasedArray<std::int32_t, MaxKanten> weg{};
    const std::int32_t n = Wegkanten(G, Z, a, b, weg);
    std::string wort = Name(G, a);
    std::int32_t v = a;
    for (std::int32_t s = 1; s <= n; ++s) {
        const TKante& k = G.Kanten[weg[s]];
        // A line may be stored against the walking direction: standing at C, the line D–C leads on
        // to its Von, D.
        v = ErsterKnoten(G, k.Von) == v ? ErsterKnoten(G, k.Nach) : ErsterKnoten(G, k.Von);
        wort += "–" + Name(G, v);
    }
    return wort;
}

std::string Paarungswort(const TGraph& G, const TBrieftraegerzustand& Z, const TPartner& partner)
{
    std::string wort;
    for (std::int32_t i = 1; i <= Z.UngeradeAnzahl; ++i) {
        const std::int32_t a = Z.Ungerade[i];
        // Nodes without a partner hold 0 and drop out, and each pair is named once, from its lower
        // number.
        if (partner[a] > a)
            wort += (wort.empty() ? "" : " + ") + Paarwort(G, a, partner[a]);
    }
    return wort;
}

std::vector<TPaarung> AllePaarungen(const TGraph& G, TBrieftraegerzustand& Z)
{
    struct TListe : TBrieftraegerbeobachter {
        explicit TListe(const TBrieftraegerzustand& Z) : Z(Z) {}
        // Partner is copied at the event, because Paare clears the pairs again on its way back.
        // Four odd nodes give three entries, none give an empty list.
        void Paarung(std::int32_t, std::int64_t kosten, bool) { Paarungen.push_back({Z.Partner, kosten}); }
        const TBrieftraegerzustand& Z;
        std::vector<TPaarung> Paarungen;
    } liste(Z);
    beobachtet::Brieftraeger(G, Z, liste);
    return liste.Paarungen;
}
