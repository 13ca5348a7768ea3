/*
 * Turns the recorded steps of a topological sort and of the search for strong components into quiz
 * questions, and words a hint for an answer that misses. Both generators go through neighbouring
 * pairs of steps, pick those whose later step stands on a chosen pseudocode line, and store both
 * steps in the question. The hint functions then argue from the earlier step, the state the pupil
 * saw, and not from the graph as it ends up.
 */
#include "graph/ueben/Ordnungsfragen.h"

#include "graph/ablauf/AblaufOrdnung.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

// Looked up at compile time by the wording of the pseudocode, so a text here and its line in
// TopologischCode or StarkCode have to be changed together.
constexpr std::int32_t ZeileHeraus = Zeile(TopologischCode, "p := vorderster"),
                       ZeilePfeil = Zeile(TopologischCode, "Eingrad(j) :="),
                       ZeileFertig = Zeile(StarkCode, "v ist fertig"), ZeileNeu = Zeile(StarkCode, "wenn v in keiner");

using rtl::IntToStr;

bool Enthaelt(const TKnotenfolge& f, std::int32_t i)
{
    // Held in a local so that begin and end come from the same object.
    const auto belegt = f.Belegt();
    return std::find(belegt.begin(), belegt.end(), i) != belegt.end();
}

} // namespace

void FragenTopologisch(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // A step on this line without an edge takes no arc away and gives no question.
        if (nachher.Zeile == ZeilePfeil && nachher.Schrittkante.Kante != 0) {
            const std::int32_t p = nachher.Schrittkante.Von, j = nachher.Schrittkante.Nach;
            TFrage F = NeueFrage(TAntwortart::Zahlen, TFragegrund::Eingrad, vorher, nachher,
                                 "Der Pfeil " + Name(G, p) + " → " + Name(G, j) + " fällt weg. Wie viele Pfeile führen "
                                 "danach noch in " + Name(G, j) + "?");
            F.Zellen = {j};
            // The expected number is the in-degree after the step: with 3 arcs before and one
            // removed, Werte[j] is 2.
            F.Werte[j] = nachher.Ordnung.Eingrad[j];
            F.Knoten = j;
            fragen.push_back(std::move(F));
            return;
        }
        if (nachher.Zeile != ZeileHeraus || nachher.Aktuell == 0)
            return;
        // The place in the text is the count of the later step, so 3 entries there ask for place
        // 3.
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Sortierknoten, vorher, nachher,
                             "Welcher Knoten bekommt als nächster seinen Platz in der Reihenfolge (Platz " +
                                 IntToStr(nachher.Ordnung.Reihenfolge.Anzahl) + ")?");
        F.Knoten = nachher.Aktuell;
        fragen.push_back(std::move(F));
    });
}

void FragenStark(const TAblauf& A, std::vector<TFrage>& fragen)
{
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        if (nachher.Aktuell == 0)
            return;
        if (nachher.Zeile != ZeileFertig && nachher.Zeile != ZeileNeu)
            return;
        // Both kinds of question carry the same reason, Komponente; HinweisKomponente tells them
        // apart by the line of the later step.
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Komponente, vorher, nachher,
                             nachher.Zeile == ZeileFertig
                                 ? "Welcher Knoten ist in der ersten Suche als nächster fertig?"
                                 : "Bei welchem Knoten beginnt die zweite Suche die nächste Komponente?");
        F.Knoten = nachher.Aktuell;
        fragen.push_back(std::move(F));
    });
}

// Goes from the plainest reason to the subtlest: no such node, already placed, queued but not in
// front, not yet queued. The last text relies on the tests before it, since only a node outside
// both lists is still held back by arcs.
std::string HinweisSortierknoten(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TSchritt& S = F.Vorher;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::string X = Name(G, x);
    if (x == 0)
        return NichtDas(X);
    if (Enthaelt(S.Ordnung.Reihenfolge, x))
        return X + " hat seinen Platz in der Reihenfolge schon.";
    if (Enthaelt(S.Behaelter, x))
        return X + " wartet in der Queue, aber vorne steht " + Name(G, F.Knoten) +
               ": die Queue gibt zuerst, was zuerst hineinkam.";
    return "In " + X + " führen noch " + Anzahl(S.Ordnung.Eingrad[x], "Pfeil", "Pfeile") +
           "; erst ein Knoten ohne Pfeil hinein kommt in die Queue.";
}

std::string HinweisKomponente(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TSchritt& S = F.Vorher;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::string X = Name(G, x);
    if (x == 0)
        return NichtDas(X);
    // The second search is judged by components, the first by the order of finishing, so the two
    // need different hints.
    if (F.Nachher.Zeile == ZeileNeu) {
        // A Teil of 0 means that the node has no component yet.
        if (S.Struktur.Teil[x] != 0)
            return X + " liegt schon in Komponente " + IntToStr(S.Struktur.Teil[x]) + ".";
        return "Die zweite Suche beginnt bei dem Knoten ohne Komponente, der in der ersten Suche zuletzt fertig "
               "wurde.";
    }
    if (Enthaelt(S.Ordnung.Reihenfolge, x))
        return X + " ist schon fertig.";
    return "Fertig wird zuerst der tiefste Aufruf, sobald von ihm kein Pfeil mehr zu einem unbesuchten Knoten "
           "führt.";
}

// Answers the first wrong number given for the asked node and returns an empty text if there is
// none. With 3 arcs before and 2 expected, a 3 is told that it is the old count, while 5 or 0 is
// told to take one from 3.
std::string HinweisEingrad(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const std::string J = Name(U.G, F.Knoten);
    const std::int64_t vorher = F.Vorher.Ordnung.Eingrad[F.Knoten];
    for (const auto& [j, wert] : a.Zahlen) {
        if (j != F.Knoten || wert == F.Werte[j])
            continue;
        if (wert == vorher)
            return "Nicht " + rtl::IntToStr(wert) + ": so viele Pfeile führten in " + J +
                   ", bevor dieser wegfiel; einer weniger bleibt.";
        return "Nicht " + rtl::IntToStr(wert) + ": vorher führten " + Anzahl(vorher, "Pfeil", "Pfeile") + " in " + J +
               ", und genau einer fällt weg.";
    }
    return {};
}
