/*
 * Checks the questions that Fragen draws from an algorithm's step run, and how TUebung puts them,
 * judges answers and explains mistakes. A question spans the steps from F.Von to F.Bis;
 * PruefeFragen holds it against the recorded states at both ends and, for many commands, against
 * the steps that IstGefragt picks by their pseudocode line. Richtig and Falsch make answers out of
 * a question, and JederLauf supplies runs on generated graphs. The other tests use fixed graphs
 * and pin hints, messages and scores word for word, so a changed wording in the practice must be
 * changed here too.
 */
#include "TestGraphs.h"

#include "graph/verfahren/Brieftraeger.h"

#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/ueben/Eingabe.h"
#include "graph/ueben/Rundreisefragen.h"
#include "graph/ueben/Uebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The run is shared and const because TUebung is built from such a pointer; the questions refer to
// its steps by number.
std::shared_ptr<const TAblauf> Lauf(TBefehl befehl, const TGraph& G, std::int32_t start = 1)
{
    return std::make_shared<const TAblauf>(befehl, G, start);
}

// S.Zeile is an index into the pseudocode of the step's own command, so the text is found without
// knowing which run the step belongs to.
std::string Codezeile(const TSchritt& S)
{
    return Pseudocode(S.Befehl)[static_cast<std::size_t>(S.Zeile)].Text;
}

// Steps are recognised by how their pseudocode line begins, not by its number. Moving a line does
// no harm, but rewording its beginning means changing the prefixes in this file.
bool Beginnt(const TSchritt& S, std::string_view anfang)
{
    return Codezeile(S).starts_with(anfang);
}

// The right answer as a click, or with the nodes' names typed.
TAntwort Richtig(const TGraph& G, const TFrage& F, bool getippt)
{
    // A click is the answer as RichtigeAntwort gives it. For typing, the edge number is removed
    // and the names are put together from the node numbers: nodes 1 and 3 of ABC become "AC".
    // Numbers and choices have no names to type and stay as they are.
    TAntwort a = RichtigeAntwort(F);
    // A walk's edge is clicked by its number; its ends may be no nodes.
    const bool nummer = F.Grund == TFragegrund::Eulerkante && (!getippt || F.Kante.Von == 0 || F.Kante.Nach == 0);
    if (!getippt || nummer || F.Art == TAntwortart::Zahlen || F.Art == TAntwortart::Wahl)
        return a;
    a.Kante = 0;
    for (const std::int32_t i : a.Knoten)
        a.Namen += G.Knoten[i];
    return a;
}

// An answer that is not the step's, where there is one.
std::optional<TAntwort> Falsch(const TGraph& G, const TFrage& F)
{
    // Starts from the clicked right answer and spoils one part of it, so that the rest stays well
    // formed and the answer is judged as wrong, not as unreadable.
    TAntwort a = Richtig(G, F, false);
    switch (F.Art) {
    case TAntwortart::Knoten:
        if (G.KnotenAnzahl < 2)
            return std::nullopt;
        // The next node, wrapping at the end: of five nodes, 2 becomes 3 and 5 becomes 1. With a
        // single node there is no other one to name.
        a.Knoten = {F.Knoten % G.KnotenAnzahl + 1};
        return a;
    case TAntwortart::Kante:
        if (F.Grund == TFragegrund::Eulerkante) {
            if (G.KantenAnzahl < 2)
                return std::nullopt;
            // The next edge number, wrapping likewise. The nodes are cleared so that the number
            // alone makes the answer.
            a.Kante = F.Kante.Kante % G.KantenAnzahl + 1;
            a.Knoten.clear();
        } else {
            // Keeps the start and moves the end. With three nodes and the edge 1 to 2, the first
            // try is 2, the right end, so it moves on to 3. With two nodes it moves on to 1, the
            // start itself, and there is no wrong edge to offer.
            a.Knoten = {F.Kante.Von, F.Kante.Von % G.KnotenAnzahl + 1};
            if (a.Knoten[1] == F.Kante.Nach)
                a.Knoten[1] = a.Knoten[1] % G.KnotenAnzahl + 1;
            if (a.Knoten[1] == F.Kante.Von)
                return std::nullopt;
        }
        return a;
    case TAntwortart::Zahlen:
        // Only the first cell is spoiled: a finite value goes up by one, an infinite one becomes a
        // finite number.
        a.Zahlen.front().second = F.Werte[a.Zahlen.front().first] >= Unendlich ? 7 : F.Werte[a.Zahlen.front().first] + 1;
        return a;
    case TAntwortart::Wahl:
        a.Wahl = 1 - F.Wahl;
        return a;
    case TAntwortart::Rundreise:
        // A question with a length is answered one too long. Without a length the tour is walked
        // the other way round after its start: A, B, D, C becomes A, C, D, B. The order is part of
        // the answer, so this is wrong. With only two nodes turning round changes nothing.
        if (F.Laenge)
            a.Laenge = *F.Laenge + 1;
        else if (F.Folge.size() > 2)
            std::reverse(a.Knoten.begin() + 1, a.Knoten.end());
        else
            return std::nullopt;
        return a;
    }
    return std::nullopt;
}

// The steps that the command's practice asks about, by the pseudocode
// line of the step after: each one of them but the first, which the start
// names.
bool IstGefragt(const TAblauf& A, const TSchritt& vorher, const TSchritt& S)
{
    // The prefixes must match the pseudocode exactly. If one no longer matches, the expected set
    // lacks steps that were asked, and the comparison at the end of PruefeFragen fails.
    switch (A.Befehl()) {
    case TBefehl::Tiefensuche:
        return vorher.Nummer > 0 && (Beginnt(S, "wenn i nicht besucht") || Beginnt(S, "wenn j nicht besucht"));
    case TBefehl::TiefensucheMitStack:
    case TBefehl::BreitensucheMitQueue:
        return vorher.Nummer > 0 && (Beginnt(S, "wenn i nicht besucht") || Beginnt(S, "sonst: Kante pj") ||
                                     Beginnt(S, "wenn es keinen gibt"));
    case TBefehl::Dijkstra:
        return vorher.Nummer > 0 && Beginnt(S, "d := ");
    case TBefehl::ExistenzEulerkreis:
        return Beginnt(S, "Grad(i)") || Beginnt(S, "wenn Grad(i) ungerade");
    case TBefehl::Kruskal:
        return Beginnt(S, "nimm uv") || Beginnt(S, "sonst: verwirf");
    case TBefehl::Zusammenhangskomponenten:
        return Beginnt(S, "wenn j in keinem Teil") || (vorher.Nummer > 0 && Beginnt(S, "wenn i in keinem Teil"));
    case TBefehl::Bipartit:
        return Beginnt(S, "wenn j keine Seite");
    case TBefehl::FaerbenGreedy:
    case TBefehl::FaerbenWelshPowell:
        return Beginnt(S, "gib v");
    case TBefehl::ChromatischeZahl:
        // Asked only when the node had no colour before. A step that exchanges a colour already
        // given, when the search comes back to the node, is no question.
        return Beginnt(S, "nimm für v") && vorher.Faerbung.Farbe[S.Aktuell] == 0;
    case TBefehl::TopologischeSortierung:
        return Beginnt(S, "p := vorderster") || Beginnt(S, "Eingrad(j) :=");
    case TBefehl::StarkeZusammenhangskomponenten:
        return Beginnt(S, "v ist fertig") || Beginnt(S, "wenn v in keiner");
    case TBefehl::NaechsterNachbar:
        return Beginnt(S, "hänge i an");
    case TBefehl::EinfuegenEntferntester:
        return Beginnt(S, "füge v");
    case TBefehl::Brieftraeger: {
        // Asked where some pairing costs more than the cheapest.
        TBrieftraegerzustand Z;
        // AllePaarungen returns the pairings and also fills Z, so it has to run before
        // Z.BesteKosten is read. If every pairing costs the same there is no wrong choice, and
        // nothing is asked.
        const std::vector<TPaarung> alle = AllePaarungen(A.Graph(), Z);
        return Beginnt(S, "beste Paarung") &&
               std::any_of(alle.begin(), alle.end(), [&](const TPaarung& p) { return p.Kosten > Z.BesteKosten; });
    }
    // The commands that end here are those for which PruefeFragen returns before it compares the
    // sets.
    default:
        return false;
    }
}

// A binary search, so the step numbers must be in ascending order.
bool Enthaelt(const std::vector<TSchrittnummer>& schritte, TSchrittnummer k)
{
    return std::binary_search(schritte.begin(), schritte.end(), k);
}

// Each question's answer is what the step after it does.
void PruefeFragen(const TAblauf& A)
{
    const std::vector<TFrage> fragen = Fragen(A);
    // The end of the question before. A question may begin where that one ended but not earlier,
    // so the questions are in order and do not overlap.
    TSchrittnummer bis = 0;
    std::set<TSchrittnummer> gefragt;
    for (const TFrage& F : fragen) {
        SCOPED_TRACE(F.Text);
        ASSERT_GE(F.Von, bis);
        ASSERT_LT(F.Von, F.Bis);
        bis = F.Bis;
        // A question carries its own copies of the steps at both ends; they must equal the run's,
        // since hints and checks read the copies.
        ASSERT_EQ(F.Vorher, A.Schritt(F.Von));
        ASSERT_EQ(F.Nachher, A.Schritt(F.Bis));
        const TSchritt& V = F.Vorher;
        const TSchritt& N = F.Nachher;
        // The kinds named here may span several steps. The others cover exactly one, and its
        // number is collected for the comparison at the end.
        if (F.Grund != TFragegrund::Angebote && F.Grund != TFragegrund::Kreis &&
            F.Grund != TFragegrund::Verbesserung && F.Grund != TFragegrund::Wegknoten &&
            F.Grund != TFragegrund::Matrixspalte) {
            ASSERT_EQ(F.Bis, F.Von + 1);
            gefragt.insert(F.Bis);
        }
        switch (F.Grund) {
        case TFragegrund::Besuch:
            // Three things can have happened: a tree edge was added and its end is the node asked
            // for; the container lost its first entry and that node is in it no more; or a new
            // start stands alone in the container.
            if (N.Kanten.Anzahl > V.Kanten.Anzahl) {
                ASSERT_EQ(N.Schrittkante.Nach, F.Knoten);
                ASSERT_EQ(V.Knoten[F.Knoten], TKnotenphase::Unbesucht);
            } else if (N.Behaelter.Anzahl < V.Behaelter.Anzahl) {
                ASSERT_EQ(V.Behaelter.Eintrag[1], F.Knoten);
                for (const std::int32_t i : N.Behaelter.Belegt())
                    ASSERT_NE(i, F.Knoten);
            } else {
                ASSERT_EQ(N.Behaelter.Anzahl, 1);
                ASSERT_EQ(N.Behaelter.Eintrag[1], F.Knoten);
            }
            break;
        case TFragegrund::Fertig:
            ASSERT_TRUE(N.Dijkstra.Tabelle[F.Knoten].Fertig);
            ASSERT_FALSE(V.Dijkstra.Tabelle[F.Knoten].Fertig);
            break;
        case TFragegrund::Angebote: {
            // The steps of the loop over the neighbours, recognised by their line: the test of a
            // neighbour, or the assignment that follows it, for Dijkstra or for Prim.
            const auto angebot = [](const TSchritt& S) {
                return Beginnt(S, "wenn ") || Beginnt(S, "Entfernung(j) := ") || Beginnt(S, "Abstand(j) := ");
            };
            for (const TSchritt& S : A.Schritte(F.Von + 1, F.Bis))
                ASSERT_TRUE(angebot(S)) << S.Nummer;
            ASSERT_EQ(F.Angebote.size(), static_cast<std::size_t>(F.Bis - F.Von));
            // The step after the question is no offer any more, so the question takes in the whole
            // loop and does not stop halfway.
            if (F.Bis < A.Letzter()) {
                ASSERT_FALSE(angebot(A.Schritt(F.Bis + 1)));
            }
            // Prim keeps its distances in a table of its own. Values from Unendlich upwards are
            // cut to Unendlich, so that they all compare as the one ∞ a pupil can enter.
            const TKnotentabelle& T = A.Befehl() == TBefehl::Prim ? N.Prim.Tabelle : N.Dijkstra.Tabelle;
            for (const std::int32_t i : F.Zellen)
                ASSERT_EQ(F.Werte[i], std::min<std::int64_t>(T[i].Abstand, Unendlich));
            break;
        }
        case TFragegrund::Grad:
            ASSERT_EQ(N.Gezaehlt, F.Knoten);
            ASSERT_EQ(F.Werte[F.Knoten], N.Grad[F.Knoten]);
            break;
        case TFragegrund::Farbe:
            // The node in turn, the colour it takes, which none of its
            // coloured neighbours had before.
            ASSERT_EQ(N.Aktuell, F.Knoten);
            ASSERT_EQ(F.Vorher.Faerbung.Farbe[F.Knoten], 0);
            ASSERT_EQ(F.Werte[F.Knoten], N.Faerbung.Farbe[F.Knoten]);
            // Bit c of Nachbarfarben says that a neighbour has colour c. If only colour 1 is
            // taken, the mask is 2; shifted right by 2 it gives 0, so colour 2 was free.
            ASSERT_FALSE((N.Faerbung.Nachbarfarben >> N.Faerbung.Farbe[F.Knoten]) & 1u);
            break;
        case TFragegrund::Eulerkante:
            ASSERT_EQ(N.Kanten.Eintrag[N.Kanten.Anzahl], F.Kante);
            break;
        case TFragegrund::Primkante:
            ASSERT_EQ(N.Prim.Neu, F.Knoten);
            ASSERT_EQ(N.Schrittkante, F.Kante);
            gefragt.insert(F.Bis);
            break;
        case TFragegrund::Kruskalkante:
            // Choice 0 is to take the edge, choice 1 to discard it.
            ASSERT_EQ(N.Kruskal.Kanten.Eintrag[N.Kruskal.Zeile].Status,
                      F.Wahl == 0 ? TKantenstatus::Genommen : TKantenstatus::Verworfen);
            break;
        case TFragegrund::Wegknoten:
            // ErsterWeg holds step numbers, so the question has to end at a step of the first
            // path, and the node of that step is the answer.
            ASSERT_TRUE(std::find(A.ErsterWeg().begin(), A.ErsterWeg().end(), F.Bis) != A.ErsterWeg().end());
            ASSERT_EQ(N.Aktuell, F.Knoten);
            break;
        case TFragegrund::Teil:
            ASSERT_EQ(V.Struktur.Teil[F.Knoten], 0);
            ASSERT_NE(N.Struktur.Teil[F.Knoten], 0);
            // A node joins a part in one of two ways: over an edge that ends at it, or without an
            // edge as the first node of a new part, which raises the count by one.
            if (N.Schrittkante.Kante != 0) {
                ASSERT_EQ(N.Schrittkante.Nach, F.Knoten);
            } else {
                ASSERT_EQ(N.Struktur.Teile, V.Struktur.Teile + 1);
            }
            break;
        case TFragegrund::Sortierknoten:
            // The queue's front takes the next place.
            ASSERT_GE(V.Behaelter.Anzahl, 1);
            ASSERT_EQ(V.Behaelter.Eintrag[1], F.Knoten);
            ASSERT_EQ(N.Ordnung.Reihenfolge.Anzahl, V.Ordnung.Reihenfolge.Anzahl + 1);
            ASSERT_EQ(N.Ordnung.Reihenfolge.Eintrag[N.Ordnung.Reihenfolge.Anzahl], F.Knoten);
            break;
        case TFragegrund::Eingrad:
            // One arc less into the node than before.
            ASSERT_EQ(N.Schrittkante.Nach, F.Knoten);
            ASSERT_EQ(F.Werte[F.Knoten], V.Ordnung.Eingrad[F.Knoten] - 1);
            ASSERT_EQ(F.Werte[F.Knoten], N.Ordnung.Eingrad[F.Knoten]);
            break;
        case TFragegrund::Komponente:
            ASSERT_EQ(N.Aktuell, F.Knoten);
            // In the first pass the finished node is put at the end of the order; after that it is
            // given a component it did not have before.
            if (N.Ordnung.Durchgang == 1) {
                ASSERT_EQ(N.Ordnung.Reihenfolge.Eintrag[N.Ordnung.Reihenfolge.Anzahl], F.Knoten);
            } else {
                ASSERT_EQ(V.Struktur.Teil[F.Knoten], 0);
                ASSERT_NE(N.Struktur.Teil[F.Knoten], 0);
            }
            break;
        case TFragegrund::Seite:
            ASSERT_EQ(V.Struktur.Seite[F.Knoten], 0);
            // The choices count from 0, the sides from 1: choice 1 is side 2. Subtracting from 3
            // exchanges 1 and 2, so the node must lie opposite the one it was reached from.
            ASSERT_EQ(N.Struktur.Seite[F.Knoten], F.Wahl + 1);
            ASSERT_EQ(N.Struktur.Seite[F.Knoten], 3 - N.Struktur.Seite[N.Schrittkante.Von]);
            break;
        case TFragegrund::Naechster: {
            // The unvisited neighbour over the lightest edge, the lowest
            // number among equals, by the matrix.
            TAdjazenzmatrix M;
            A.Graph().Adjazenzmatrix(M);
            const std::int32_t k = V.Aktuell;
            const auto weg = V.Rundreise.Weg.Belegt();
            // 0 means none found yet. As i rises and the comparison is strict, a later node of
            // equal weight does not replace an earlier one. IstMatrixkante comes first, so an
            // entry that is no edge is never compared as a weight.
            std::int32_t beste = 0;
            for (std::int32_t i = 1; i <= A.Graph().KnotenAnzahl; ++i)
                if (std::find(weg.begin(), weg.end(), i) == weg.end() && IstMatrixkante(M[k][i]) &&
                    (beste == 0 || M[k][i] < M[k][beste]))
                    beste = i;
            ASSERT_EQ(F.Knoten, beste);
            ASSERT_EQ(N.Aktuell, beste);
            break;
        }
        case TFragegrund::Einfuegeknoten:
            // The node the step puts into the tour, not in it before.
            ASSERT_EQ(N.Aktuell, F.Knoten);
            ASSERT_EQ(N.Rundreise.Weg.Anzahl, V.Rundreise.Weg.Anzahl + 1);
            for (const std::int32_t t : V.Rundreise.Weg.Belegt())
                ASSERT_NE(t, F.Knoten);
            break;
        case TFragegrund::Paarung: {
            // The right choice is the cheapest pairing, the others cost more.
            ASSERT_TRUE(F.Wahl >= 0 && static_cast<std::size_t>(F.Wahl) < F.Wahlen.size());
            TBrieftraegerzustand Z;
            const std::vector<TPaarung> alle = AllePaarungen(A.Graph(), Z);
            for (std::size_t i = 0; i < F.Wahlen.size(); ++i) {
                // A choice is only a text, so its pairing is found again by writing out each
                // pairing with Paarungswort and comparing. A choice that fits none fails the test.
                const auto p = std::find_if(alle.begin(), alle.end(), [&](const TPaarung& q) {
                    return Paarungswort(A.Graph(), Z, q.Partner) == F.Wahlen[i];
                });
                ASSERT_NE(p, alle.end()) << F.Wahlen[i];
                if (static_cast<std::int32_t>(i) == F.Wahl) {
                    ASSERT_EQ(p->Kosten, Z.BesteKosten);
                } else {
                    ASSERT_GT(p->Kosten, Z.BesteKosten);
                }
            }
            break;
        }
        case TFragegrund::Kreis:
        case TFragegrund::Verbesserung: {
            ASSERT_TRUE(Enthaelt(F.Grund == TFragegrund::Kreis ? A.Kreise() : A.Verbesserungen(), F.Bis));
            // The tour is read from the starts of its edges: AB, BC, CA give A, B, C, without
            // naming the start again at the end.
            std::vector<std::int32_t> folge;
            for (const TErgebniskante& k : N.Rundreise.Beste.Belegt())
                folge.push_back(k.Von);
            ASSERT_EQ(F.Folge, folge);
            // A length is asked only for an improvement; for a circle it must be missing, and
            // Falsch relies on that to choose what it spoils.
            ASSERT_EQ(F.Laenge, F.Grund == TFragegrund::Verbesserung ? N.Rundreise.BesteLaenge : std::nullopt);
            break;
        }
        case TFragegrund::Matrixspalte: {
            // From a pass's first step to its last; the column as the pass leaves it.
            ASSERT_TRUE(Beginnt(V, "für k := "));
            // No step within the question belongs to another pass, and the step after it begins
            // the next pass or ends the run. The question therefore covers one pass completely.
            for (const TSchritt& S : A.Schritte(F.Von + 1, F.Bis))
                ASSERT_EQ(S.Matrix.Durchgang, V.Matrix.Durchgang) << S.Nummer;
            if (F.Bis < A.Letzter()) {
                ASSERT_TRUE(Beginnt(A.Schritt(F.Bis + 1), "für k := ") || Beginnt(A.Schritt(F.Bis + 1), "fertig: "));
            }
            // One cell per node, including those whose value the pass left alone. The column is
            // read from the state at the end of the pass and cut at Unendlich as above.
            ASSERT_EQ(F.Zellen.size(), static_cast<std::size_t>(GenutzteKnoten(A.Graph())));
            for (const std::int32_t i : F.Zellen)
                ASSERT_EQ(F.Werte[i], std::min<std::int64_t>(N.Matrix.D[i][F.Spalte], Unendlich));
            break;
        }
        }
    }
    // Every step of the kinds asked is asked.
    if (A.Befehl() == TBefehl::Floyd || A.Befehl() == TBefehl::Warshall || A.Befehl() == TBefehl::Prim || A.Befehl() == TBefehl::FindeEulerkreis || A.Befehl() == TBefehl::FindeEulerweg ||
        A.Befehl() == TBefehl::Hamilton || A.Befehl() == TBefehl::TSP)
        return;
    // Walks the whole run, handing IstGefragt each step with the one before it, beginning at the
    // state of step 0. Comparing the two sets finds questions left out as well as questions too
    // many.
    std::set<TSchrittnummer> erwartet;
    TSchritt vorher = A.Schritt(0);
    for (const TSchritt& S : A.Schritte(1, A.Letzter())) {
        if (IstGefragt(A, vorher, S))
            erwartet.insert(S.Nummer);
        vorher = S;
    }
    ASSERT_EQ(gefragt, erwartet);
}

// f(G, run) for each command with a step run on generated graphs 0 to
// graphen - 1, taken as directed when asked.
template <class F>
void JederLauf(int graphen, bool doppelt, F f, bool gerichtet = false)
{
    // The graph's number and the command's name are traced, so a failure says which run to repeat.
    // An ASSERT inside f leaves only f; the runs after it still take place.
    for (int nummer = 0; nummer < graphen; ++nummer) {
        SCOPED_TRACE(nummer);
        TGraph G = ErzeugterGraph(nummer, doppelt);
        G.Gerichtet = gerichtet;
        for (const TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(Befehlsname(befehl));
            // A command is run only where Passend accepts the graph; the start node is chosen by
            // the graph's number.
            if (Passend(befehl, G, 6))
                f(G, Lauf(befehl, G, StartFor(nummer, G)));
        }
        // The order of arcs wants them: the same lines as arcs.
        TGraph D = G;
        D.Gerichtet = true;
        for (const TBefehl befehl : SchrittweiseBefehle) {
            SCOPED_TRACE(std::string(Befehlsname(befehl)) + ", gerichtet");
            // Only the commands of the family Ordnung run on this directed copy, from node 1, also
            // when the caller asked for undirected graphs.
            if (Befehlsart(befehl).Familie == TFamilie::Ordnung)
                f(D, Lauf(befehl, D, 1));
        }
    }
}

TEST(Uebung, AsksWhatTheNextStepsDoOnGeneratedGraphs)
{
    JederLauf(200, true, [](const TGraph&, const std::shared_ptr<const TAblauf>& A) { PruefeFragen(*A); });
}

TEST(Uebung, AsksWhatTheNextStepsDoAlongTheArcs)
{
    JederLauf(200, true, [](const TGraph&, const std::shared_ptr<const TAblauf>& A) { PruefeFragen(*A); }, true);
}

// A pupil who knows every step, clicking and typing by turns, ends with
// every step right; the panel goes from question to question and ends at
// the result. Along the arcs too.
TEST(Uebung, RightAnswersReachTheEndWithFullScore)
{
    for (const bool gerichtet : {false, true}) {
        JederLauf(gerichtet ? 120 : 200, false, [](const TGraph& G, const std::shared_ptr<const TAblauf>& A) {
            TUebung U(A);
            const std::size_t n = U.Fragen().size();
            // Frage returns null once no question is left. Each pass has to answer the question it
            // sees, or the loop would not end; the ASSERTs leave it as soon as an answer is not
            // taken as right.
            while (const TFrage* F = U.Frage()) {
                ASSERT_EQ(U.Schritt(), F->Von);
                ASSERT_FALSE(U.Anleitung().empty());
                // Nummer counts from 0, so the first question is clicked, the second typed, and so
                // on in turn.
                ASSERT_EQ(U.Antworte(Richtig(G, *F, U.Nummer() % 2 == 1)), TAntwortfolge::Richtig) << F->Text;
                ASSERT_TRUE(U.Rueckmeldung().starts_with("Richtig! "));
            }
            EXPECT_EQ(U.Richtige(), n);
            EXPECT_TRUE(U.Falsche().empty());
            // After the last question the panel goes on to the end of the run, also where the last
            // question lies well before it or there was none.
            EXPECT_EQ(U.Schritt(), U.Ablauf()->Letzter());
            if (n > 0) {
                EXPECT_EQ(U.Stand(), std::to_string(n) + " von " + Anzahl(static_cast<std::int64_t>(n), "Frage", "Fragen") +
                                         " beim ersten Versuch richtig");
            }
        }, gerichtet);
    }
}

// A wrong answer is told why, in the algorithm's words, and tried again;
// a second wrong one gives the answer. Kruskal's choice of two is given at
// the first wrong answer.
TEST(Uebung, AWrongAnswerGetsAReasonAndASecondTry)
{
    JederLauf(120, false, [](const TGraph& G, const std::shared_ptr<const TAblauf>& A) {
        TUebung U(A);
        std::size_t falsch = 0;
        while (const TFrage* F = U.Frage()) {
            // A copy, because its text, answer and steps are still read after an answer has moved
            // the practice on.
            const TFrage frage = *F;
            SCOPED_TRACE(frage.Text);
            const std::optional<TAntwort> a = Falsch(G, frage);
            if (!a) {
                // Where no wrong answer exists the question is answered correctly and not counted
                // in falsch, so the sums at the end still agree.
                U.Antworte(Richtig(G, frage, false));
                continue;
            }
            ++falsch;
            if (frage.Art == TAntwortart::Wahl) {
                ASSERT_EQ(U.Antworte(*a), TAntwortfolge::Aufgeloest);
                // The explanation of a choice is the sentence of the step itself, which already
                // gives the reason.
                ASSERT_TRUE(U.Rueckmeldung().find(frage.Nachher.Text) != std::string::npos);
                continue;
            }
            // The first wrong answer keeps the question open: the second try begins and the shown
            // step stays where it was.
            ASSERT_EQ(U.Antworte(*a), TAntwortfolge::NochEinmal);
            ASSERT_EQ(U.Versuch(), 2);
            ASSERT_EQ(U.Schritt(), frage.Von);
            // A reason, and not the bare fallback.
            ASSERT_GT(U.Rueckmeldung().size(), std::string("Nicht ganz. Noch ein Versuch.").size()) << U.Rueckmeldung();
            // Refuses a hint that does no more than repeat the answer. "Nicht ganz. Nicht 4. Noch
            // ein Versuch." would match, as nothing but the answer stands between "Nicht " and the
            // full stop.
            ASSERT_FALSE(std::regex_match(U.Rueckmeldung(), std::regex("Nicht ganz\\. Nicht [^ :]*\\. .*")))
                << U.Rueckmeldung();
            // Questions with an even number are solved at the second try; those with an odd one
            // get the same wrong answer again and are resolved.
            if (U.Nummer() % 2 == 0) {
                ASSERT_EQ(U.Antworte(Richtig(G, frage, false)), TAntwortfolge::Richtig);
            } else {
                ASSERT_EQ(U.Antworte(*a), TAntwortfolge::Aufgeloest);
                ASSERT_TRUE(U.Rueckmeldung().starts_with("Leider nicht. Richtig ist ")) << U.Rueckmeldung();
            }
        }
        // Richtige counts first tries only: a question solved at the second try is missing there
        // and stands among Falsche, just like a resolved one.
        EXPECT_EQ(U.Richtige(), U.Fragen().size() - falsch);
        EXPECT_EQ(U.Falsche().size(), falsch);
        // Starting again clears everything: the first question, no score and no message.
        U.NochEinmal();
        EXPECT_EQ(U.Nummer(), 0u);
        EXPECT_TRUE(U.Stand().empty());
        EXPECT_TRUE(U.Rueckmeldung().empty());
    });
}

// Answers typed after the questions before are answered right, on a small
// graph: each hint says why, naming the rule that decides.
struct THinweisfall {
    TBefehl Befehl;
    // The question by its number from 0, what is typed, and the hint.
    std::size_t Frage;
    // Typed as a pupil would: one name for a node, two for an edge.
    const char* Getippt;
    // Only the reason itself; the tests put "Nicht ganz. " before it and " Noch ein Versuch."
    // after it.
    const char* Hinweis;
};

TEST(Uebung, HintsSayWhyInTheAlgorithmsWords)
{
    // A—B—D, A—C, C—D, D—E; weights for Dijkstra and Prim.
    const TGraph G = MakeGraph("ABCDE", {"AB,1", "AC,3", "BD,2", "CD,1", "DE,5", "CE,9"});
    // The question number fixes the state a hint speaks about. In breadth first, question 0 is the
    // visit of B and question 1 that of C. At question 2 the queue holds A, B, C and A has nothing
    // left to offer, so A leaves and B is wrong. For Prim, question 0 enters the offers of A, B at
    // 1 and C at 3; at question 1 the edge AC loses to AB.
    const THinweisfall faelle[] = {
        // The queue holds B and C behind A; A still has C to offer.
        {TBefehl::BreitensucheMitQueue, 0, "D", "Die Breitensuche nimmt den Knoten vorne in der Queue: A. D ist kein "
                                                 "Nachbar von A."},
        {TBefehl::BreitensucheMitQueue, 1, "A", "A hat noch einen unbesuchten Nachbarn: A bleibt vorne in der Queue."},
        {TBefehl::BreitensucheMitQueue, 2, "B", "Aus der Queue kommt nur der vorderste Knoten: A."},
        {TBefehl::TiefensucheMitStack, 0, "C",
         "A hat mehrere unbesuchte Nachbarn; die Suche nimmt sie aufsteigend, den mit der kleinsten Nummer zuerst."},
        {TBefehl::Tiefensuche, 0, "A", "Besuche(A) hat noch einen unbesuchten Nachbarn und ruft ihn auf."},
        // After A: B at 1, C at 3.
        {TBefehl::Dijkstra, 1, "C", "C ist noch nicht fertig: B hat die kleinere Entfernung 1."},
        {TBefehl::Dijkstra, 1, "E", "E hat noch die Entfernung ∞: fertig wird nur ein Knoten mit einer Entfernung "
                                    "unter ∞."},
        {TBefehl::Dijkstra, 1, "A", "A ist schon fertig."},
        {TBefehl::Hamilton, 0, "D", "D ist kein Nachbar von A, dem Ende des Weges."},
        {TBefehl::Hamilton, 0, "C", "Die Nachbarn von A kommen aufsteigend dran, der mit der kleinsten Nummer zuerst."},
        // Prim's first question is about A's edges; then which edge comes next.
        {TBefehl::Prim, 1, "AC", "C hat nicht den kleinsten Abstand zum Baum: B hat den kleineren Abstand 1."},
        {TBefehl::Prim, 1, "BD", "Die Kante BD berührt den Baum nicht: Prim nimmt eine Kante vom Baum nach außen."},
        {TBefehl::Prim, 1, "AD", "Zwischen A und D gibt es keine Kante."},
    };
    for (const THinweisfall& fall : faelle) {
        SCOPED_TRACE(fall.Getippt);
        // A new practice for each row, so that a wrong answer in one cannot change the try or the
        // question of the next.
        TUebung U(Lauf(fall.Befehl, G));
        for (std::size_t i = 0; i < fall.Frage; ++i)
            U.Antworte(Richtig(G, *U.Frage(), true));
        // Typed, it waits for Enter.
        EXPECT_EQ(U.Tippe(fall.Getippt, false), TAntwortfolge::Offen);
        // Still the first try: the text typed without Enter just before did not use one up.
        EXPECT_EQ(U.Tippe(fall.Getippt, true), TAntwortfolge::NochEinmal);
        EXPECT_EQ(U.Rueckmeldung(), std::string("Nicht ganz. ") + fall.Hinweis + " Noch ein Versuch.");
    }
}

TEST(Uebung, HintsSpeakOfSuccessorsAndArcsOnADirectedGraph)
{
    // A→B, A→C, C→D, D→A; a path of arcs for the Euler walk.
    TGraph G = MakeGraph("ABCD", {"AB,1", "AC,3", "CD,1", "DA,1"});
    G.Gerichtet = true;
    TGraph W = MakeGraph("ABC", {"AB,1", "BC,1", "CA,1", "AC,1"});
    W.Gerichtet = true;
    // The rows refer to G and W instead of copying them, so both graphs must be complete, with
    // Gerichtet set, before the runs are made, and must outlive the table.
    const struct {
        const TGraph& G;
        THinweisfall fall;
    } faelle[] = {
        {G, {TBefehl::BreitensucheMitQueue, 0, "D", "Die Breitensuche nimmt den Knoten vorne in der Queue: A. D ist kein "
                                                    "Nachfolger von A."}},
        {G, {TBefehl::Tiefensuche, 0, "A", "Besuche(A) hat noch einen unbesuchten Nachfolger und ruft ihn auf."}},
        {G, {TBefehl::Dijkstra, 1, "D", "D hat noch die Entfernung ∞: fertig wird nur ein Knoten mit einer Entfernung "
                                        "unter ∞."}},
        // From A the arcs AB and AC leave; CA does not.
        {W, {TBefehl::FindeEulerkreis, 0, "CA", "Der Pfeil 3 (CA) führt nicht aus dem aktuellen Knoten A hinaus."}},
        {W, {TBefehl::FindeEulerkreis, 0, "BA", "Von B nach A führt kein Pfeil."}},
    };
    for (const auto& [graph, fall] : faelle) {
        SCOPED_TRACE(fall.Getippt);
        TUebung U(Lauf(fall.Befehl, graph));
        for (std::size_t i = 0; i < fall.Frage; ++i)
            U.Antworte(Richtig(graph, *U.Frage(), true));
        // The order of the typed names is the direction. BA finds no arc although AB exists, while
        // CA is a real arc that does not leave A; the two mistakes get different reasons.
        EXPECT_EQ(U.Tippe(fall.Getippt, true), TAntwortfolge::NochEinmal);
        EXPECT_EQ(U.Rueckmeldung(), std::string("Nicht ganz. ") + fall.Hinweis + " Noch ein Versuch.");
    }

    // A has AB and AC out, CA in: its degree is 3.
    TUebung U(Lauf(TBefehl::ExistenzEulerkreis, W));
    EXPECT_EQ(U.Frage()->Text, "Welchen Grad hat A (Pfeile hinein und hinaus zusammen)?");
    // An entry is a node's number with the text in its cell, so {1, "2"} says that A has degree 2.
    EXPECT_EQ(U.Trage({{1, "2"}}), TAntwortfolge::NochEinmal);
    EXPECT_EQ(U.Rueckmeldung(), "Nicht ganz. Nicht 2: in A hinein und aus A hinaus führen zusammen mehr als 2 Pfeile. "
                                "Jeder Pfeil an A zählt, eine Schlinge doppelt: einmal hinaus, einmal hinein. Noch ein "
                                "Versuch.");
    EXPECT_EQ(U.Trage({{1, "3"}}), TAntwortfolge::Richtig);
}

TEST(Uebung, DijkstrasOffersAreTypedIntoTheCells)
{
    // A is finished at distance 0 and offers B 0 + 1 = 1 and C 0 + 3 = 3. D and E are no
    // neighbours of A and stay at ∞.
    const TGraph G = MakeGraph("ABCDE", {"AB,1", "AC,3", "BD,2", "CD,1", "DE,5", "CE,9"});
    TUebung U(Lauf(TBefehl::Dijkstra, G));
    // A is finished first: its offers to B and C.
    const TFrage& F = *U.Frage();
    ASSERT_EQ(F.Grund, TFragegrund::Angebote);
    EXPECT_EQ(F.Text, "A ist fertig. Welche Entfernungen ändern die Angebote von A, und auf welchen Wert?");
    // The cells are B to E by their node numbers; A is finished, its distance is settled and it
    // gets no cell.
    EXPECT_EQ(F.Zellen, (std::vector<std::int32_t>{2, 3, 4, 5}));
    // One unreadable cell stops the whole entry: it is neither right nor wrong, and the try stays
    // the first.
    EXPECT_EQ(U.Trage({{2, "1"}, {3, "x"}, {4, "∞"}, {5, "∞"}}), TAntwortfolge::Unlesbar);
    EXPECT_EQ(U.Rueckmeldung(), "„x“ in der Zeile von C ist keine Zahl und nicht ∞.");
    EXPECT_EQ(U.Versuch(), 1);
    // Two mistakes at once, and the hint names both. The 3 for D is the distance it gets later by
    // way of B, 1 + 2, but A does not offer it.
    EXPECT_EQ(U.Trage({{2, "1"}, {3, "4"}, {4, "3"}, {5, "∞"}}), TAntwortfolge::NochEinmal);
    EXPECT_EQ(U.Rueckmeldung(), "Nicht ganz. C bekommt nicht 4: das Angebot ist Entfernung(A) + Gewicht(AC). An D "
                                "ändert sich nichts: D ist kein Nachbar von A. Noch ein Versuch.");
    // Spaces around a number are ignored, and the word counts as the sign ∞.
    EXPECT_EQ(U.Trage({{2, "1"}, {3, " 3 "}, {4, "∞"}, {5, "unendlich"}}), TAntwortfolge::Richtig);
    // The list keeps what was said at the first try, even if the second was right. Cells left at ∞
    // are not mentioned, so E is missing on both sides.
    EXPECT_EQ(U.Falsche(), (std::vector<std::string>{"Frage 1: richtig ist B 1, C 3, gesagt: B 1, C 4, D 3 (im "
                                                     "zweiten Versuch richtig)."}));
    // Only questions already answered are counted, so the score speaks of one question although
    // the run goes on.
    EXPECT_EQ(U.Stand(), "0 von 1 Frage beim ersten Versuch richtig, 1 beim zweiten");
}

TEST(Uebung, ReadsWhatIsTyped)
{
    // The third node is named "-", a character that might also stand between names. The table
    // needs it to show that an existing name comes before a separator.
    const TGraph G = MakeGraph("AB-", {"AB,1", "A-,2"});
    // The questions are made by hand, with just the fields that matter for reading. The tour is of
    // the kind Verbesserung because that kind wants a length as well.
    TFrage knoten;
    knoten.Art = TAntwortart::Knoten;
    TFrage kante;
    kante.Art = TAntwortart::Kante;
    TFrage reise;
    reise.Art = TAntwortart::Rundreise;
    reise.Grund = TFragegrund::Verbesserung;
    struct TFall {
        // Points to one of the questions above, which several rows share.
        const TFrage* Frage;
        const char* Text;
        bool Abgeschickt;
        const char* Laenge;
        const char* Namen; // nullptr: no answer
        const char* Meldung;
    };
    const TFall faelle[] = {
        // Before Enter nothing is read, neither as an answer nor as wrong.
        {&knoten, "A", false, "", nullptr, ""},
        {&knoten, "Z", false, "", nullptr, ""},
        {&kante, "A B", false, "", nullptr, ""},
        {&knoten, "A", true, "", "A", ""},
        // Small for capital where no node has the small letter.
        {&knoten, "b", true, "", "B", ""},
        {&knoten, "", true, "", nullptr, "Den Namen eines Knotens tippen oder den Knoten anklicken."},
        {&knoten, "Z", true, "", nullptr, "Kein Knoten heißt „Z“."},
        {&knoten, "AB", true, "", nullptr, "Gefragt ist ein Knoten, nicht „AB“."},
        // A node named "-" is a name, not a dash.
        {&knoten, "-", true, "", "-", ""},
        {&kante, "A", false, "", nullptr, ""},
        {&kante, "A", true, "", nullptr, "Eine Kante hat zwei Enden: ihre Namen tippen, etwa AB, oder die Kante anklicken."},
        {&kante, "A B", true, "", "AB", ""},
        {&kante, "ABA", true, "", nullptr, "Eine Kante hat zwei Enden, nicht „ABA“."},
        {&reise, "AB-", false, "", nullptr, ""},
        {&reise, "A, B,-", true, "", nullptr, "Die Länge der Rundreise fehlt."},
        {&reise, "AB-", true, "zwölf", nullptr, "„zwölf“ ist keine Länge."},
        {&reise, "AB-A", true, " 12 ", "AB-A", ""},
        {&reise, "A–B", true, "3", "AB", ""},
        {&reise, "Ä", true, "3", nullptr, "Kein Knoten heißt „Ä“."},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Text);
        const TLesung L = LiesNamen(G, *fall.Frage, fall.Text, fall.Abgeschickt, fall.Laenge);
        EXPECT_EQ(L.Meldung, fall.Meldung);
        // nullptr in Namen means that no answer may come out, so the presence is compared first
        // and the names only where there is an answer. In the row "A–B" the long dash is dropped
        // and AB remains, while the "-" in "AB-A" is kept as a node.
        ASSERT_EQ(L.Antwort.has_value(), fall.Namen != nullptr);
        if (L.Antwort) {
            EXPECT_EQ(L.Antwort->Namen, fall.Namen);
        }
    }
}

// Ten nodes, every pair joined: millions of steps, and a few questions.
TEST(Uebung, AsksRoundTripsAtTheFirstPathAndAFewJumpsOnly)
{
    const TGraph G = VollstaendigerGraph();
    for (const TBefehl befehl : {TBefehl::Hamilton, TBefehl::TSP}) {
        SCOPED_TRACE(Befehlsname(befehl));
        TUebung U(Lauf(befehl, G));
        const TAblauf& A = *U.Ablauf();
        std::size_t weg = 0, spruenge = 0;
        for (const TFrage& F : U.Fragen()) {
            if (F.Grund == TFragegrund::Wegknoten) {
                // Counted up before it is used, so the first entry of ErsterWeg, the start, is
                // skipped: it is given and not asked. The questions then follow the path node by
                // node.
                EXPECT_EQ(F.Bis, A.ErsterWeg()[++weg]);
            } else {
                EXPECT_TRUE(Enthaelt(befehl == TBefehl::TSP ? A.Verbesserungen() : A.Kreise(), F.Bis));
                ++spruenge;
            }
        }
        // Every node but the start is asked once on the first path.
        EXPECT_EQ(weg, static_cast<std::size_t>(MaxKnoten - 1));
        // The limit is reached exactly: a run this long has more circles and improvements than may
        // be asked, so an equal count shows that the choice was cut there.
        EXPECT_EQ(spruenge, HoechstensSpruenge);
        // Answering jumps from question to question, so this takes as many turns as there are
        // questions, not steps.
        while (const TFrage* F = U.Frage())
            U.Antworte(Richtig(G, *F, false));
        EXPECT_EQ(U.Richtige(), U.Fragen().size());
    }
}

TEST(Uebung, RoundTripsAreNamedAsTheSearchFindsThem)
{
    // A square with one diagonal: A–B–C–D–A is 4, A–B–D–C–A is longer.
    const TGraph G = MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1", "DA,1", "BD,5", "AC,7"});
    TUebung U(Lauf(TBefehl::TSP, G));
    // The first three questions are B, C and D, the nodes after A on the first path. Only then can
    // a question about a whole tour follow.
    for (int i = 0; i < 3; ++i)
        U.Antworte(Richtig(G, *U.Frage(), true));
    // The first tour found costs 1 + 1 + 1 + 1 = 4, and by way of BD and AC it would be 1 + 5 + 1
    // + 7 = 14. Either nothing more is asked, or the question is about an improvement.
    ASSERT_TRUE(U.Frage() == nullptr || U.Frage()->Grund == TFragegrund::Verbesserung);

    TUebung H(Lauf(TBefehl::Hamilton, G));
    for (int i = 0; i < 3; ++i)
        H.Antworte(Richtig(G, *H.Frage(), true));
    ASSERT_EQ(H.Frage()->Grund, TFragegrund::Kreis);
    // A real circle, but the one the first path has already closed; the hint says so instead of
    // merely calling it wrong.
    EXPECT_EQ(H.Tippe("ABCD", true), TAntwortfolge::NochEinmal);
    EXPECT_EQ(H.Rueckmeldung(), "Nicht ganz. A–B–C–D–A ist der Kreis, den die Suche zuletzt gefunden hat; gefragt ist "
                                "der nächste. Noch ein Versuch.");
    EXPECT_EQ(H.Tippe("ACB", true), TAntwortfolge::Aufgeloest);
    // rfind from position 0 can match only at the beginning, so this compares the start of the
    // message and leaves the explanation after it open.
    EXPECT_EQ(H.Rueckmeldung().rfind("Leider nicht. Richtig ist A–B–D–C–A. ", 0), 0u) << H.Rueckmeldung();
    // The record shows the first wrong answer, ABCD, and not ACB from the second try. It is
    // question 4 because the three nodes of the path came before it.
    EXPECT_EQ(H.Falsche().back(), "Frage 4: richtig ist A–B–D–C–A, gesagt: A–B–C–D–A.");
}

// A choice's instruction names the buttons of its question; a wrong side is
// resolved at once by the step's sentence.
TEST(Uebung, AChoiceNamesItsButtonsAndTheWrongSideIsExplained)
{
    const TGraph G = MakeGraph("ABCD", {"AB,1", "BC,2", "CD,3", "AD,4", "AC,5"});
    // The instruction takes the words and the Alt keys from the choices of the question at hand,
    // so Kruskal's differs from the one for the two sides below.
    TUebung K(Lauf(TBefehl::Kruskal, G));
    ASSERT_NE(K.Frage(), nullptr);
    EXPECT_EQ(K.Anleitung(), "Nehmen (Alt+N) oder Verwerfen (Alt+V) wählen.");

    TUebung B(Lauf(TBefehl::Bipartit, MakeGraph("ABCD", {"AB,1", "BC,1", "CD,1", "DA,1"})));
    ASSERT_NE(B.Frage(), nullptr);
    EXPECT_EQ(B.Frage()->Text, "B wird von A aus erreicht. Auf welche Seite kommt B?");
    EXPECT_EQ(B.Anleitung(), "Seite 1 (Alt+1) oder Seite 2 (Alt+2) wählen.");
    // An answer with nothing but the choice set, as a click on a button makes it. 0 is the first
    // button, side 1, while B belongs on side 2.
    TAntwort falsch;
    falsch.Wahl = 0;
    B.Antworte(falsch);
    // With two buttons a second try would give the answer away, so the first mistake resolves the
    // question at once.
    EXPECT_EQ(B.Rueckmeldung(), "Leider nicht. Richtig ist „Seite 2“. Von A nach B: A liegt auf Seite 1, also kommt B auf "
                                "Seite 2 und hinten in die Queue.");
}

} // namespace
