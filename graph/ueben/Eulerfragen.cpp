/*
 * Asks for the next edge at each step that adds one to the walk, and explains a wrong choice. An
 * answer is first resolved to an edge number by GenannteKante, since typed names may fit several
 * parallel edges. HinweisEuler then tests the reasons from the plainest to the subtlest: no such
 * edge, already used, not at the current node, and last the rule of the construction or of Fleury.
 * Each later sentence relies on the earlier tests having passed.
 */
#include "graph/ueben/Eulerfragen.h"

#include "graph/ablauf/AblaufEuler.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "rtl/Convert.h"

namespace {

// Where the path goes as the circuit does.
constexpr std::int32_t WegAlsKreis = Zeile(EulerwegCode, "sind alle Grade gerade");

// Free is meant as of step S: the hints pass the state before the step, in which the right edge is
// still unused.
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
    // The nameless end is the one that does not bear Nach's name. For an edge A–X where only A is
    // a node and Nach is A, the walk stands at X.
    if (F.Kante.Nach != 0)
        return kante.Von == G.Knoten[F.Kante.Nach] ? kante.Nach : kante.Von;
    return kante.Von;
}

std::string Kantenwort(const TGraph& G, std::int32_t k)
{
    // The number goes with the pair of names because parallel edges share the pair.
    return (G.Gerichtet ? "Der Pfeil " : "Die Kante ") + rtl::IntToStr(k) + " (" + Kantenpaar(G, k) + ")";
}

// Where the walk can go on from ort: an edge at it, or an arc out of it.
bool Begehbar(const TGraph& G, const TKante& kante, char ort)
{
    return G.Gerichtet ? kante.Von == ort : Beruehrt(kante, ort);
}

} // namespace

void FragenEuler(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // Steps that only look at edges or compute leave the count as it is and raise no question.
        if (nachher.Kanten.Anzahl <= vorher.Kanten.Anzahl || nachher.Schrittkante.Kante == 0)
            return;
        // At a name without a node Aktuell is 0, and the question leaves the place out.
        const std::string ort = vorher.Aktuell != 0 ? " von " + Name(G, vorher.Aktuell) + " aus" : "";
        TFrage F = NeueFrage(TAntwortart::Kante, TFragegrund::Eulerkante, vorher, nachher,
                             (G.Gerichtet ? "Über welchen Pfeil geht der Weg" : "Über welche Kante geht der Weg") +
                                 ort + " als nächstes?");
        F.Kante = nachher.Schrittkante;
        fragen.push_back(std::move(F));
    });
}

std::int32_t GenannteKante(const TGraph& G, const TFrage& F, const TAntwort& a)
{
    // Without exactly two typed names the answer counts as a click; a number outside the table
    // becomes 0.
    if (a.Namen.size() != 2)
        return a.Kante >= 1 && a.Kante <= GenutzteKanten(G) ? a.Kante : 0;
    const char ort = Ort(G, F);
    std::int32_t beste = 0, rang = 0;
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        // An arc named against its direction is none.
        const TKante& kante = G.Kanten[k];
        if (G.Gerichtet ? kante.Von != a.Namen[0] || kante.Nach != a.Namen[1]
                        : !Verbindet(kante, a.Namen[0], a.Namen[1]))
            continue;
        const bool frei = IstFrei(F.Vorher, k);
        // Ranks the edges that fit the names. If 2, 5 and 7 all join A and B, 2 is used, 5 and 7
        // are free at the current node and the step takes 7, they rank 1, 3 and 4, and 7 is named.
        // So a typed pair that fits the step's edge means that edge, and a used edge is named only
        // if no free one fits.
        const int r = k == F.Kante.Kante ? 4 : frei && Begehbar(G, kante, ort) ? 3 : frei ? 2 : 1;
        // Strictly greater, so among equal ranks the lowest number stays.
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
    // Two typed names can be repeated in the message; a click that hits no edge has none to show.
    if (x == 0)
        return a.Namen.size() != 2 ? std::string(G.Gerichtet ? "Das ist kein Pfeil." : "Das ist keine Kante.")
               : G.Gerichtet ? "Von " + Name(a.Namen[0]) + " nach " + Name(a.Namen[1]) + " führt kein Pfeil."
                             : "Zwischen " + Name(a.Namen[0]) + " und " + Name(a.Namen[1]) + " gibt es keine Kante.";
    const char ort = Ort(G, F);
    const std::int32_t e = F.Kante.Kante;
    // From here on x is free, which the sentences about bridges and numbers take for granted.
    if (!IstFrei(F.Vorher, x))
        return Kantenwort(G, x) + " ist schon benutzt.";
    if (G.Gerichtet && !Begehbar(G, G.Kanten[x], ort))
        return Kantenwort(G, x) + " führt nicht aus dem aktuellen Knoten " + Name(ort) + " hinaus.";
    if (!Beruehrt(G.Kanten[x], ort))
        return Kantenwort(G, x) + " liegt nicht am aktuellen Knoten " + Name(ort) + ".";
    // The path command also runs as the circuit does when all degrees are even; the step's line
    // tells that case, and the circuit's rule then explains the choice.
    const bool kreis = F.Nachher.Befehl == TBefehl::FindeEulerkreis || F.Nachher.Zeile == WegAlsKreis;
    if (G.Gerichtet) {
        if (kreis)
            return "Aus " + Name(ort) + " führen mehrere freie Pfeile; die Konstruktion nimmt den mit der höchsten "
                   "Nummer.";
        // Fleury goes by the smallest number that is no bridge. If the step took 5 and the answer
        // is the free arc 3 from the same node, 3 can only have been passed over as a bridge.
        if (x < e)
            return Kantenwort(G, x) + " ist eine Brücke: danach hinge ein freier Pfeil nicht mehr mit dem Weg "
                   "zusammen; Fleury nimmt eine Brücke nur, wenn aus " + Name(ort) + " kein anderer freier Pfeil führt.";
        return "Aus " + Name(ort) + " führen mehrere freie Pfeile; Fleury nimmt den mit der kleinsten Nummer, der "
               "keine Brücke ist, und nur wenn es keinen gibt, eine Brücke.";
    }
    if (kreis)
        return "An " + Name(ort) + " sind mehrere Kanten frei; die Konstruktion nimmt die mit der höchsten Nummer.";
    // The same reasoning as for arcs; a larger number than the step's gets the general rule below.
    if (x < e)
        return Kantenwort(G, x) + " ist eine Brücke: Fleury nimmt eine Brücke nur, wenn an " + Name(ort) +
               " keine andere Kante frei ist.";
    return "An " + Name(ort) + " sind mehrere Kanten frei; Fleury nimmt die mit der kleinsten Nummer, die keine "
           "Brücke ist, und nur wenn es keine gibt, eine Brücke.";
}
