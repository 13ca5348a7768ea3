#include "graph/verfahren/Dijkstra.h"
#include "graph/befehle/Ergebnis.h"
#include "graph/verfahren/Ergebnistexte.h"
#include "graph/verfahren/Eulerkreis.h"
#include "graph/verfahren/Eulerweg.h"
#include "graph/verfahren/Eulerwegtexte.h"
#include "graph/befehle/Fakten.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/verfahren/Rundreise.h"
#include "graph/verfahren/Traversierung.h"

#include <utility>

// Each command runs its algorithm with an observer that notes what the
// views need beside the list: the edge each entry stands for, and the
// numbers the algorithm computes on the way.

namespace {

// Node 1, where the commands other than Dijkstra start; 0 when there is none.
std::int32_t ErsterStart(const TGraph& G)
{
    return GenutzteKnoten(G) >= 1 ? 1 : 0;
}

struct TEulernotiz : TEulerbeobachter {
    TEulernotiz(const TGraph& G, TErgebnis& E) : G(G), E(E) {}

    void Grad(std::int32_t i, std::int32_t grad) { E.Grad[i] = grad; }

    void Schritt(std::int32_t k, char von, char nach)
    {
        E.Kanten[++Anzahl] = {k, ErsterKnoten(G, von), ErsterKnoten(G, nach)};
    }

    // The entries turn as the list does.
    void Drehung()
    {
        for (std::int32_t i = 1; i < Anzahl; ++i)
            std::swap(E.Kanten[i], E.Kanten[i + 1]);
    }

    const TGraph& G;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

struct TTraversierungsnotiz : TTraversierungsbeobachter {
    TTraversierungsnotiz(const TGraph& G, TErgebnis& E) : G(G), E(E) {}

    void Wurzel(std::int32_t i) { E.Baum[i] = ++E.Baeume; }

    void Baumkante(std::int32_t von, std::int32_t nach)
    {
        E.Kanten[++Anzahl] = Matrixeintrag(G, von, nach);
        E.Baum[nach] = E.Baeume;
    }

    const TGraph& G;
    TErgebnis& E;
    std::int32_t Anzahl = 0;
};

// Follows the path by node numbers and keeps the one the search hands back:
// for Hamilton the last circuit, for TSP the last improvement.
struct TRundreisenotiz : TRundreisebeobachter {
    explicit TRundreisenotiz(bool nurBeste) : NurBeste(nurBeste) {}

    void Betrete(std::int32_t k) { Pfad[++Tiefe] = k; }
    void Verlasse(std::int32_t) { --Tiefe; }
    void Vollstaendig(std::int32_t) { ++Wege; }
    void Kreis()
    {
        if (!NurBeste)
            Behalten = Pfad;
    }
    void Bester(std::int64_t laenge)
    {
        Behalten = Pfad;
        Gesamt = laenge;
    }

    bool NurBeste;
    beobachtet::TPfad Pfad{};
    beobachtet::TPfad Behalten{};
    std::int32_t Tiefe = 0;
    std::int64_t Wege = 0;
    std::int64_t Gesamt = 0;
};

struct TDijkstranotiz : TDijkstrabeobachter {
    TDijkstranotiz(const TGraph& G, std::int32_t Start, TErgebnis& E) : E(E)
    {
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            E.Abstand[i] = Unendlich;
            Vorgaenger[i] = 0;
        }
        E.Abstand[Start] = 0;
    }

    void Angebot(std::int32_t d, std::int32_t j, std::int64_t angebot, bool besser)
    {
        if (besser) {
            E.Abstand[j] = angebot;
            Vorgaenger[j] = d;
        }
    }

    TErgebnis& E;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger{};
};

void Eulerkreis(const TGraph& G, TErgebnis& E)
{
    TEulernotiz notiz(G, E);
    beobachtet::FindeEulerkreis(G, E.Liste, notiz);
    E.ListeGezeigt = IstEulerkreis(G, E.Liste);
    E.Text = EulerkreisText(G, E.Liste);
    E.Start = ErsterStart(G);
}

void Eulerweg(const TGraph& G, TErgebnis& E)
{
    TEulernotiz notiz(G, E);
    const TEulerweglage L = beobachtet::FindeEulerweg(G, E.Liste, notiz);
    E.ListeGezeigt = L.Existiert();
    E.Text = EulerwegText(L, E.Liste);
    if (E.Liste.Anzahl > 0)
        E.Start = ErsterKnoten(G, E.Liste.Kanten[1].Von);
    else if (E.ListeGezeigt)
        E.Start = ErsterStart(G);
}

void Existenz(const TGraph& G, TErgebnis& E)
{
    TEulernotiz notiz(G, E);
    E.MitGraden = true;
    E.Text = beobachtet::ExistiertEulerkreis(G, notiz) ? "Ja, es gibt einen Eulerkreis!"
                                                        : "Nein, es gibt keinen Eulerkreis!";
}

template <class Traversierung>
void Traversiere(const TGraph& G, TErgebnis& E, Traversierung traversierung)
{
    TTraversierungsnotiz notiz(G, E);
    traversierung(G, E.Liste, notiz);
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, ", ");
    E.Start = ErsterStart(G);
}

template <class Suche>
void Rundreise(const TGraph& G, TErgebnis& E, Suche suche, bool tsp, const char* keiner)
{
    TRundreisenotiz notiz(tsp);
    suche(G, E.Liste, notiz);
    E.VollstaendigeWege = notiz.Wege;
    E.ListeGezeigt = E.Liste.Anzahl > 0;
    E.Text = E.ListeGezeigt ? PaarText(E.Liste, "-") : std::string(keiner);
    if (!E.ListeGezeigt)
        return;
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::int64_t summe = 0;
    const std::int32_t n = E.Liste.Anzahl;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t von = notiz.Behalten[i];
        const std::int32_t nach = notiz.Behalten[i < n ? i + 1 : 1];
        E.Kanten[i] = Matrixeintrag(G, von, nach);
        summe += M[von][nach];
    }
    E.Laenge = summe;
    E.Start = 1;
}

void Dijkstra(const TGraph& G, std::int32_t Start, TErgebnis& E)
{
    PruefeStartknoten(G, Start);
    TDijkstranotiz notiz(G, Start, E);
    beobachtet::Dijkstra(G, Start, E.Liste, notiz);
    E.MitAbstaenden = true;
    E.ListeGezeigt = true;
    E.Text = PaarText(E.Liste, "-");
    E.Start = Start;
    std::int32_t eintrag = 0;
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        if (i == Start)
            continue;
        const std::int32_t vor = notiz.Vorgaenger[i];
        E.Kanten[++eintrag] = vor == 0 ? TErgebniskante{0, i, 0} : Matrixeintrag(G, i, vor);
    }
}

} // namespace

TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start)
{
    TErgebnis E;
    E.Befehl = befehl;
    switch (befehl) {
    case TBefehl::ExistenzEulerkreis:
        Existenz(G, E);
        break;
    case TBefehl::FindeEulerkreis:
        Eulerkreis(G, E);
        break;
    case TBefehl::FindeEulerweg:
        Eulerweg(G, E);
        break;
    case TBefehl::Adjazenzliste: {
        TAdjazenzmatrix M;
        G.Adjazenzmatrix(M);
        E.Text = AdjazenzlisteText(G, M);
        break;
    }
    case TBefehl::Tiefensuche:
        Traversiere(G, E, [](auto&... a) { beobachtet::Tiefensuche(a...); });
        break;
    case TBefehl::TiefensucheMitStack:
        Traversiere(G, E, [](auto&... a) { beobachtet::TiefensucheMitStack(a...); });
        break;
    case TBefehl::BreitensucheMitQueue:
        Traversiere(G, E, [](auto&... a) { beobachtet::BreitensucheMitQueue(a...); });
        break;
    case TBefehl::Hamilton:
        Rundreise(G, E, [](auto&... a) { beobachtet::Hamiltonkreis(a...); }, false, "Es gibt keinen Hamiltonkreis");
        break;
    case TBefehl::TSP:
        Rundreise(G, E, [](auto&... a) { beobachtet::TSP(a...); }, true, "Es gibt keine Rundreise");
        break;
    case TBefehl::Dijkstra:
        Dijkstra(G, Start, E);
        break;
    }
    E.Fakten = FaktenText(G, E);
    return E;
}

const char* Befehlsname(TBefehl befehl)
{
    switch (befehl) {
    case TBefehl::ExistenzEulerkreis:
        return "Prüfe Existenz";
    case TBefehl::FindeEulerkreis:
        return "Finde Eulerkreis";
    case TBefehl::FindeEulerweg:
        return "Finde Eulerweg";
    case TBefehl::Adjazenzliste:
        return "Adjazenzliste";
    case TBefehl::Tiefensuche:
        return "Tiefensuche";
    case TBefehl::TiefensucheMitStack:
        return "Tiefensuche mit Stack";
    case TBefehl::BreitensucheMitQueue:
        return "Breitensuche mit Queue";
    case TBefehl::Hamilton:
        return "Hamilton";
    case TBefehl::TSP:
        return "TSP";
    case TBefehl::Dijkstra:
        return "Dijkstra";
    }
    return "";
}
