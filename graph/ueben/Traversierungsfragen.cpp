/*
 * Asks for the next move of the three traversals and explains a wrong node. Tat classifies a pair
 * of neighbouring steps by comparing their tree edges and container sizes; the generator uses it
 * to pick the right node, and the hint uses it again to learn which kind of move was asked. The
 * wording that differs between recursion, stack and queue sits in one TSuchworte per search, so
 * the logic is shared.
 */
#include "graph/ueben/Traversierungsfragen.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Traversierung.h"

namespace {

enum class TTat { Wurzel, Besuch, Heraus, Nichts };

// What the step after vorher does, by what it changes.
TTat Tat(const TSchritt& vorher, const TSchritt& nachher)
{
    // The edge count has to be tested first. A step that gains a tree edge and a container entry
    // together is a visit, and testing the container first would take it for the root of a new
    // tree.
    if (nachher.Kanten.Anzahl > vorher.Kanten.Anzahl)
        return TTat::Besuch;
    if (nachher.Behaelter.Anzahl < vorher.Behaelter.Anzahl)
        return TTat::Heraus;
    if (nachher.Behaelter.Anzahl > vorher.Behaelter.Anzahl)
        return TTat::Wurzel;
    return TTat::Nichts;
}

// How each search speaks of the node it works on.
struct TSuchworte {
    const char* Frage;
    // "Die Breitensuche nimmt den Knoten vorne in der Queue: "
    const char* Arbeitet;
    // "… bleibt vorne in der Queue."
    const char* Bleibt;
    // Only the front node leaves: "Aus der Queue kommt nur der vorderste Knoten: ".
    const char* NurVorne;
    // "…, dem Knoten vorne in der Queue."
    const char* Vorne;
};

const TSuchworte& Worte(TBefehl befehl)
{
    // Arbeitet ends in an open bracket that Arbeitsknoten closes. Bleibt and NurVorne can stay
    // empty, since the recursion has its own sentence for the current node and is never asked
    // which node leaves.
    static const TSuchworte Rekursiv{"Welchen Knoten besucht die Tiefensuche als nächsten?",
                                     "Die Tiefensuche arbeitet im tiefsten Aufruf weiter, Besuche(", "",
                                     "", ", dem tiefsten Aufruf"};
    static const TSuchworte Stack{
        "Welcher Knoten kommt als nächster auf den Stack, oder welcher wird vom Stack genommen?",
        "Die Tiefensuche mit Stack nimmt den obersten Knoten des Stacks: ", " bleibt oben auf dem Stack.",
        "Vom Stack kommt nur der oberste Knoten: ", ", dem obersten Knoten des Stacks"};
    static const TSuchworte Queue{
        "Welcher Knoten kommt als nächster hinten in die Queue, oder welcher wird vorne aus der Queue genommen?",
        "Die Breitensuche nimmt den Knoten vorne in der Queue: ", " bleibt vorne in der Queue.",
        "Aus der Queue kommt nur der vorderste Knoten: ", ", dem Knoten vorne in der Queue"};
    // Any command that is neither of the two depth-first searches gets the words of the queue.
    return befehl == TBefehl::Tiefensuche ? Rekursiv : befehl == TBefehl::TiefensucheMitStack ? Stack : Queue;
}

// "… Besuche(C)." or "…: C."
std::string Arbeitsknoten(TBefehl befehl, const std::string& name)
{
    return Worte(befehl).Arbeitet + name + (befehl == TBefehl::Tiefensuche ? ")." : ".");
}

bool ImBehaelter(const TSchritt& S, std::int32_t i)
{
    for (const std::int32_t j : S.Behaelter.Belegt())
        if (j == i)
            return true;
    return false;
}

} // namespace

void FragenTraversierung(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TBefehl befehl = A.Befehl();
    const bool rekursiv = befehl == TBefehl::Tiefensuche;
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        const TTat tat = Tat(vorher, nachher);
        // The end of a recursive call is not asked for, because the question for the recursion
        // speaks of visited nodes alone.
        if (tat == TTat::Nichts || vorher.Nummer == 0 || (rekursiv && tat == TTat::Heraus))
            return;
        TFrage F = NeueFrage(TAntwortart::Knoten, TFragegrund::Besuch, vorher, nachher, Worte(befehl).Frage);
        // The answer sits in a different place for each move: a visited node is the far end of the
        // step's edge, a new root is the current node afterwards, and a leaving node must be read
        // from the step before, while it is still the current one.
        F.Knoten = tat == TTat::Besuch ? nachher.Schrittkante.Nach : tat == TTat::Heraus ? vorher.Aktuell : nachher.Aktuell;
        fragen.push_back(std::move(F));
    });
}

std::string HinweisTraversierung(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const TSchritt& S = F.Vorher;
    const TBefehl befehl = S.Befehl;
    const TSuchworte& W = Worte(befehl);
    const std::int32_t x = GenannterKnoten(G, a);
    const std::int32_t vorne = S.Aktuell;
    const std::string X = Name(G, x), V = Name(G, vorne);
    if (x == 0)
        return NichtDas(X);
    const bool besucht = S.Knoten[x] != TKnotenphase::Unbesucht;
    // With no current node there is nothing to be a neighbour of, so 0 is kept away from
    // IstNachbar.
    const bool nachbar = vorne != 0 && beobachtet::IstNachbar(U.M, vorne, x);
    // Along the arcs the next nodes are the successors: "Nachbar" and its
    // object and plural form "Nachbarn", or "Nachfolger" in all three.
    const std::string einer = G.Gerichtet ? "Nachfolger" : "Nachbar";
    const std::string einen = G.Gerichtet ? "Nachfolger" : "Nachbarn";
    // The kind of move is not stored in the question. Working it out from the same two steps with
    // the same function gives the generator's result again.
    switch (Tat(S, F.Nachher)) {
    case TTat::Besuch:
        if (x == vorne)
            return befehl == TBefehl::Tiefensuche
                       ? "Besuche(" + V + ") hat noch einen unbesuchten " + einen + " und ruft ihn auf."
                       : V + " hat noch einen unbesuchten " + einen + ": " + V + W.Bleibt;
        // An already visited node is named as such even if it is also no neighbour.
        if (besucht)
            return X + " ist schon besucht. " + Arbeitsknoten(befehl, V);
        if (!nachbar)
            return Arbeitsknoten(befehl, V) + " " + X + " ist kein " + einer + " von " + V + ".";
        // What remains is an unvisited neighbour that is not next, such as 5 where 3 is still
        // unvisited too.
        return V + " hat mehrere unbesuchte " + einen + "; die Suche nimmt sie aufsteigend, den mit der kleinsten "
                   "Nummer zuerst.";
    case TTat::Wurzel:
        if (besucht)
            return X + " ist schon besucht.";
        return G.Gerichtet ? "Der Baum ist vollständig: kein Pfeil führt von den besuchten Knoten weiter; ein neuer "
                             "Baum beginnt beim ersten unbesuchten Knoten der Knotenliste."
                           : "Der Baum ist vollständig; ein neuer Baum beginnt beim ersten unbesuchten Knoten der "
                             "Knotenliste.";
    case TTat::Heraus:
        // Still in the container but not the answer means the node lies behind the front one. If
        // it is visited and no longer in there, the next check calls it finished.
        if (besucht && ImBehaelter(S, x))
            return W.NurVorne + V + ".";
        if (besucht)
            return X + " ist schon fertig.";
        if (!nachbar)
            return X + " ist kein " + einer + " von " + V + W.Vorne + ".";
        return NichtDas(X);
    case TTat::Nichts:
        break;
    }
    return NichtDas(X);
}
