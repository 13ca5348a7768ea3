/*
 * Makes questions from the run of a search for Hamilton circuits or for the shortest round trip,
 * reads the round trip a pupil answers with, and explains what is wrong with it. The questions
 * first follow the nodes of the first complete path, then leap from one found circuit or
 * improvement to the next. Given answers are brought into the form the search itself produces,
 * starting at node 1, so that they can be compared with the stored solution as plain lists. The
 * hints use this too, since ascending neighbours make the search meet circuits in the order of
 * their lists.
 */
#include "graph/ueben/Rundreisefragen.h"

#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

// Takes the start of each edge, so the edges 1→3, 3→2, 2→1 give 1, 3, 2 and the closing node is
// not repeated. GenannteRundreise delivers the same form.
std::vector<std::int32_t> Knotenfolge(const TKantenfolge& kreis)
{
    std::vector<std::int32_t> folge;
    for (const TErgebniskante& k : kreis.Belegt())
        folge.push_back(k.Von);
    return folge;
}

bool AufDemWeg(const TSchritt& S, std::int32_t i)
{
    for (const std::int32_t j : S.Rundreise.Weg.Belegt())
        if (j == i)
            return true;
    return false;
}

} // namespace

void FragenRundreise(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const bool tsp = A.Befehl() == TBefehl::TSP;
    const std::vector<TSchrittnummer>& weg = A.ErsterWeg();
    // A path question needs a step to start from and one that adds a node, so fewer than two steps
    // give no questions at all.
    if (weg.size() < 2)
        return;
    std::vector<TSchrittnummer> spruenge;
    for (const TSchrittnummer k : tsp ? A.Verbesserungen() : A.Kreise()) {
        // Circuits found up to the end of the first path are already part of the state from which
        // the leaps start.
        if (k <= weg.back())
            continue;
        if (spruenge.size() == HoechstensSpruenge)
            break;
        spruenge.push_back(k);
    }
    // All the steps the questions show, from one replay that stops at the
    // last of them: the search runs on for millions of steps beyond.
    std::vector<TSchrittnummer> nummern = spruenge;
    // Each path question needs the step that adds the node and the one directly before it. A path
    // at steps 3, 5, 9 asks for 4, 5, 8 and 9.
    for (std::size_t i = 1; i < weg.size(); ++i) {
        nummern.push_back(weg[i] - 1);
        nummern.push_back(weg[i]);
    }
    const std::vector<TSchritt> schritte = A.Schritte(std::move(nummern));
    // The binary search needs the steps in ascending order of Nummer. The result is used without a
    // test for the end, so only numbers put into nummern may be looked up.
    const auto schritt = [&](TSchrittnummer k) -> const TSchritt& {
        return *std::lower_bound(schritte.begin(), schritte.end(), k,
                                 [](const TSchritt& S, TSchrittnummer n) { return S.Nummer < n; });
    };

    // Points into schritte, which must neither change nor go away while questions are made. As the
    // path has at least two steps, the first loop sets it before the second one reads it.
    const TSchritt* letzter = nullptr;
    for (std::size_t i = 1; i < weg.size(); ++i) {
        const TSchritt& S = schritt(weg[i]);
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Wegknoten, schritt(weg[i] - 1), S,
                             "Welcher Knoten kommt als nächster an den Weg?");
        F.Knoten = S.Aktuell;
        letzter = &S;
        fragen.push_back(std::move(F));
    }
    // Each leap starts at the end of the one before, so the earlier state of a question is the
    // solution last asked for and not the step just before the new one.
    for (const TSchrittnummer k : spruenge) {
        const TSchritt& S = schritt(k);
        std::string text;
        if (!tsp)
            text = "Welchen Hamiltonkreis findet die Suche als nächsten? Er ersetzt den gefundenen.";
        else if (letzter->Rundreise.BesteLaenge)
            text = "Welche Rundreise findet die Suche als nächste, die kürzer ist als " +
                   rtl::IntToStr(*letzter->Rundreise.BesteLaenge) + ", und wie lang ist sie?";
        else
            text = "Welche Rundreise findet die Suche als erste, und wie lang ist sie?";
        TFrage F = NeueFrage(TAntwortart::Rundreise, tsp ? TFragegrund::Verbesserung : TFragegrund::Kreis, *letzter,
                             S, text);
        F.Folge = Knotenfolge(S.Rundreise.Beste);
        // Only TSP asks for a length. BisherBeste may stay empty for the first trip, and
        // HinweisKreis tests for that.
        if (tsp) {
            F.Laenge = S.Rundreise.BesteLaenge;
            F.BisherBeste = letzter->Rundreise.BesteLaenge;
        }
        letzter = &S;
        fragen.push_back(std::move(F));
    }
}

TGenannteRundreise GenannteRundreise(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t n = GenutzteKnoten(G);
    TGenannteRundreise R;
    std::vector<std::int32_t> folge;
    // The longer of the two lists sets the number of places, so an entry present in only one of
    // them is not lost.
    for (std::size_t i = 0; i < std::max(a.Knoten.size(), a.Namen.size()); ++i)
        folge.push_back(GenannterKnoten(G, a, i));
    // Drops the repeated start before the search for duplicates, which would otherwise reject it.
    // With 4 nodes, A, C, B, D, A becomes A, C, B, D.
    if (folge.size() == static_cast<std::size_t>(n) + 1 && folge.front() == folge.back())
        folge.pop_back();
    if (folge.empty() || std::find(folge.begin(), folge.end(), 0) != folge.end()) {
        R.Fehler = "Das ist keine Folge von Knoten des Graphen.";
        return R;
    }
    // With no duplicates and, after the next loop, no gaps, the list holds each node exactly once,
    // which the rotation to node 1 relies on.
    for (std::size_t i = 0; i < folge.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (folge[i] == folge[j]) {
                R.Fehler = Name(G, folge[i]) + " kommt zweimal vor.";
                return R;
            }
    for (std::int32_t i = 1; i <= n; ++i)
        if (std::find(folge.begin(), folge.end(), i) == folge.end()) {
            R.Fehler = Name(G, i) + " fehlt: eine Rundreise führt durch alle Knoten.";
            return R;
        }
    std::rotate(folge.begin(), std::find(folge.begin(), folge.end(), 1), folge.end());
    for (std::size_t i = 0; i < folge.size(); ++i) {
        // The remainder joins the last node to the first, so the closing edge is checked and its
        // weight counted as well.
        const std::int32_t von = folge[i], nach = folge[(i + 1) % folge.size()];
        if (!IstMatrixpaar(U, von, nach)) {
            R.Fehler = G.Gerichtet ? "Von " + Name(G, von) + " nach " + Name(G, nach) + " führt kein Pfeil."
                                   : "Zwischen " + Name(G, von) + " und " + Name(G, nach) + " gibt es keine Kante.";
            return R;
        }
        R.Laenge += U.M[von][nach];
    }
    // The search meets a round trip first with the smaller of its two
    // second nodes; TSP keeps only the first meeting, as a shorter one.
    // Along arcs the reverse is another round trip, met on its own.
    if (F.Grund == TFragegrund::Verbesserung && !G.Gerichtet && folge.size() > 2 && folge[1] > folge.back())
        std::reverse(folge.begin() + 1, folge.end());
    // Set only after every test has passed, so an empty Folge is the sign of failure. Laenge may
    // hold a partial sum in that case.
    R.Folge = std::move(folge);
    return R;
}

std::string HinweisWegknoten(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t x = GenannterKnoten(G, a);
    // In the step before the question the current node is the end of the path, from which the next
    // one must be reached.
    const std::int32_t k = F.Vorher.Aktuell;
    const std::string X = Name(G, x), K = Name(G, k);
    if (x == 0)
        return NichtDas(X);
    if (AufDemWeg(F.Vorher, x))
        return X + " liegt schon auf dem Weg.";
    if (!IstMatrixpaar(U, k, x))
        return G.Gerichtet ? "Von " + K + ", dem Ende des Weges, führt kein Pfeil zu " + X + "."
                           : X + " ist kein Nachbar von " + K + ", dem Ende des Weges.";
    // The search takes the neighbours in ascending order. If 3, 5 and 7 are free neighbours and 5
    // is expected, 7 comes too late, while 3 was tried and given up and falls through to the last
    // text.
    if (x > F.Knoten)
        return "Die Nachbarn von " + K + " kommen aufsteigend dran, der mit der kleinsten Nummer zuerst.";
    return "Von " + K + " aus sind die Wege über " + X + " schon versucht; keiner enthält alle Knoten.";
}

std::string HinweisKreis(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TGenannteRundreise R = GenannteRundreise(U, F, a);
    if (R.Folge.empty())
        return R.Fehler;
    // Empty if no circuit was found before this question.
    const std::vector<std::int32_t> vorher = Knotenfolge(F.Vorher.Rundreise.Beste);
    const std::string reise = Folgenwort(G, R.Folge);
    if (F.Grund == TFragegrund::Kreis) {
        if (R.Folge == vorher)
            return reise + " ist der Kreis, den die Suche zuletzt gefunden hat; gefragt ist der nächste.";
        // Lists are compared node by node, in the order in which the search finds them: 1, 2, 4, 3
        // comes before 1, 3, 2, 4. A smaller list than the last circuit was therefore met earlier.
        if (!vorher.empty() && R.Folge < vorher)
            return reise + " hat die Suche schon vorher gefunden.";
        return "Die Suche findet vor " + reise +
               " einen anderen Kreis: sie versucht die Nachbarn jedes Knotens aufsteigend.";
    }
    // For TSP the answer has two parts. If the nodes agree, only the length can be what was wrong.
    if (R.Folge == F.Folge)
        return "Die Rundreise stimmt, ihre Länge nicht: die Gewichte ihrer Kanten zusammenzählen.";
    if (F.BisherBeste && R.Laenge >= *F.BisherBeste)
        return reise + " hat die Länge " + rtl::IntToStr(R.Laenge) + " und ist nicht kürzer als die beste bisher (" +
               rtl::IntToStr(*F.BisherBeste) + ").";
    // The trip would be an improvement, but the search reaches another one first. Without a best
    // length there is nothing to compare with, and the last text argues from the order of the
    // neighbours alone.
    if (F.BisherBeste)
        return reise + " ist kürzer, aber die Suche findet vorher eine andere Rundreise, die kürzer ist als " +
               rtl::IntToStr(*F.BisherBeste) + ".";
    return "Die Suche findet vor " + reise + " eine andere Rundreise: sie versucht die Nachbarn jedes Knotens aufsteigend.";
}
