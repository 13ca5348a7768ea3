#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Traversierung.h"

#include <string>

namespace {

// Line numbers in the listings below; the stack and the queue share theirs.
namespace ZeileRekursiv {
constexpr std::int32_t Anfang = 0, Wurzel = 1, Baumkante = 4, Zurueck = 5, Ende = 6;
}
namespace ZeileIterativ {
constexpr std::int32_t Anfang = 0, Wurzel = 1, Heraus = 5, Baumkante = 6, Ende = 7;
}

constexpr TPseudozeile TiefensucheCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, Besuche(i)"},
    {0, "Besuche(p):"},
    {1, "für jeden Nachbarn j von p, aufsteigend:"},
    {2, "wenn j nicht besucht ist: Kante pj in die Liste, markiere j, Besuche(j)"},
    {1, "zurück zum Aufrufer"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

constexpr TPseudozeile StackCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, lege i auf den Stack"},
    {2, "solange der Stack nicht leer ist:"},
    {3, "p := oberster Knoten des Stacks"},
    {3, "j := kleinster unbesuchter Nachbar von p"},
    {3, "wenn es keinen gibt: nimm p vom Stack"},
    {3, "sonst: Kante pj in die Liste, markiere j, lege j auf den Stack"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

constexpr TPseudozeile QueueCode[] = {
    {0, "für jeden Knoten i von 1 bis n:"},
    {1, "wenn i nicht besucht ist: markiere i, hänge i hinten an die Queue"},
    {2, "solange die Queue nicht leer ist:"},
    {3, "p := vorderster Knoten der Queue"},
    {3, "j := kleinster unbesuchter Nachbar von p"},
    {3, "wenn es keinen gibt: nimm p vorne aus der Queue"},
    {3, "sonst: Kante pj in die Liste, markiere j, hänge j hinten an die Queue"},
    {0, "fertig: die Liste enthält die Baumkanten"},
};

// Follows the container (the call stack of the recursive search) with its
// front entry first: the deepest call, the stack's top, the queue's head.
class TTraversierungsmitschrift : public TTraversierungsbeobachter,
                                  public TSchrittzaehler<TTraversierungsmitschrift> {
public:
    TTraversierungsmitschrift(TBefehl befehl, const TGraph& G, TWiedergabe& W)
        : TSchrittzaehler(W), G(G), Rekursiv(befehl == TBefehl::Tiefensuche),
          Stack(befehl != TBefehl::BreitensucheMitQueue)
    {
        S.Befehl = befehl;
        S.Knoten.Fill(TKnotenphase::Unbesucht);
        Erledigt.Fill(false);
        S.Zeile = ZeileRekursiv::Anfang;
        S.Text = G.KnotenAnzahl < 1 ? "Der Graph hat keinen Knoten."
                                    : "Alle Knoten sind unbesucht; die Suche beginnt bei " + Name(G, 1) + ".";
    }

    void Wurzel(std::int32_t i)
    {
        Beginne(Rekursiv ? ZeileRekursiv::Wurzel : ZeileIterativ::Wurzel);
        ++Baeume;
        const std::string n = Name(G, i);
        S.Text = n + " ist noch nicht besucht: ein neuer Baum beginnt bei " + n + ", " + Hinzu(i) + ".";
    }

    void Baumkante(std::int32_t von, std::int32_t nach)
    {
        Beginne(Rekursiv ? ZeileRekursiv::Baumkante : ZeileIterativ::Baumkante);
        S.Schrittkante = Matrixeintrag(G, von, nach);
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Text = "Von " + Name(G, von) + " nach " + Name(G, nach) + ": " + Name(G, nach) + " wird besucht, " +
                 Hinzu(nach) + ".";
    }

    void Betrete(std::int32_t p) { VornHinein(p); }

    void Verlasse(std::int32_t p)
    {
        Beginne(ZeileRekursiv::Zurueck);
        Entferne(p, "Besuche(" + Name(G, p) + ") ist fertig");
        S.Text += S.Behaelter.Anzahl > 0 ? ", zurück zu " + Name(G, S.Behaelter.Eintrag[1]) + "."
                                         : ", der Baum ist vollständig.";
    }

    void Hinein(std::int32_t i)
    {
        if (Stack) {
            VornHinein(i);
        } else {
            S.Behaelter.Anhaengen(i);
            Zeige();
        }
    }

    void Heraus(std::int32_t p)
    {
        Beginne(ZeileIterativ::Heraus);
        Entferne(p, Name(G, p) + (Stack ? " wird vom Stack genommen" : " wird vorne aus der Queue genommen"));
        if (S.Behaelter.Anzahl > 0)
            S.Text += ".";
        else
            S.Text += Stack ? "; der Stack ist leer, der Baum ist vollständig."
                            : "; die Queue ist leer, der Baum ist vollständig.";
    }

    void Beende()
    {
        Beginne(Rekursiv ? ZeileRekursiv::Ende : ZeileIterativ::Ende);
        S.Text = "Fertig: " + Anzahl(S.Kanten.Anzahl, "Baumkante", "Baumkanten") + " in " +
                 Anzahl(Baeume, "Baum", "Bäumen") + ".";
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Beginne(std::int32_t zeile)
    {
        NeuerSchritt();
        S.Zeile = zeile;
        S.Schrittkante = {};
    }

    // What the step does with a node that it reaches.
    std::string Hinzu(std::int32_t i) const
    {
        const std::string n = Name(G, i);
        if (Rekursiv)
            return "Besuche(" + n + ") wird aufgerufen";
        return n + (Stack ? " kommt auf den Stack" : " kommt hinten in die Queue");
    }

    void VornHinein(std::int32_t i)
    {
        TKnotenfolge& B = S.Behaelter;
        for (std::int32_t k = B.Anzahl; k >= 1; --k)
            B.Eintrag[k + 1] = B.Eintrag[k];
        B.Eintrag[1] = i;
        ++B.Anzahl;
        Zeige();
    }

    // The front entry p leaves: it has no unvisited neighbour left.
    void Entferne(std::int32_t p, const std::string& was)
    {
        TKnotenfolge& B = S.Behaelter;
        for (std::int32_t k = 1; k < B.Anzahl; ++k)
            B.Eintrag[k] = B.Eintrag[k + 1];
        --B.Anzahl;
        Erledigt[p] = true;
        Zeige();
        S.Text = Name(G, p) + " hat keinen unbesuchten Nachbarn mehr: " + was;
    }

    void Zeige()
    {
        const TKnotenfolge& B = S.Behaelter;
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = Erledigt[i] ? TKnotenphase::Fertig : TKnotenphase::Unbesucht;
        const auto darin = Rekursiv ? TKnotenphase::Aufgerufen : TKnotenphase::Wartend;
        for (std::int32_t k = 2; k <= B.Anzahl; ++k)
            S.Knoten[B.Eintrag[k]] = darin;
        S.Aktuell = B.Anzahl > 0 ? B.Eintrag[1] : 0;
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const bool Rekursiv;
    const bool Stack;
    TSchritt S;
    rtl::OneBasedArray<bool, MaxKnoten> Erledigt;
    std::int32_t Baeume = 0;
};

} // namespace

void SpieleTraversierung(TBefehl befehl, const TGraph& G, TWiedergabe& W)
{
    TTraversierungsmitschrift M(befehl, G, W);
    if (befehl == TBefehl::Tiefensuche)
        beobachtet::Tiefensuche(G, W.Liste, M);
    else if (befehl == TBefehl::TiefensucheMitStack)
        beobachtet::TiefensucheMitStack(G, W.Liste, M);
    else
        beobachtet::BreitensucheMitQueue(G, W.Liste, M);
    M.Beende();
}

std::span<const TPseudozeile> PseudocodeTraversierung(TBefehl befehl)
{
    if (befehl == TBefehl::Tiefensuche)
        return TiefensucheCode;
    if (befehl == TBefehl::TiefensucheMitStack)
        return StackCode;
    return QueueCode;
}
