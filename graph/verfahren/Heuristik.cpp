/*
 * Turns the reason why farthest insertion stopped into a German sentence, reading only the graph
 * and the state the run left behind.
 */
#include "graph/verfahren/Heuristik.h"

#include "graph/modell/Grundtexte.h"

std::string EinfuegenSteckt(const TGraph& G, const TEinfuegezustand& Z)
{
    const std::string k = Name(G, Z.Steckt);
    switch (Z.Grund) {
    case TSteckgrund::Keiner:
        break;
    case TSteckgrund::KeinPartner:
        // A single node without a loop is also reported as KeinPartner, so it needs its own
        // wording.
        return G.KnotenAnzahl == 1 ? "Das Einfügen bleibt bei " + k + " stecken: ohne Schlinge kein Weg zurück."
                                   : "Das Einfügen bleibt bei " + k + " stecken: kein Nachbar ist mit " + k +
                                         (G.Gerichtet ? " in beiden Richtungen durch Pfeile verbunden."
                                                      : " verbunden.");
    case TSteckgrund::KeinNachbar:
        // No node is named, since Z.Steckt is then merely the last one in the tour, not the cause.
        return std::string("Das Einfügen bleibt stecken: kein unbesuchter Knoten ist mit der Rundreise verbunden.");
    case TSteckgrund::KeinPlatz:
        return "Das Einfügen bleibt bei " + k + " stecken: an keiner Stelle der Rundreise führen Kanten zu " + k +
               " und weiter.";
    }
    return {};
}
