/*
 * Runs a practice session over one step run: it draws up the questions, judges the answers and
 * words feedback, solutions and score. Typed text enters through Tippe and table cells through
 * Trage; both end in Antworte, which can also be given a ready answer. Antworte grants up to two
 * tries, and Weiter then records the result and moves on. The position nummer_ indexes fragen_,
 * ergebnisse_ and gesagt_ alike, so the three must keep the same length. In the mode for any valid
 * order, Folge can swap the run for one that follows the pupil's choice.
 */
#include "graph/ueben/Uebung.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Brieftraegerfragen.h"
#include "graph/ueben/Eulerfragen.h"
#include "graph/ueben/Faerbungsfragen.h"
#include "graph/ueben/Ordnungsfragen.h"
#include "graph/ueben/Matrixfragen.h"
#include "graph/ueben/Reihenfolge.h"
#include "graph/ueben/Heuristikfragen.h"
#include "graph/ueben/Rundreisefragen.h"
#include "graph/ueben/Spannbaumfragen.h"
#include "graph/ueben/Strukturfragen.h"
#include "graph/ueben/Tabellenfragen.h"
#include "graph/ueben/Traversierungsfragen.h"
#include "graph/ueben/Uebentexte.h"
#include "graph/verfahren/Traversierung.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <cctype>

namespace {

// What practice asks of a command's step run: the questions before its steps.
struct TFrageart {
    TBefehl Befehl;
    void (*Stelle)(const TAblauf& A, std::vector<TFrage>& fragen);
};

// Fragen picks a row by its position through Ablaufnummer and does not compare the Befehl in it,
// so a row out of order would ask the questions of another algorithm.
constexpr TFrageart Fragearten[] = {
    {TBefehl::ExistenzEulerkreis, FragenExistenz},
    {TBefehl::FindeEulerkreis, FragenEuler},
    {TBefehl::FindeEulerweg, FragenEuler},
    {TBefehl::Tiefensuche, FragenTraversierung},
    {TBefehl::TiefensucheMitStack, FragenTraversierung},
    {TBefehl::BreitensucheMitQueue, FragenTraversierung},
    {TBefehl::Hamilton, FragenRundreise},
    {TBefehl::TSP, FragenRundreise},
    {TBefehl::Dijkstra, FragenDijkstra},
    {TBefehl::Kruskal, FragenKruskal},
    {TBefehl::Prim, FragenPrim},
    {TBefehl::Bipartit, FragenBipartit},
    {TBefehl::Zusammenhangskomponenten, FragenKomponenten},
    {TBefehl::FaerbenGreedy, FragenFaerbung},
    {TBefehl::FaerbenWelshPowell, FragenFaerbung},
    {TBefehl::ChromatischeZahl, FragenFaerbung},
    {TBefehl::TopologischeSortierung, FragenTopologisch},
    {TBefehl::StarkeZusammenhangskomponenten, FragenStark},
    {TBefehl::Floyd, FragenMatrix},
    {TBefehl::Warshall, FragenMatrix},
    {TBefehl::NaechsterNachbar, FragenNaechsterNachbar},
    {TBefehl::Brieftraeger, FragenBrieftraeger},
    {TBefehl::EinfuegenEntferntester, FragenEinfuegen},
};
static_assert(InAblaufordnung(Fragearten), "Jeder Befehl mit Ablauf braucht seine Zeile in den Fragearten, in der "
                                           "Reihenfolge von Befehle.def.");

// Takes the access-key marks out of a button text, so "&Nehmen" is shown as "Nehmen".
std::string OhneMarke(const std::string& wort)
{
    std::string ohne;
    for (const char c : wort)
        if (c != '&')
            ohne += c;
    return ohne;
}

// Caps typed and stored distances alike, so that any number from Unendlich upwards counts as ∞
// when the two are compared.
std::int64_t Gedeckelt(std::int64_t wert)
{
    return std::min<std::int64_t>(wert, Unendlich);
}

// A degree and a colour are plain numbers, with no ∞ and no table behind them.
bool Ganzzahlig(const TFrage& F)
{
    return F.Grund == TFragegrund::Grad || F.Grund == TFragegrund::Farbe || F.Grund == TFragegrund::Eingrad;
}

// The value the answer gives node i's cell; a cell it leaves out keeps what
// the table showed.
std::int64_t Wert(const TFrage& F, const TAntwort& a, std::int32_t i)
{
    for (const auto& [j, wert] : a.Zahlen)
        if (j == i)
            return Ganzzahlig(F) ? wert : Gedeckelt(wert);
    // The matrix has to be dealt with before the last line, which would look the cell up in the
    // table of Dijkstra or Prim.
    if (F.Grund == TFragegrund::Matrixspalte)
        return Matrixvorher(F, i);
    // A degree has no earlier value to keep, so an empty cell becomes -1, which no degree can
    // equal. An empty distance cell counts as the claim that nothing changes there.
    return Ganzzahlig(F) ? -1 : Gedeckelt(Knotentabelle(F.Vorher)[i].Abstand);
}

} // namespace

// Puts the solution into the same form as a pupil's answer, which lets Loesung word it with
// Gesagt. An edge is given by its number and by both ends, because the wording uses one or the
// other depending on the question.
TAntwort RichtigeAntwort(const TFrage& F)
{
    TAntwort a;
    switch (F.Art) {
    case TAntwortart::Knoten:
        a.Knoten = {F.Knoten};
        break;
    case TAntwortart::Kante:
        a.Kante = F.Kante.Kante;
        a.Knoten = {F.Kante.Von, F.Kante.Nach};
        break;
    case TAntwortart::Zahlen:
        for (const std::int32_t i : F.Zellen)
            a.Zahlen.emplace_back(i, F.Werte[i]);
        break;
    case TAntwortart::Wahl:
        a.Wahl = F.Wahl;
        break;
    case TAntwortart::Rundreise:
        a.Knoten = F.Folge;
        a.Laenge = F.Laenge;
        break;
    }
    return a;
}

std::vector<TFrage> Fragen(const TAblauf& A)
{
    std::vector<TFrage> fragen;
    // Every run has a step run's command.
    Fragearten[Ablaufnummer(A.Befehl())].Stelle(A, fragen);
    return fragen;
}

// gegeben_ keeps the run handed in, ablauf_ the one being followed; they differ once Folge has
// swapped the latter. The initialisers read gegeben_ and ablauf_, so the class must declare these
// two ahead of the members built from them.
TUebung::TUebung(std::shared_ptr<const TAblauf> ablauf)
    : gegeben_(std::move(ablauf)), ablauf_(gegeben_), graph_(gegeben_->Graph()), fragen_(::Fragen(*ablauf_))
{
    NochEinmal();
}

// Changing the mode starts over, so one score never mixes answers judged by different rules.
void TUebung::JedeReihenfolge(bool an)
{
    jede_ = an;
    NochEinmal();
}

void TUebung::NochEinmal()
{
    // Comparing the pointers is enough to tell whether Folge has replaced the run. The questions
    // are drawn up again only in that case, since otherwise they still belong to the given run.
    if (ablauf_ != gegeben_) {
        ablauf_ = gegeben_;
        fragen_ = ::Fragen(*ablauf_);
    }
    // assign overwrites every entry, where resize would let results of the previous round stand.
    ergebnisse_.assign(fragen_.size(), TErgebnis::Offen);
    gesagt_.assign(fragen_.size(), {});
    nummer_ = 0;
    versuch_ = 1;
    rueckmeldung_.clear();
    folge_ = TAntwortfolge::Offen;
}

// The step to show is the one before the asked move, so the panel does not give the answer away.
// Once all questions are done it is the last step of the run.
TSchrittnummer TUebung::Schritt() const
{
    return Frage() ? Frage()->Von : ablauf_->Letzter();
}

// Reading the text has three outcomes: an answer is judged, a message is shown as unreadable, and
// neither of the two means the input is still incomplete, so the feedback stays as it is. An
// unreadable text uses up no try.
TAntwortfolge TUebung::Tippe(std::string_view text, bool abgeschickt, std::string_view laenge)
{
    if (!Frage())
        return TAntwortfolge::Offen;
    const TLesung L = LiesNamen(graph_.G, *Frage(), text, abgeschickt, laenge);
    if (L.Antwort)
        return Antworte(*L.Antwort);
    if (L.Meldung.empty())
        return TAntwortfolge::Offen;
    rueckmeldung_ = L.Meldung;
    return folge_ = TAntwortfolge::Unlesbar;
}

// Cells are handed in as a whole, so unlike in Tippe there is no state of waiting for more input:
// without an answer the message is shown, and the try is not used up.
TAntwortfolge TUebung::Trage(const std::vector<std::pair<std::int32_t, std::string>>& zellen)
{
    if (!Frage())
        return TAntwortfolge::Offen;
    const TLesung L = LiesZellen(graph_.G, *Frage(), zellen);
    if (L.Antwort)
        return Antworte(*L.Antwort);
    rueckmeldung_ = L.Meldung;
    return folge_ = TAntwortfolge::Unlesbar;
}

// Judges in a fixed order: the program's own answer, then another valid choice, then a wrong
// answer with a try left, and last the solution. F points into fragen_, which matters for the
// second case.
TAntwortfolge TUebung::Antworte(const TAntwort& a)
{
    const TFrage* F = Frage();
    if (!F)
        return TAntwortfolge::Offen;
    if (Stimmt(*F, a)) {
        rueckmeldung_ = "Richtig! " + Erklaerung(*F, false);
        Weiter(versuch_ == 1 ? TErgebnis::Richtig : TErgebnis::Zweiter);
        return folge_ = TAntwortfolge::Richtig;
    }
    if (const std::int32_t x = Andere(*F, a)) {
        // Folge replaces fragen_, so F must not be used after this call. The other valid choice
        // scores like the program's own.
        Folge(*F, x);
        Weiter(versuch_ == 1 ? TErgebnis::Richtig : TErgebnis::Zweiter);
        return folge_ = TAntwortfolge::Richtig;
    }
    // Only the first wrong answer is kept; a second one does not overwrite it, and Falsche reports
    // it even if the second try was right.
    if (versuch_ == 1)
        gesagt_[nummer_] = Gesagt(*F, a);
    // A second try at a choice of two tells nothing.
    const bool letzter = versuch_ >= 2 || (F->Art == TAntwortart::Wahl && F->Wahlen.size() <= 2);
    // The hint may be empty, and then just the invitation to try again is shown. nummer_ stays, so
    // the next answer meets the same question.
    if (!letzter) {
        const std::string hinweis = Hinweis(*F, a);
        rueckmeldung_ = "Nicht ganz. " + (hinweis.empty() ? std::string() : hinweis + " ") + "Noch ein Versuch.";
        versuch_ = 2;
        return folge_ = TAntwortfolge::NochEinmal;
    }
    // The explanation asks for all offers here, including those that changed nothing, since the
    // pupil may have gone wrong at one of them.
    rueckmeldung_ = "Leider nicht. Richtig ist " + Loesung(*F) + ". " + Erklaerung(*F, true);
    Weiter(TErgebnis::Aufgeloest);
    return folge_ = TAntwortfolge::Aufgeloest;
}

// Returns the node named if it is a valid move other than the program's, otherwise 0, which
// Antworte reads as no other choice. It applies to node questions in the mode for any order.
std::int32_t TUebung::Andere(const TFrage& F, const TAntwort& a) const
{
    if (!jede_ || F.Art != TAntwortart::Knoten)
        return 0;
    const TGraph& G = graph_.G;
    const std::int32_t x = GenannterKnoten(G, a);
    // The range has to hold before x indexes the node phases and the table below.
    if (x < 1 || x > GenutzteKnoten(G) || x == F.Knoten)
        return 0;
    const TSchritt& S = F.Vorher;
    switch (F.Grund) {
    case TFragegrund::Besuch: {
        // Only a visit is a choice; a tree's start and a node leaving are not.
        const bool besuch = F.Nachher.Kanten.Anzahl > S.Kanten.Anzahl;
        const bool frei = S.Knoten[x] == TKnotenphase::Unbesucht;
        return besuch && frei && S.Aktuell != 0 && beobachtet::IstNachbar(graph_.M, S.Aktuell, x) ? x : 0;
    }
    case TFragegrund::Fertig: {
        const TKnotentabelle& T = S.Dijkstra.Tabelle;
        // Another node may be finished next if it ties with the program's choice: with nodes 2 and
        // 4 both at 5, the program takes 2 and 4 counts as well. A tie at ∞ does not count.
        return !T[x].Fertig && T[x].Abstand < Unendlich && T[x].Abstand == T[F.Knoten].Abstand ? x : 0;
    }
    default:
        return 0;
    }
}

// Replays the run with x forced at the current choice and draws up the questions anew. F refers
// into the old fragen_, so everything needed from it is read before that list is replaced.
void TUebung::Folge(const TFrage& F, std::int32_t x)
{
    const TGraph& G = graph_.G;
    // The searches choose once per tree edge, Dijkstra once per node
    // finished: the question's choice is the one after those made before it.
    std::int32_t gewaehlt = 0;
    if (F.Grund == TFragegrund::Besuch) {
        gewaehlt = F.Vorher.Kanten.Anzahl;
    } else {
        // With three nodes finished before the question, three choices are made and this one is
        // number 4.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            gewaehlt += F.Vorher.Dijkstra.Tabelle[i].Fertig ? 1 : 0;
    }
    const std::string regel = F.Grund == TFragegrund::Fertig ? AndereRegelDijkstra
                              : G.Gerichtet                  ? AndereRegelNachfolger
                                                             : AndereRegelNachbar;
    const std::string vorgabe = Name(G, F.Knoten);

    // The choices made earlier in the session go along; without them the new run would fall back
    // to the program's order and no longer fit the questions already answered.
    std::vector<TWahl> wahlen = ablauf_->Wahlen();
    wahlen.push_back({gewaehlt + 1, x});
    ablauf_ = std::make_shared<const TAblauf>(ablauf_->Befehl(), ablauf_->Graph(), ablauf_->Start(), std::move(wahlen));
    // The questions before this one are the same; those after it follow the
    // new run, and may be fewer or more.
    fragen_ = ::Fragen(*ablauf_);
    // resize keeps the results of the answered questions at the front and cuts or fills up the
    // rest to the new length.
    ergebnisse_.resize(fragen_.size(), TErgebnis::Offen);
    gesagt_.resize(fragen_.size());
    // The question at the same position now belongs to the new run, so its explanation describes
    // the step to x and not the one the program would have taken.
    const TFrage& neu = fragen_[nummer_];
    rueckmeldung_ = std::string(AndereRichtig) + vorgabe + " genommen (" + regel + "), " + Name(G, x) +
                    AndereAuch + Erklaerung(neu, false);
}

// The result must be stored before nummer_ moves on, as it belongs to the question just closed.
// The next question starts with its first try.
void TUebung::Weiter(TErgebnis ergebnis)
{
    ergebnisse_[nummer_] = ergebnis;
    ++nummer_;
    versuch_ = 1;
}

bool TUebung::Stimmt(const TFrage& F, const TAntwort& a) const
{
    const TGraph& G = graph_.G;
    switch (F.Art) {
    case TAntwortart::Knoten:
        return NenntKnoten(G, a, F.Knoten);
    case TAntwortart::Kante: {
        // Here the edge itself has to match by its number; for the other edge questions the two
        // ends are enough.
        if (F.Grund == TFragegrund::Eulerkante)
            return GenannteKante(G, F, a) == F.Kante.Kante;
        // Typed names take precedence over clicked nodes. For an edge from A to B both "AB" and
        // "BA" are right, but a longer text containing them is not.
        if (!a.Namen.empty()) {
            const std::string richtig{G.Knoten[F.Kante.Von], G.Knoten[F.Kante.Nach]};
            return a.Namen.size() == 2 &&
                   (a.Namen == richtig || a.Namen == std::string{richtig[1], richtig[0]});
        }
        // Ordering both pairs first makes the direction in which the ends were clicked irrelevant.
        return a.Knoten.size() == 2 && std::minmax(a.Knoten[0], a.Knoten[1]) == std::minmax(F.Kante.Von, F.Kante.Nach);
    }
    case TAntwortart::Zahlen:
        // Every cell has to be right, including those left empty: an empty cell passes if its
        // value does not change and fails if it does.
        return std::all_of(F.Zellen.begin(), F.Zellen.end(), [&](std::int32_t i) { return Wert(F, a, i) == F.Werte[i]; });
    case TAntwortart::Wahl:
        return a.Wahl == F.Wahl;
    case TAntwortart::Rundreise: {
        const TGenannteRundreise R = GenannteRundreise(graph_, F, a);
        // An empty sequence means no round trip could be made out of the answer. The length is
        // compared only if the question asks for one.
        return !R.Folge.empty() && R.Folge == F.Folge && (!F.Laenge || a.Laenge == F.Laenge);
    }
    }
    return false;
}

// Passes the question on to the hint of its algorithm by the reason stored in it. An empty result
// is allowed, and Antworte then leaves the sentence out.
std::string TUebung::Hinweis(const TFrage& F, const TAntwort& a) const
{
    switch (F.Grund) {
    case TFragegrund::Besuch:
        return HinweisTraversierung(graph_, F, a);
    case TFragegrund::Fertig:
        return HinweisDijkstra(graph_, F, a);
    case TFragegrund::Angebote:
        return HinweisAngebote(graph_, F, a);
    case TFragegrund::Grad:
        return HinweisGrad(graph_, F, a);
    case TFragegrund::Eulerkante:
        return HinweisEuler(graph_, F, a);
    case TFragegrund::Primkante:
        return HinweisPrim(graph_, F, a);
    case TFragegrund::Wegknoten:
        return HinweisWegknoten(graph_, F, a);
    case TFragegrund::Kreis:
    case TFragegrund::Verbesserung:
        return HinweisKreis(graph_, F, a);
    case TFragegrund::Farbe:
        return HinweisFarbe(graph_, F, a);
    case TFragegrund::Teil:
        return HinweisTeil(graph_, F, a);
    case TFragegrund::Sortierknoten:
        return HinweisSortierknoten(graph_, F, a);
    case TFragegrund::Komponente:
        return HinweisKomponente(graph_, F, a);
    case TFragegrund::Eingrad:
        return HinweisEingrad(graph_, F, a);
    case TFragegrund::Matrixspalte:
        return HinweisMatrix(graph_, F, a);
    case TFragegrund::Naechster:
        return HinweisNaechster(graph_, F, a);
    case TFragegrund::Paarung:
        return HinweisPaarung(graph_, F, a);
    case TFragegrund::Einfuegeknoten:
        return HinweisEinfuegen(graph_, F, a);
    // A choice of two is resolved at the first wrong answer, by the step.
    case TFragegrund::Seite:
    case TFragegrund::Kruskalkante:
        break;
    }
    return {};
}

// For a round of offers, alle decides between every offer and just those that lowered an entry.
// The other questions are explained by the text of the step they predict, apart from the matrix
// column.
std::string TUebung::Erklaerung(const TFrage& F, bool alle) const
{
    // A matrix column: the sentences of the steps that changed its cells.
    if (F.Grund == TFragegrund::Matrixspalte) {
        std::string text;
        for (const TAngebot& angebot : F.Angebote)
            text += (text.empty() ? "" : " ") + angebot.Text;
        return text;
    }
    if (F.Grund != TFragegrund::Angebote)
        return F.Nachher.Text;
    std::string text;
    for (const TAngebot& angebot : F.Angebote)
        if (alle || angebot.Besser)
            text += (text.empty() ? "" : " ") + angebot.Text;
    // With alle false, a round in which no offer was better gathers no sentence, and the feedback
    // would otherwise give no reason at all.
    if (text.empty())
        return F.Vorher.Befehl == TBefehl::Prim ? "Keine Kante ist leichter als der Abstand an ihrem Ende: kein "
                                                  "Abstand ändert sich."
                                                : "Kein Angebot ist kleiner: keine Entfernung ändert sich.";
    return text;
}

// Words an answer for the list of mistakes, and through Loesung also the solution, so both read
// alike.
std::string TUebung::Gesagt(const TFrage& F, const TAntwort& a) const
{
    const TGraph& G = graph_.G;
    switch (F.Art) {
    case TAntwortart::Knoten:
        // A typed name is repeated as typed, even if the graph has no such node.
        return a.Namen.empty() ? Name(G, GenannterKnoten(G, a)) : Name(a.Namen[0]);
    case TAntwortart::Kante:
        if (F.Grund == TFragegrund::Eulerkante && GenannteKante(G, F, a) != 0)
            return "Kante " + rtl::IntToStr(GenannteKante(G, F, a)) + " (" + Kantenpaar(G, GenannteKante(G, F, a)) + ")";
        return a.Namen.size() == 2 ? Name(a.Namen[0]) + Name(a.Namen[1])
                                   : Paar(G, GenannterKnoten(G, a, 0), GenannterKnoten(G, a, 1));
    case TAntwortart::Zahlen: {
        if (Ganzzahlig(F))
            return rtl::IntToStr(Wert(F, a, F.Knoten));
        std::string text;
        if (F.Grund == TFragegrund::Matrixspalte) {
            // The whole column as typed; ∞ typed into Warshall's 0s and 1s stays ∞.
            for (const std::int32_t i : F.Zellen)
                text += (text.empty() ? "" : ", ") + Name(G, i) + " " + Entfernung(Wert(F, a, i));
            return text;
        }
        // Lists just the cells that differ from the table before the round: if B goes from 9 to 7
        // and C stays, the text is "B 7".
        for (const std::int32_t i : F.Zellen)
            if (Wert(F, a, i) != Gedeckelt(Knotentabelle(F.Vorher)[i].Abstand))
                text += (text.empty() ? "" : ", ") + Name(G, i) + " " + Entfernung(Wert(F, a, i));
        return text.empty() ? "keine Änderung" : text;
    }
    case TAntwortart::Wahl:
        // An index outside the choices, such as a negative one for nothing chosen, gives an empty
        // text instead of reading past the list.
        return a.Wahl >= 0 && static_cast<std::size_t>(a.Wahl) < F.Wahlen.size()
                   ? "„" + OhneMarke(F.Wahlen[static_cast<std::size_t>(a.Wahl)]) + "“"
                   : "";
    case TAntwortart::Rundreise: {
        const TGenannteRundreise R = GenannteRundreise(graph_, F, a);
        std::string text;
        if (!R.Folge.empty()) {
            text = Folgenwort(G, R.Folge);
        } else {
            // A round trip that could not be made out is repeated piece by piece. The loop runs to
            // the longer of the two lists and prefers the typed name where both have an entry.
            for (std::size_t i = 0; i < std::max(a.Knoten.size(), a.Namen.size()); ++i)
                text += (text.empty() ? "" : "–") +
                        (i < a.Namen.size() ? Name(a.Namen[i]) : Name(G, GenannterKnoten(G, a, i)));
        }
        return a.Laenge ? text + ", Länge " + rtl::IntToStr(*a.Laenge) : text;
    }
    }
    return {};
}

std::string TUebung::Loesung(const TFrage& F) const
{
    return Gesagt(F, RichtigeAntwort(F));
}

std::string TUebung::Fragetext() const
{
    // Has to be asked first: with no questions at all there is no current one either, and the last
    // line would congratulate on zero answered questions.
    if (fragen_.empty())
        return "In diesem Ablauf gibt es keinen Schritt vorherzusagen.";
    if (const TFrage* F = Frage())
        return "Frage " + rtl::IntToStr(static_cast<std::int64_t>(nummer_ + 1)) + " von " +
               rtl::IntToStr(static_cast<std::int64_t>(fragen_.size())) + ": " + F->Text;
    return "Geschafft: " + Anzahl(static_cast<std::int64_t>(fragen_.size()), "Frage", "Fragen") + " beantwortet.";
}

// Tells how to enter the answer, by the form it takes; for numbers the reason also matters,
// because it decides which column is meant. It is empty once no question is open.
std::string TUebung::Anleitung() const
{
    const TFrage* F = Frage();
    if (!F)
        return {};
    const bool prim = F->Vorher.Befehl == TBefehl::Prim;
    switch (F->Art) {
    case TAntwortart::Knoten:
        return "Den Knoten im Bild anklicken oder seinen Namen tippen und mit Eingabe bestätigen.";
    case TAntwortart::Kante:
        return "Die Kante im Bild anklicken oder ihre beiden Enden tippen, etwa AB, und mit Eingabe bestätigen.";
    case TAntwortart::Zahlen:
        if (F->Grund == TFragegrund::Grad)
            return "Den Grad in die Spalte „Grad“ der Tabelle eintragen und mit Eingabe prüfen.";
        if (F->Grund == TFragegrund::Farbe)
            return "Die Farbnummer in die Spalte „Farbe“ der Tabelle eintragen und mit Eingabe prüfen.";
        if (F->Grund == TFragegrund::Eingrad)
            return "Die Zahl in die Spalte „Pfeile hinein“ der Tabelle eintragen und mit Eingabe prüfen.";
        if (F->Grund == TFragegrund::Matrixspalte)
            return "Die Werte nach dem Durchgang in die Spalte „" + Name(graph_.G, F->Spalte) +
                   "“ der Matrix eintragen, mit Tab von Zelle zu Zelle, und mit Eingabe prüfen" +
                   (F->Vorher.Befehl == TBefehl::Floyd ? "; ∞ für keinen Weg." : "; 1 für erreichbar, sonst 0.");
        return std::string("Die neuen Werte in die Spalte „") + (prim ? "Abstand zum Baum" : "Entfernung") +
               "“ der Tabelle eintragen, mit Tab von Zelle zu Zelle, und mit Eingabe prüfen; was sich nicht ändert, "
               "bleibt stehen.";
    case TAntwortart::Wahl: {
        // "Nehmen (Alt+N) oder Verwerfen (Alt+V) wählen.", by the buttons' marks.
        std::string text;
        for (std::size_t i = 0; i < F->Wahlen.size(); ++i) {
            const std::string& wahl = F->Wahlen[i];
            const std::size_t marke = wahl.find('&');
            // The separator depends on the position: nothing before the first choice, "oder"
            // before the last and a comma between the others.
            text += (i == 0 ? "" : i + 1 == F->Wahlen.size() ? " oder " : ", ") + OhneMarke(wahl);
            // The letter after the mark is the access key, so "Seite &1" becomes "Seite 1
            // (Alt+1)"; a mark at the very end has no letter and is passed over. The cast to
            // unsigned char is needed because toupper is undefined for negative values.
            if (marke != std::string::npos && marke + 1 < wahl.size())
                text += std::string(" (Alt+") +
                        static_cast<char>(std::toupper(static_cast<unsigned char>(wahl[marke + 1]))) + ")";
        }
        return text + " wählen.";
    }
    case TAntwortart::Rundreise:
        return std::string("Die Knoten ab ") + Name(graph_.G, 1) +
               " der Reihe nach tippen oder anklicken, etwa ABCD" +
               (F->Laenge ? ", dazu die Länge in das Feld „Länge“," : ",") + " dann Eingabe.";
    }
    return {};
}

// Questions still open carry TErgebnis::Offen and so do not count, although the list already has
// an entry for them.
std::size_t TUebung::Richtige() const
{
    return static_cast<std::size_t>(std::count(ergebnisse_.begin(), ergebnisse_.end(), TErgebnis::Richtig));
}

std::size_t TUebung::Zweite() const
{
    return static_cast<std::size_t>(std::count(ergebnisse_.begin(), ergebnisse_.end(), TErgebnis::Zweiter));
}

// The total is the number of closed questions, not of all. After five of them, three right at once
// and one at the second try, it reads "3 von 5 Fragen beim ersten Versuch richtig, 1 beim
// zweiten".
std::string TUebung::Stand() const
{
    if (nummer_ == 0)
        return {};
    // A right second try is counted, apart from the first tries.
    std::string text = rtl::IntToStr(static_cast<std::int64_t>(Richtige())) + " von " +
                       Anzahl(static_cast<std::int64_t>(nummer_), "Frage", "Fragen") + " beim ersten Versuch richtig";
    if (const std::size_t zweite = Zweite())
        text += ", " + rtl::IntToStr(static_cast<std::int64_t>(zweite)) + " beim zweiten";
    // The note appears only for commands in which the mode can make a difference, even if it is
    // switched on.
    if (jede_ && JedeReihenfolgeUebbar(ablauf_->Befehl()))
        text += JedeReihenfolgeStand;
    return text;
}

// Lists the closed questions not right at the first try, including those right at the second. For
// each of these Antworte has filled gesagt_, since it stores the first wrong answer before
// granting another try or giving the solution.
std::vector<std::string> TUebung::Falsche() const
{
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < nummer_; ++i) {
        if (ergebnisse_[i] == TErgebnis::Richtig)
            continue;
        const TFrage& F = fragen_[i];
        // Numbered as the pupil was asked: "Frage 3", not the run's step.
        zeilen.push_back("Frage " + rtl::IntToStr(static_cast<std::int64_t>(i + 1)) + ": richtig ist " + Loesung(F) +
                         ", gesagt: " + gesagt_[i] +
                         (ergebnisse_[i] == TErgebnis::Zweiter ? " (im zweiten Versuch richtig)" : "") + ".");
    }
    return zeilen;
}
