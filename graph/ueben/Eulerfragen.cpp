/*
 * Makes questions about the next edge of an Euler walk out of a recorded run, and explains answers
 * to them. Each question keeps the state before the step, which tells the free edges and the
 * place, and the edge the run took. A hint first resolves the answer to an edge number and then
 * goes through the reasons in order: no such edge, already used, not at the current node, passed
 * over by the algorithm's rule.
 */
#include "graph/ueben/Eulerfragen.h"

#include "graph/ablauf/AblaufEuler.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/Convert.h"

namespace {

// Where the path goes as the circuit does.
constexpr std::int32_t WegAlsKreis = Zeile(EulerwegCode, "sind alle Grade gerade");

bool IstFrei(const TSchritt& S, std::int32_t k)
{
    for (const std::int32_t frei : S.Frei.Belegt())
        if (frei == k)
            return true;
    return false;
}

// The current node's name; the walk may stand at a name that no node has,
// which the step's edge then names.
char Ort(const TGraph& G, const TFrage& F)
{
    if (F.Vorher.Aktuell >= 1 && F.Vorher.Aktuell <= GenutzteKnoten(G))
        return G.Knoten[F.Vorher.Aktuell];
    const std::int32_t k = F.Kante.Kante;
    if (k < 1 || k > GenutzteKanten(G))
        return ' ';
    const TKante& kante = G.Kanten[k];
    if (F.Kante.Von != 0)
        return G.Knoten[F.Kante.Von];
    // Only the far end is a node, so the walk stands at the edge's other name: for an edge from x
    // to B with Nach at B, this gives x.
    if (F.Kante.Nach != 0)
        return kante.Von == G.Knoten[F.Kante.Nach] ? kante.Nach : kante.Von;
    return kante.Von;
}

std::string Kantenwort(const TGraph& G, std::int32_t k)
{
    return "Die Kante " + rtl::IntToStr(k) + " (" + Kantenpaar(G, k) + ")";
}

} // namespace

void FragenEuler(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // Only a step that adds an edge to the walk, and says which, becomes a question; other
        // steps are passed over.
        if (nachher.Kanten.Anzahl <= vorher.Kanten.Anzahl || nachher.Schrittkante.Kante == 0)
            return;
        const std::string ort = vorher.Aktuell != 0 ? " von " + Name(G, vorher.Aktuell) + " aus" : "";
        TFrage F = NeueFrage(TAntwortart::Kante, TFragegrund::Eulerkante, vorher, nachher,
                             "Über welche Kante geht der Weg" + ort + " als nächstes?");
        F.Kante = nachher.Schrittkante;
        fragen.push_back(std::move(F));
    });
}

// Two names may fit several parallel edges, so the best match wins: the expected edge, then a free
// one at the current place, then any free one, then a used one. If edges 2 and 5 both join A and B
// and 5 is expected, "AB" means 5. Between equals the lowest number stays, as only a higher rank
// replaces it. Without two names the edge's own number counts, and 0 means no edge.
std::int32_t GenannteKante(const TGraph& G, const TFrage& F, const TAntwort& a)
{
    if (a.Namen.size() != 2)
        return a.Kante >= 1 && a.Kante <= GenutzteKanten(G) ? a.Kante : 0;
    const char ort = Ort(G, F);
    std::int32_t beste = 0, rang = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        if (!Verbindet(G.Kanten[k], a.Namen[0], a.Namen[1]))
            continue;
        const bool frei = IstFrei(F.Vorher, k);
        const int r = k == F.Kante.Kante ? 4 : frei && Beruehrt(G.Kanten[k], ort) ? 3 : frei ? 2 : 1;
        if (r > rang) {
            beste = k;
            rang = r;
        }
    }
    return beste;
}

std::string HinweisEuler(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const std::int32_t x = GenannteKante(G, F, a);
    if (x == 0)
        return a.Namen.size() == 2 ? "Zwischen " + Name(a.Namen[0]) + " und " + Name(a.Namen[1]) +
                                         " gibt es keine Kante."
                                   : std::string("Das ist keine Kante.");
    const char ort = Ort(G, F);
    const std::int32_t e = F.Kante.Kante;
    // The checks build on each other: below this one the edge is free, and below the next it also
    // lies at the current node.
    if (!IstFrei(F.Vorher, x))
        return Kantenwort(G, x) + " ist schon benutzt.";
    if (!Beruehrt(G.Kanten[x], ort))
        return Kantenwort(G, x) + " liegt nicht am aktuellen Knoten " + Name(ort) + ".";
    const bool kreis = F.Nachher.Befehl == TBefehl::FindeEulerkreis || F.Nachher.Zeile == WegAlsKreis;
    if (kreis)
        return "An " + Name(ort) + " sind mehrere Kanten frei; die Konstruktion nimmt die mit der höchsten Nummer.";
    // Fleury takes the smallest number that is no bridge, so a free edge here with a smaller
    // number than the one taken was passed over as a bridge. If 4 was taken and the pupil names 2,
    // then 2 is a bridge.
    if (x < e)
        return Kantenwort(G, x) + " ist eine Brücke: Fleury nimmt eine Brücke nur, wenn an " + Name(ort) +
               " keine andere Kante frei ist.";
    return "An " + Name(ort) + " sind mehrere Kanten frei; Fleury nimmt die mit der kleinsten Nummer, die keine "
           "Brücke ist, und nur wenn es keine gibt, eine Brücke.";
}
