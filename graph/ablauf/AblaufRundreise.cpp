#include "graph/ablauf/AblaufRundreise.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Rundreise.h"
#include "rtl/Convert.h"

#include <string>

namespace {

// The line of each event in the two listings.
struct TRundreisezeilen {
    // The values come from looking up the quoted text, which is the start of a row in the listing.
    // Rewording such a row in the header means changing the quotation here too.
    std::int32_t Anfang, Betreten, Vollstaendig, Geschlossen, Verbessert, Verlassen, Ende;
};

constexpr TRundreisezeilen HamiltonZeilen{
    .Anfang = Zeile(HamiltonCode, "Weg := leer"),
    .Betreten = Zeile(HamiltonCode, "SucheKreis(k)"),
    .Vollstaendig = Zeile(HamiltonCode, "wenn der Weg alle Knoten enthält"),
    .Geschlossen = Zeile(HamiltonCode, "wenn k mit Knoten 1 verbunden ist"),
    // Hamilton keeps every circuit; no shorter one replaces another.
    .Verbessert = Zeile(HamiltonCode, "wenn k mit Knoten 1 verbunden ist"),
    .Verlassen = Zeile(HamiltonCode, "nimm k vom Weg"),
    .Ende = Zeile(HamiltonCode, "fertig"),
};

// Unlike Hamilton, the last two circuit events have different rows: a round trip that is not
// shorter stays on the condition, a shorter one moves on to the assignment.
constexpr TRundreisezeilen TspZeilen{
    .Anfang = Zeile(TspCode, "Weg := leer"),
    .Betreten = Zeile(TspCode, "SucheRundreise(k)"),
    .Vollstaendig = Zeile(TspCode, "wenn der Weg alle Knoten enthält"),
    .Geschlossen = Zeile(TspCode, "wenn k mit Knoten 1 verbunden ist"),
    .Verbessert = Zeile(TspCode, "beste Rundreise := "),
    .Verlassen = Zeile(TspCode, "nimm k vom Weg"),
    .Ende = Zeile(TspCode, "fertig"),
};

// What the step in progress did, in the order the events of one step come.
enum class TEreignis : std::uint8_t { Anfang, Betreten, Vollstaendig, Geschlossen, Verbessert, Verlassen, Ende };

// Called millions of times on ten nodes, so the events only note numbers;
// the state of a step is put together when it is asked for. A run that
// asks for no step before the end (BisZumEnde, as the first one) counts the
// nodes entered alone, a step's number being twice them less the path's
// length; it reads the path from the search and keeps the entry steps only
// up to the first complete path.
template <bool BisZumEnde>
class TRundreiseschrittbeobachter : public TRundreisebeobachter,
                                    public TSchrittbeobachter<TRundreiseschrittbeobachter<BisZumEnde>> {
    using TBasis = TSchrittbeobachter<TRundreiseschrittbeobachter<BisZumEnde>>;
    using TBasis::NeuerSchritt;
    using TBasis::Nummer;
    using TBasis::Schluss;
    using TBasis::W;

public:
    TRundreiseschrittbeobachter(const TGraph& G, bool tsp, TWiedergabe& W)
        : TBasis(W), G(G), Tsp(tsp), Aufzeichnen(W.Aufzeichnen)
    {
    }

    bool Genug() const { return !BisZumEnde && TBasis::Genug(); }

    void Suchstand(const beobachtet::TSuchstand& s) { Suche = &s; }

    // A step's state is kept when the next one begins, so each event
    // begins its step before it changes the path.
    void Betrete(std::int32_t k)
    {
        if constexpr (BisZumEnde) {
            ++Betreten;
            if (Wege == 0)
                Eintritt[Suche->WegLaenge] = Schrittnummer();
        } else {
            NeuerSchritt();
            Pfad[++Tiefe] = k;
            Eintritt[Tiefe] = Nummer;
            Ereignis = TEreignis::Betreten;
        }
    }

    void Verlasse(std::int32_t k)
    {
        if constexpr (!BisZumEnde) {
            NeuerSchritt();
            Verlassen = k;
            Ereignis = TEreignis::Verlassen;
            --Tiefe;
        }
    }

    void Vollstaendig(std::int32_t)
    {
        ++Wege;
        Ereignis = TEreignis::Vollstaendig;
        if (Aufzeichnen && Wege == 1)
            W.ErsterWeg.assign(&Eintritt[1], &Eintritt[1] + Weglaenge());
    }

    void Kreis()
    {
        ++Kreise;
        Ereignis = TEreignis::Geschlossen;
        if (!Tsp)
            Merke();
        if (Aufzeichnen)
            W.Kreise.push_back(Schrittnummer());
    }

    void Bester(std::int64_t laenge)
    {
        Vorher = BesteLaenge;
        BesteLaenge = laenge;
        Ereignis = TEreignis::Verbessert;
        Merke();
        if (Aufzeichnen)
            W.Verbesserungen.push_back(Schrittnummer());
    }

    void Beende()
    {
        if (Genug())
            return;
        // The search is over and its path empty.
        if constexpr (BisZumEnde)
            Nummer = 2 * Betreten;
        NeuerSchritt();
        Tiefe = 0;
        Ereignis = TEreignis::Ende;
        Schluss();
    }

    TSchritt Zustand() const;

private:
    // The step in progress: one for each node entered and each left.
    TSchrittnummer Schrittnummer() const { return BisZumEnde ? 2 * Betreten - Weglaenge() : Nummer; }

    // The path's length and the path: followed, or read from the search.
    std::int32_t Weglaenge() const { return BisZumEnde ? Suche->WegLaenge : Tiefe; }
    const beobachtet::TPfad& Weg() const { return BisZumEnde ? Suche->Weg : Pfad; }

    void Merke()
    {
        Behalten = Weg();
        Gefunden = true;
    }

    // The weight of the path's first n nodes, and back to node 1 when
    // geschlossen.
    std::int64_t Laenge(const beobachtet::TPfad& pfad, std::int32_t n, bool geschlossen) const
    {
        std::int64_t summe = 0;
        for (std::int32_t i = 1; i < n; ++i)
            summe += Gewicht(pfad[i], pfad[i + 1]);
        // For the path 1, 3, 2 with weights 4 and 5 and a closing weight of 6, the result is 9
        // when open and 15 when closed. An empty path gives 0 either way.
        return geschlossen && n >= 1 ? summe + Gewicht(pfad[n], 1) : summe;
    }

    std::int32_t Gewicht(std::int32_t von, std::int32_t nach) const
    {
        // The matrix is fetched on the first request and reused afterwards, so G must not change
        // while this observer is in use. The const callers are why M and MitMatrix are mutable.
        if (!MitMatrix) {
            G.Adjazenzmatrix(M);
            MitMatrix = true;
        }
        return M[von][nach];
    }

    // Walks the path as Laenge does but appends the edges to Kanten. It does not clear Kanten
    // first, so callers pass an empty sequence.
    void Kantenfolge(const beobachtet::TPfad& pfad, std::int32_t n, bool geschlossen, TKantenfolge& Kanten) const
    {
        for (std::int32_t i = 1; i < n; ++i)
            Kanten.Anhaengen(Matrixeintrag(G, pfad[i], pfad[i + 1]));
        if (geschlossen && n >= 1)
            Kanten.Anhaengen(Matrixeintrag(G, pfad[n], 1));
    }

    std::string Text() const;
    std::string VollstaendigText() const;
    std::int32_t Pseudozeile() const;

    const TGraph& G;
    const bool Tsp;
    const bool Aufzeichnen;
    beobachtet::TPfad Pfad{};
    std::int32_t Tiefe = 0;
    // BisZumEnde: the nodes entered, and the search whose path is read.
    TSchrittnummer Betreten = 0;
    const beobachtet::TSuchstand* Suche = nullptr;
    // The step at which each node of the path came onto it.
    rtl::OneBasedArray<TSchrittnummer, MaxKnoten> Eintritt{};
    // Meaningful only while Ereignis is Verlassen.
    std::int32_t Verlassen = 0;
    TEreignis Ereignis = TEreignis::Anfang;
    std::int64_t Wege = 0;
    std::int64_t Kreise = 0;
    // Hamilton: the circuit found last; TSP: the shortest, its length and
    // the length of the one it replaced (-1 for none).
    beobachtet::TPfad Behalten{};
    // Guards Behalten, whose entries are all zero and no valid nodes until Merke has run.
    bool Gefunden = false;
    // Serves to hand the old length to Vorher; the length shown to the user is added up again from
    // Behalten.
    std::int64_t BesteLaenge = -1;
    std::int64_t Vorher = -1;

    // Read only for the steps asked for.
    mutable TAdjazenzmatrix M;
    mutable bool MitMatrix = false;
};

// Returns 1 for n below 2, as the loop does not run. The largest factorial that fits the 64-bit
// result is 20!.
std::int64_t Fakultaet(std::int32_t n)
{
    std::int64_t f = 1;
    for (std::int32_t i = 2; i <= n; ++i)
        f *= i;
    return f;
}

template <bool BisZumEnde>
TSchritt TRundreiseschrittbeobachter<BisZumEnde>::Zustand() const
{
    TSchritt S;
    S.Befehl = Tsp ? TBefehl::TSP : TBefehl::Hamilton;
    S.Text = Text();
    S.Zeile = Pseudozeile();
    const std::int32_t n = GenutzteKnoten(G);
    const bool geschlossen = Ereignis == TEreignis::Geschlossen || Ereignis == TEreignis::Verbessert;
    const bool ende = Ereignis == TEreignis::Ende;
    S.Knoten.Fill(ende ? TKnotenphase::Fertig : TKnotenphase::Unbesucht);

    TRundreisestand& R = S.Rundreise;
    for (std::int32_t i = 1; i <= Tiefe; ++i) {
        R.Weg.Anhaengen(Pfad[i]);
        S.Knoten[Pfad[i]] = TKnotenphase::Aufgerufen;
    }
    if (Tiefe >= 1) {
        S.Aktuell = Pfad[Tiefe];
        S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }
    R.Laenge = Laenge(Pfad, Tiefe, false);
    R.Wege = Wege;
    R.MoeglicheWege = beobachtet::HatSuchbareKnoten(G.KnotenAnzahl) ? Fakultaet(G.KnotenAnzahl - 1) : 0;
    R.Kreise = Kreise;
    if (Gefunden) {
        Kantenfolge(Behalten, n, true, R.Beste);
        R.BesteLaenge = Laenge(Behalten, n, true);
    }

    if (ende) {
        S.Kanten = R.Beste;
        return S;
    }
    Kantenfolge(Pfad, Tiefe, geschlossen, S.Kanten);
    if (geschlossen)
        S.Schrittkante = Matrixeintrag(G, Pfad[Tiefe], 1);
    else if (Ereignis == TEreignis::Verlassen && Tiefe >= 1)
        S.Schrittkante = Matrixeintrag(G, Pfad[Tiefe], Verlassen);
    else if (Ereignis != TEreignis::Anfang && Tiefe >= 2)
        S.Schrittkante = Matrixeintrag(G, Pfad[Tiefe - 1], Pfad[Tiefe]);
    return S;
}

template <bool BisZumEnde>
std::int32_t TRundreiseschrittbeobachter<BisZumEnde>::Pseudozeile() const
{
    const TRundreisezeilen& Z = Tsp ? TspZeilen : HamiltonZeilen;
    switch (Ereignis) {
    case TEreignis::Anfang:
        return Z.Anfang;
    case TEreignis::Betreten:
        return Z.Betreten;
    case TEreignis::Vollstaendig:
        return Z.Vollstaendig;
    case TEreignis::Geschlossen:
        return Z.Geschlossen;
    case TEreignis::Verbessert:
        return Z.Verbessert;
    case TEreignis::Verlassen:
        return Z.Verlassen;
    case TEreignis::Ende:
        return Z.Ende;
    }
    return 0;
}

template <bool BisZumEnde>
std::string TRundreiseschrittbeobachter<BisZumEnde>::Text() const
{
    const std::string wege = Anzahl(Wege, "vollständiger Weg", "vollständige Wege");
    switch (Ereignis) {
    case TEreignis::Anfang:
        return beobachtet::HatSuchbareKnoten(G.KnotenAnzahl)
                   ? "Der Weg ist leer; die Suche beginnt bei " + Name(G, 1) + "."
                   : std::string("Der Graph hat keine Knoten, die sich durchsuchen lassen.");
    case TEreignis::Betreten:
    case TEreignis::Vollstaendig:
    case TEreignis::Geschlossen:
    case TEreignis::Verbessert: {
        const std::string k = Name(G, Pfad[Tiefe]);
        std::string text;
        if (Tiefe == 1) {
            text = k + " ist der Anfang des Weges.";
        } else {
            text = "Von " + Name(G, Pfad[Tiefe - 1]) + " nach " + k + ": " + k + " kommt an den Weg";
            if (Tsp)
                text += ", seine Länge ist jetzt " + rtl::IntToStr(Laenge(Pfad, Tiefe, false));
            text += ".";
        }
        if (Ereignis != TEreignis::Betreten) {
            text += ' ';
            text += VollstaendigText();
        }
        return text;
    }
    case TEreignis::Verlassen:
        return Tiefe >= 1 ? "Alle Wege über " + Name(G, Verlassen) + " sind versucht: " + Name(G, Verlassen) +
                                " kommt vom Weg, zurück zu " + Name(G, Pfad[Tiefe]) + "."
                          : "Alle Wege von " + Name(G, Verlassen) + " aus sind versucht: " + Name(G, Verlassen) +
                                " kommt vom Weg.";
    case TEreignis::Ende:
        if (Wege == 0)
            return "Fertig: kein Weg enthält alle Knoten.";
        if (Kreise == 0)
            return "Fertig: " + wege + ", keiner schließt sich zum Kreis.";
        if (Tsp)
            return "Fertig: " + wege + ", davon " + Anzahl(Kreise, "Rundreise", "Rundreisen") +
                   "; die kürzeste hat die Länge " + rtl::IntToStr(Laenge(Behalten, GenutzteKnoten(G), true)) + ".";
        return "Fertig: " + wege + ", davon " + Anzahl(Kreise, "Kreis", "Kreise") +
               "; der zuletzt gefundene ist das Ergebnis.";
    }
    return {};
}

// The second sentence of a step whose path covers every node.
template <bool BisZumEnde>
std::string TRundreiseschrittbeobachter<BisZumEnde>::VollstaendigText() const
{
    const std::int32_t k = Pfad[Tiefe];
    std::string text = "Der Weg enthält alle Knoten: vollständiger Weg " + rtl::IntToStr(Wege) + " von höchstens " +
                       rtl::IntToStr(Fakultaet(G.KnotenAnzahl - 1));
    // Along the arcs only the way back from k counts.
    if (Ereignis == TEreignis::Vollstaendig)
        return text + ", aber " +
               (G.Gerichtet ? "von " + Name(G, k) + " führt kein Pfeil zu " + Name(G, 1)
                            : Name(G, k) + " ist nicht mit " + Name(G, 1) + " verbunden") + ".";
    if (!Tsp)
        return text + ", und " +
               (G.Gerichtet ? "von " + Name(G, k) + " führt ein Pfeil zu " + Name(G, 1)
                            : Name(G, k) + " ist mit " + Name(G, 1) + " verbunden") + ": " +
               (Kreise == 1 ? std::string("der erste Hamiltonkreis.")
                            : "der " + rtl::IntToStr(Kreise) + ". Hamiltonkreis, er ersetzt den vorigen.");
    const std::string rundreise = text + "; zurück nach " + Name(G, 1) + " eine Rundreise der Länge " +
                                  rtl::IntToStr(Laenge(Pfad, Tiefe, true));
    if (Ereignis == TEreignis::Geschlossen)
        return rundreise + ", nicht kürzer als die beste bisher (" +
               rtl::IntToStr(Laenge(Behalten, GenutzteKnoten(G), true)) + ").";
    if (Vorher < 0)
        return rundreise + ", die erste: die beste bisher.";
    return rundreise + ", kürzer als die beste bisher (" + rtl::IntToStr(Vorher) + "): die neue beste Rundreise.";
}

template <bool BisZumEnde, class Suche>
void Spiele(const TGraph& G, bool tsp, TWiedergabe& W, Suche suche)
{
    TRundreiseschrittbeobachter<BisZumEnde> B(G, tsp, W);
    suche(G, W.Liste, B);
    B.Beende();
}

// Both searches, with the observer that the steps asked for need.
template <class Suche>
void Spiele(const TGraph& G, bool tsp, TWiedergabe& W, Suche suche)
{
    if (W.Von > W.Bis && W.Einzelne.empty())
        Spiele<true>(G, tsp, W, suche);
    else
        Spiele<false>(G, tsp, W, suche);
}

} // namespace

void SpieleHamilton(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele(G, false, W, [](const TGraph& G, TKantenliste& L, auto& B) { beobachtet::Hamiltonkreis(G, L, B); });
}

void SpieleTSP(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele(G, true, W, [](const TGraph& G, TKantenliste& L, auto& B) { beobachtet::TSP(G, L, B); });
}
