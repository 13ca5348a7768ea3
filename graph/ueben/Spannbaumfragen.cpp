/*
 * Builds the questions for Kruskal's and Prim's runs and the hint for a wrong Prim edge.
 * FragenKruskal looks at one table row per step, while FragenPrim alternates between asking for
 * the next edge and gathering the offers of the joined node in a TAngebotsrunde. HinweisPrim
 * judges the pupil's edge by the node table of the step at which the question was asked.
 */
#include "graph/ueben/Spannbaumfragen.h"

#include "graph/ablauf/AblaufSpannbaum.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Tabellenfragen.h"
#include "graph/ueben/Uebentexte.h"
#include "rtl/Convert.h"

namespace {

namespace ZeilePrim {
// The lines are looked up by their wording in PrimCode, so whoever rewords the pseudocode must
// change these texts too.
constexpr std::int32_t Wurzel = Zeile(PrimCode, "gibt es keinen"), Nimm = Zeile(PrimCode, "sonst: nimm die Kante"),
                       Angebot = Zeile(PrimCode, "wenn Gewicht(v, j) < Abstand(j)"),
                       Besser = Zeile(PrimCode, "Abstand(j) := ");
}

} // namespace

void FragenKruskal(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        const std::int32_t e = nachher.Kruskal.Zeile;
        // A row outside 1 to Anzahl names no edge, and the test also guards the index below.
        if (e < 1 || e > nachher.Kruskal.Kanten.Anzahl)
            return;
        const TKruskalzeile& zeile = nachher.Kruskal.Kanten.Eintrag[e];
        // A row still open at this step has no decision to ask about.
        if (zeile.Status == TKantenstatus::Offen)
            return;
        TFrage F = NeueFrage(TAntwortart::Wahl, TFragegrund::Kruskalkante, vorher, nachher,
                             "Die nächste Kante der Tabelle ist " + Paar(G, zeile.Kante.Von, zeile.Kante.Nach) +
                                 " (Gewicht " + rtl::IntToStr(zeile.Gewicht) +
                                 "). Nimmt Kruskal sie in den Baum, oder verwirft er sie?");
        F.Kante = zeile.Kante;
        F.Wahlen = {Nehmenknopf, Verwerfenknopf};
        // An index into Wahlen, so it depends on the order of the two buttons: 0 takes the edge, 1
        // leaves it out.
        F.Wahl = zeile.Status == TKantenstatus::Genommen ? 0 : 1;
        fragen.push_back(std::move(F));
    });
}

void FragenPrim(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    TAngebotsrunde runde(ZeilePrim::Angebot, ZeilePrim::Besser);
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        if (runde.IstAngebot(nachher))
            return runde.Nimm(nachher);
        // The first step that is no offer ends the round. Closing it before the next edge question
        // is added keeps the questions in the order of the run.
        runde.Schliesse(fragen);
        if (nachher.Zeile == ZeilePrim::Nimm) {
            TFrage F = NeueFrage(TAntwortart::Kante, TFragegrund::Primkante, vorher, nachher,
                                 "Über welche Kante kommt der nächste Knoten in den Baum?");
            F.Kante = nachher.Schrittkante;
            F.Knoten = nachher.Prim.Neu;
            fragen.push_back(std::move(F));
        }
        const std::string v = Name(G, nachher.Aktuell);
        // The root joins without an edge, so it gets no edge question, but its offers are asked
        // like those of other nodes.
        if (nachher.Zeile == ZeilePrim::Nimm || nachher.Zeile == ZeilePrim::Wurzel)
            runde.Beginne(nachher, nachher.Aktuell, GenutzteKnoten(G),
                          v + " ist im Baum. Welche Abstände zum Baum ändern die Kanten von " + v +
                              ", und auf welchen Wert?");
    });
    // A run may end on an offer, with no later step to close the round.
    runde.Schliesse(fragen);
}

std::string HinweisPrim(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TKnotentabelle& T = F.Vorher.Prim.Tabelle;
    std::int32_t u = GenannterKnoten(G, a, 0), y = GenannterKnoten(G, a, 1);
    const std::string kante = Paar(G, u, y);
    // This must stay ahead of the table lookups: an unknown name gives node 0, which IstMatrixpaar
    // rejects.
    if (!IstMatrixpaar(U, u, y) || u == y)
        return "Zwischen " + Name(G, u) + " und " + Name(G, y) + " gibt es keine Kante.";
    if (T[u].Fertig && T[y].Fertig)
        return Name(G, u) + " und " + Name(G, y) + " liegen schon beide im Baum.";
    if (!T[u].Fertig && !T[y].Fertig)
        return "Die Kante " + kante + " berührt den Baum nicht: Prim nimmt eine Kante vom Baum nach außen.";
    // Exactly one end is in the tree by now; after the swap it is u, and y is the node outside.
    if (!T[u].Fertig)
        std::swap(u, y);
    const std::int32_t v = F.Knoten;
    // The tree end of the expected edge, whichever way round the edge is stored.
    const std::int32_t p = F.Kante.Von == v ? F.Kante.Nach : F.Kante.Von;
    const std::string Y = Name(G, y), V = Name(G, v), abstand = rtl::IntToStr(T[v].Abstand);
    if (y != v && T[y].Abstand > T[v].Abstand)
        return Y + " hat nicht den kleinsten Abstand zum Baum: " + V + " hat den kleineren Abstand " + abstand + ".";
    if (y != v && T[y].Abstand == T[v].Abstand)
        return Y + " und " + V + " haben denselben Abstand " + abstand +
               " zum Baum; bei Gleichstand kommt der Knoten mit der kleineren Nummer in den Baum.";
    // The node is right but the tree end is another one. If the node's distance is 4, an edge of
    // weight 7 is too heavy, and one of weight 4 is a tie, explained by the next case.
    if (y == v && u != p && U.M[u][v] > T[v].Abstand)
        return "Die Kante " + kante + " ist nicht die leichteste vom Baum zu " + V + ": " + V + " hat den Abstand " +
               abstand + ".";
    if (y == v && u != p)
        return "Gleich schwere Kanten führen vom Baum zu " + V +
               "; bei Gleichstand gilt die vom Baumknoten mit der kleineren Nummer.";
    return NichtDas(kante);
}
