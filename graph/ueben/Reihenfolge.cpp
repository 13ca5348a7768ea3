/*
 * Decides whether an order of nodes could come out of a search, Dijkstra's algorithm or a
 * topological sort when ties may fall either way. The order is not compared with a list of
 * solutions: each checker replays the algorithm, lets the given order make every free choice, and
 * stops at the first node the state does not allow. PruefeReihenfolge validates the node numbers
 * first, because the checkers use them as indexes, then reads the graph as the command does and
 * picks the checker. The result holds the verdict, a sentence for the pupil and the position of
 * the break.
 */
#include "graph/ueben/Reihenfolge.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/ueben/Eingabe.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <deque>

namespace {

using TFolge = std::vector<std::int32_t>;

// Joins the first bis names, the one at bis excluded: for A, B, C and bis 2 it gives "A, B".
// Callers pass a place in the order or its full size, so bis stays within folge.
std::string Bisher(const TGraph& G, const TFolge& folge, std::size_t bis)
{
    std::string text;
    for (std::size_t i = 0; i < bis; ++i)
        text += (i > 0 ? ", " : "") + Name(G, folge[i]);
    return text;
}

// "Nach A, B kann C nicht kommen: " or, at the first place, "C kann nicht
// als erster Knoten kommen: ".
std::string Anfang(const TGraph& G, const TFolge& folge, std::size_t i)
{
    if (i == 0)
        return Name(G, folge[0]) + " kann nicht als erster Knoten kommen: ";
    return "Nach " + Bisher(G, folge, i) + " kann " + Name(G, folge[i]) + " nicht kommen: ";
}

// Position i counts from 0. The checkers pass folge.size() when every given node fits but some are
// still to come.
TReihenfolgepruefung Bruch(std::size_t i, std::string text) { return {false, std::move(text), i}; }

// A possible order has no break, so the position is set to its length.
TReihenfolgepruefung Moeglich(const TGraph& G, const TFolge& folge)
{
    return {true, "Die Reihenfolge " + Bisher(G, folge, folge.size()) + " ist möglich.", folge.size()};
}

// The searches: depth-first takes its next node from the deepest call that
// still has an unvisited neighbour, breadth-first from the front of the queue
// that still has one; a node with none is done and leaves. Which of the
// unvisited neighbours comes is free. With no call or queue left, the search
// begins anew at the lowest unvisited node.
TReihenfolgepruefung Suche(const TGraph& G, const TFolge& folge, bool tief)
{
    // Nodes count from 1, so the vectors get n + 1 entries and entry 0 stays unused.
    const std::int32_t n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    std::vector<bool> besucht(static_cast<std::size_t>(n) + 1, false);
    // Serves as stack and as queue: nodes always enter at the back, and tief decides whether the
    // back or the front hands on.
    std::deque<std::int32_t> offen;
    // Gives the lowest unvisited neighbour of p, or 0 if it has none. The number itself is used
    // only as an example in the message; the search accepts any unvisited neighbour.
    const auto unbesuchterNachbar = [&](std::int32_t p) {
        for (std::int32_t j = 1; j <= n; ++j)
            if (!besucht[static_cast<std::size_t>(j)] && IstMatrixkante(M[p][j]))
                return j;
        return 0;
    };
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const std::int32_t v = folge[i];
        // Has to come before the restart below: as v is unvisited from here on, the loop for the
        // lowest unvisited node stops at v at the latest and cannot run past n.
        if (besucht[static_cast<std::size_t>(v)])
            return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " ist schon besucht.");
        // Who can hand on: the deepest call or the queue's front with an unvisited neighbour.
        while (!offen.empty() && unbesuchterNachbar(tief ? offen.back() : offen.front()) == 0)
            tief ? offen.pop_back() : offen.pop_front();
        // Nothing is open at the very start and again once a reachable part is used up. Here the
        // choice is not free: if A and B are joined and C and D are joined, A, B must go on with
        // C, and D breaks the order at position 2.
        if (offen.empty()) {
            std::int32_t niedrigster = 1;
            while (besucht[static_cast<std::size_t>(niedrigster)])
                ++niedrigster;
            if (v != niedrigster) {
                if (i == 0)
                    return Bruch(i, Anfang(G, folge, i) + "Die Suche beginnt beim ersten Knoten der Liste, " +
                                        Name(G, niedrigster) + ".");
                return Bruch(i, Anfang(G, folge, i) + "Von den besuchten Knoten führt keine Kante weiter, also "
                                    "beginnt die Suche neu beim niedrigsten unbesuchten Knoten, " +
                                    Name(G, niedrigster) + ".");
            }
        } else {
            // After the loop above p surely has an unvisited neighbour, so the message can name
            // one. With edges A-B, A-C and B-D, the order A, B, C fails depth-first, because B
            // still has D, but passes breadth-first, because A is in front and still has C.
            const std::int32_t p = tief ? offen.back() : offen.front();
            if (!IstMatrixkante(M[p][v])) {
                const std::string wer = tief ? "" : " (vorn in der Queue)";
                return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " ist kein Nachbar von " + Name(G, p) + wer +
                                    ", und " + Name(G, p) + " hat noch den unbesuchten Nachbarn " +
                                    Name(G, unbesuchterNachbar(p)) + ".");
            }
        }
        // The node is marked on entering, not on leaving, so no later place can take it again even
        // while it is still open.
        besucht[static_cast<std::size_t>(v)] = true;
        offen.push_back(v);
    }
    // Reaching this point means that each given node fits. The order may still be the beginning of
    // a longer one, which is reported as a break just behind its end.
    std::vector<std::int32_t> fehlen;
    for (std::int32_t j = 1; j <= n; ++j)
        if (!besucht[static_cast<std::size_t>(j)])
            fehlen.push_back(j);
    if (!fehlen.empty())
        return Bruch(folge.size(), "Die Suche besucht jeden Knoten; es fehlen noch " + Aufzaehlung(G, fehlen) + ".");
    return Moeglich(G, folge);
}

// Dijkstra: each next node has the least distance below ∞ of the unfinished
// ones, any of several equal ones.
TReihenfolgepruefung Dijkstra(const TGraph& G, const TFolge& folge, std::int32_t start)
{
    const std::int32_t n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Start must lie in 1..n, which PruefeReihenfolge has checked. All other nodes begin at
    // Unendlich, the mark for not reached so far.
    std::vector<std::int64_t> abstand(static_cast<std::size_t>(n) + 1, Unendlich);
    std::vector<bool> fertig(static_cast<std::size_t>(n) + 1, false);
    abstand[static_cast<std::size_t>(start)] = 0;
    // Finds an unfinished node of least finite distance, or 0 if none is left. Among equal ones it
    // keeps the lowest number, which does not prefer that node: the caller compares only
    // distances.
    const auto kleinster = [&] {
        std::int32_t bester = 0;
        for (std::int32_t j = 1; j <= n; ++j)
            if (!fertig[static_cast<std::size_t>(j)] && abstand[static_cast<std::size_t>(j)] < Unendlich &&
                (bester == 0 || abstand[static_cast<std::size_t>(j)] < abstand[static_cast<std::size_t>(bester)]))
                bester = j;
        return bester;
    };
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const std::int32_t v = folge[i];
        // Reads abstand by reference, so it gives the current value also after the updates further
        // down.
        const auto a = [&](std::int32_t k) { return abstand[static_cast<std::size_t>(k)]; };
        if (fertig[static_cast<std::size_t>(v)])
            return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " ist schon fertig.");
        // Taken before v is marked, so v itself is among the candidates and passes if it is the
        // least.
        const std::int32_t b = kleinster();
        // No unfinished node is reachable any more, so v stays at ∞ for good. In the next test
        // others are still reachable and v may yet get a distance, hence the softer wording.
        if (b == 0)
            return Bruch(i, Anfang(G, folge, i) + "Kein Knoten hat mehr eine Entfernung unter ∞; " + Name(G, v) +
                                " wird nie erreicht.");
        if (a(v) >= Unendlich)
            return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " hat noch die Entfernung ∞.");
        // Only a strictly greater distance breaks the order. With B and C at 4 and D at 7, B or C
        // may come next, and D is refused with the 4 as the reason.
        if (a(v) > a(b))
            return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " hat die vorläufige Entfernung " + Entfernung(a(v)) +
                                ", " + Name(G, b) + " aber nur " + Entfernung(a(b)) + ".");
        // Finishing v fixes its distance, and the loop then offers each unfinished neighbour the
        // way through v. If v is at 3 and an edge of 2 leads to a node at 7, that node drops to 5.
        // The test above ensures that a(v) is finite here.
        fertig[static_cast<std::size_t>(v)] = true;
        for (std::int32_t j = 1; j <= n; ++j)
            if (!fertig[static_cast<std::size_t>(j)] && IstDijkstrakante(M[v][j]))
                abstand[static_cast<std::size_t>(j)] = std::min(abstand[static_cast<std::size_t>(j)], a(v) + M[v][j]);
    }
    // Only nodes with a finite distance are missed. Unlike in the searches, an order may leave out
    // nodes that cannot be reached from the start and is still complete.
    if (const std::int32_t b = kleinster(); b != 0)
        return Bruch(folge.size(), "Es fehlt noch " + Name(G, b) + " mit der Entfernung " + Entfernung(abstand[static_cast<std::size_t>(b)]) +
                                       " und jeder Knoten, der danach fertig wird.");
    return Moeglich(G, folge);
}

// Kahn's queue: each batch of nodes freed at once stands behind the ones
// before it, in any order within; the next node comes from the front batch.
TReihenfolgepruefung Topologisch(const TGraph& G, const TFolge& folge)
{
    const std::int32_t n = GenutzteKnoten(G);
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    // Counts the arcs into each node; the replay lowers these counts, so at any moment they tell
    // how many arcs still hold a node back.
    std::vector<std::int32_t> hinein(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            if (IstMatrixkante(M[i][j]))
                ++hinein[static_cast<std::size_t>(j)];
    std::vector<bool> genommen(static_cast<std::size_t>(n) + 1, false);
    // Begins with one empty batch, so that front() exists for the nodes without an arc into them.
    // If there are none, the batch stays empty and is dropped in the first round.
    std::deque<std::vector<std::int32_t>> queue(1);
    for (std::int32_t j = 1; j <= n; ++j)
        if (hinein[static_cast<std::size_t>(j)] == 0)
            queue.front().push_back(j);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const std::int32_t v = folge[i];
        // A batch used up by the previous node is removed only here, so an empty queue afterwards
        // means that nobody is waiting.
        while (!queue.empty() && queue.front().empty())
            queue.pop_front();
        if (genommen[static_cast<std::size_t>(v)])
            return Bruch(i, Anfang(G, folge, i) + Name(G, v) + " ist schon eingeordnet.");
        if (queue.empty())
            return Bruch(i, Anfang(G, folge, i) + "Die Queue ist leer: ein Kreis hält die übrigen Knoten auf.");
        std::vector<std::int32_t>& vorn = queue.front();
        const auto stelle = std::find(vorn.begin(), vorn.end(), v);
        // A node not taken yet and not in the front batch either still has arcs into it or waits
        // in a later batch. The count decides which of the two reasons is named.
        if (stelle == vorn.end()) {
            const std::string warum = hinein[static_cast<std::size_t>(v)] > 0
                                          ? Name(G, v) + " hat noch " + Anzahl(hinein[static_cast<std::size_t>(v)],
                                                                            "Pfeil", "Pfeile") + " hinein"
                                          : Name(G, v) + " steht in der Queue hinter " + Aufzaehlung(G, vorn);
            return Bruch(i, Anfang(G, folge, i) + warum + ".");
        }
        // Any member of the front batch may be removed, which is what leaves the order within a
        // batch free.
        vorn.erase(stelle);
        genommen[static_cast<std::size_t>(v)] = true;
        std::vector<std::int32_t> frei;
        // The order of the conditions matters: the count drops only for a real arc. With A→C, B→C
        // and A→D the first batch is A, B. Taking A frees D, and taking B then frees C, so A, B,
        // D, C is possible and A, B, C, D is not. Taking B before A frees C and D together, so
        // both may follow in either order.
        for (std::int32_t j = 1; j <= n; ++j)
            if (IstMatrixkante(M[v][j]) && --hinein[static_cast<std::size_t>(j)] == 0 && !genommen[static_cast<std::size_t>(j)])
                frei.push_back(j);
        if (!frei.empty())
            queue.push_back(std::move(frei));
    }
    // Nodes on a cycle keep a count above 0 and never enter a batch, so with a cycle no order gets
    // past this point as possible.
    std::vector<std::int32_t> fehlen;
    for (std::int32_t j = 1; j <= n; ++j)
        if (!genommen[static_cast<std::size_t>(j)])
            fehlen.push_back(j);
    if (!fehlen.empty())
        return Bruch(folge.size(), "Die Sortierung ordnet jeden Knoten ein; es fehlen noch " + Aufzaehlung(G, fehlen) + ".");
    return Moeglich(G, folge);
}

} // namespace

TReihenfolgeart Reihenfolgeart(TBefehl befehl)
{
    // There is no default on purpose: a compiler that checks enum switches can then point out a
    // command not listed. The return after the switch covers a value outside the list.
    switch (befehl) {
    case TBefehl::Tiefensuche:
    case TBefehl::TiefensucheMitStack:
        return TReihenfolgeart::Tiefensuche;
    case TBefehl::BreitensucheMitQueue:
        return TReihenfolgeart::Breitensuche;
    case TBefehl::Dijkstra:
        return TReihenfolgeart::Dijkstra;
    case TBefehl::TopologischeSortierung:
        return TReihenfolgeart::Topologisch;
    case TBefehl::ExistenzEulerkreis:
    case TBefehl::FindeEulerkreis:
    case TBefehl::FindeEulerweg:
    case TBefehl::Adjazenzliste:
    case TBefehl::Hamilton:
    case TBefehl::TSP:
    case TBefehl::Kruskal:
    case TBefehl::Prim:
    case TBefehl::Bipartit:
    case TBefehl::Zusammenhangskomponenten:
    case TBefehl::FaerbenGreedy:
    case TBefehl::FaerbenWelshPowell:
    case TBefehl::ChromatischeZahl:
    case TBefehl::StarkeZusammenhangskomponenten:
    case TBefehl::Floyd:
    case TBefehl::Warshall:
    case TBefehl::NaechsterNachbar:
    case TBefehl::Brieftraeger:
    case TBefehl::EinfuegenEntferntester:
        return TReihenfolgeart::Keine;
    }
    return TReihenfolgeart::Keine;
}

// A topological order can be checked by PruefeReihenfolge but is left out here.
bool JedeReihenfolgeUebbar(TBefehl befehl)
{
    const TReihenfolgeart art = Reihenfolgeart(befehl);
    return art == TReihenfolgeart::Tiefensuche || art == TReihenfolgeart::Breitensuche ||
           art == TReihenfolgeart::Dijkstra;
}

TReihenfolgepruefung PruefeReihenfolge(TBefehl befehl, const TGraph& G, const std::vector<std::int32_t>& folge,
                                       std::int32_t start)
{
    // The range is taken from G, while the checkers count the nodes of the graph as read; both
    // must have the same number for the indexes to hold.
    const std::int32_t n = GenutzteKnoten(G);
    for (std::size_t i = 0; i < folge.size(); ++i)
        if (folge[i] < 1 || folge[i] > n)
            return Bruch(i, "Die Reihenfolge nennt einen Knoten, den der Graph nicht hat.");
    if (folge.empty())
        return Bruch(0, "Die Reihenfolge nennt keinen Knoten.");
    // As the command reads the graph: arcs where it follows them.
    const TGraph gelesen = WieGelesen(befehl, G);
    switch (Reihenfolgeart(befehl)) {
    case TReihenfolgeart::Tiefensuche:
        return Suche(gelesen, folge, true);
    case TReihenfolgeart::Breitensuche:
        return Suche(gelesen, folge, false);
    case TReihenfolgeart::Dijkstra:
        // Only Dijkstra uses start, so a wrong one does not matter to the other commands.
        if (start < 1 || start > n)
            return Bruch(0, "Der Start ist kein Knoten des Graphen.");
        return Dijkstra(gelesen, folge, start);
    case TReihenfolgeart::Topologisch:
        return Topologisch(gelesen, folge);
    case TReihenfolgeart::Keine:
        break;
    }
    return Bruch(0, std::string("Bei „") + Befehlsname(befehl) + "“ ist die Reihenfolge keine Frage des Gleichstands.");
}

// A text that cannot be read is reported with the reader's own message at position 0; otherwise
// the numbers go through the same checks as an order given directly.
TReihenfolgepruefung PruefeReihenfolge(TBefehl befehl, const TGraph& G, std::string_view text, std::int32_t start)
{
    const TGetippteFolge folge = LiesKnotenfolge(G, text);
    if (!folge.Meldung.empty())
        return Bruch(0, folge.Meldung);
    return PruefeReihenfolge(befehl, G, folge.Knoten, start);
}
