/*
 * Turns the step runs of two searches, one for connected parts and one for two sides, into
 * questions, and words the hint for a wrong node in the first. Both generators walk the run in
 * pairs of neighbouring steps and tell from the later step's pseudocode line whether something is
 * worth asking. The later step supplies the right answer, while the hint argues from the state
 * before it.
 */
#include "graph/ueben/Strukturfragen.h"

#include "graph/ablauf/AblaufStruktur.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

namespace {

namespace ZeileStruktur {
constexpr std::int32_t Wurzel = Zeile(KomponentenCode, "wenn i in keinem Teil"),
                       Baumkante = Zeile(KomponentenCode, "wenn j in keinem Teil");
// Both generators test against Baumkante, so the build has to stop if the two pseudocode texts no
// longer carry that test on the same line.
static_assert(Baumkante == Zeile(BipartitCode, "wenn j keine Seite"));
}

using rtl::IntToStr;

bool IstTeilbeginn(const TFrage& F)
{
    return F.Nachher.Zeile == ZeileStruktur::Wurzel;
}

} // namespace

void FragenKomponenten(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // The first part has no step before it and is left out. With exactly one entry in the
        // container, Eintrag[1] is the node that opens the new part.
        if (nachher.Zeile == ZeileStruktur::Wurzel && vorher.Nummer > 0 && nachher.Behaelter.Anzahl == 1) {
            TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Teil, vorher, nachher,
                                 "Teil " + IntToStr(vorher.Struktur.Teile) +
                                     " ist vollständig. Bei welchem Knoten beginnt der nächste Teil?");
            F.Knoten = nachher.Behaelter.Eintrag[1];
            fragen.push_back(std::move(F));
        } else if (nachher.Zeile == ZeileStruktur::Baumkante && nachher.Schrittkante.Kante != 0) {
            TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Teil, vorher, nachher,
                                 "Welcher Knoten kommt als nächster von " + Name(G, nachher.Schrittkante.Von) +
                                     " aus in Teil " + IntToStr(nachher.Struktur.Teile) + "?");
            F.Knoten = nachher.Schrittkante.Nach;
            fragen.push_back(std::move(F));
        }
    });
}

void FragenBipartit(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        // A step on this line with edge number 0 reaches no node, so there is no side to ask for.
        if (nachher.Zeile != ZeileStruktur::Baumkante || nachher.Schrittkante.Kante == 0)
            return;
        const std::int32_t von = nachher.Schrittkante.Von, nach = nachher.Schrittkante.Nach;
        TFrage F = NeueFrage(TAntwortart::Wahl, TFragegrund::Seite, vorher, nachher,
                             Name(G, nach) + " wird von " + Name(G, von) + " aus erreicht. Auf welche Seite kommt " +
                                 Name(G, nach) + "?");
        F.Knoten = nach;
        F.Kante = nachher.Schrittkante;
        F.Wahlen = {"Seite &1", "Seite &2"};
        // Sides count from 1 and choices from 0: side 2 becomes Wahl 1, the entry "Seite &2".
        F.Wahl = nachher.Struktur.Seite[nach] - 1;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisTeil(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TSchritt& S = F.Vorher;
    const std::int32_t x = GenannterKnoten(G, a);
    const std::string X = Name(G, x);
    // Must come before x is used as an index into Teil.
    if (x == 0)
        return NichtDas(X);
    if (S.Struktur.Teil[x] != 0)
        return X + " liegt schon in Teil " + IntToStr(S.Struktur.Teil[x]) + ".";
    if (IstTeilbeginn(F))
        return "Der nächste Teil beginnt beim ersten Knoten der Knotenliste, der noch in keinem Teil liegt.";
    const std::int32_t p = F.Nachher.Schrittkante.Von;
    const std::string P = Name(G, p);
    if (!IstMatrixpaar(U, p, x))
        return "Die Suche arbeitet an " + P + ", und " + X + " ist kein Nachbar von " + P + ".";
    // Left over here is a free neighbour that is not next: with 3 and 5 both free, the answer 5
    // ends up at this sentence.
    return P + " hat mehrere Nachbarn ohne Teil; sie kommen aufsteigend dran, der mit der kleinsten Nummer zuerst.";
}
