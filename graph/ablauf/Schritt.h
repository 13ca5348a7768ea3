#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"
#include "graph/verfahren/Matrix.h"
#include "graph/verfahren/Spannbaum.h"

#include <cstdint>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

// The state of an algorithm at one step of its run, as plain data for the
// drawing and the panel beside it. Node numbers are positions in the node
// list, 0 for none; edges are numbers in the graph's edge table, as in the
// command's result (TErgebniskante).

// Steps are numbered from 0, the start before anything has happened, to the
// last, the end, whose state is the command's result.
using TSchrittnummer = std::int64_t;

enum class TKnotenphase : std::uint8_t {
    Unbesucht,
    // In the stack or the queue, behind the element in front.
    Wartend,
    // On the call stack of a recursive search, below the deepest call; for
    // the round trips: on the current path, before its end.
    Aufgerufen,
    // Reached: Dijkstra (Prim) knows a distance (to the tree) below Unendlich
    // that is not final; Euler: the walk so far touches the node; Kruskal:
    // an edge taken touches it.
    Besucht,
    // Done: its call returned, it left the container, its distance is final,
    // its degree is counted, it is in Prim's tree; at the end of a
    // round-trip search or of Kruskal, every node.
    Fertig,
    // The node the step is at.
    Aktuell,
};

// Room for N entries; entries 1 to Anzahl are in use, the rest is not
// looked at, also not by ==.
template <class T, int N>
struct TFolge {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<T, N> Eintrag{};

    void Anhaengen(const T& wert) { Eintrag[++Anzahl] = wert; }

    std::span<const T> Belegt() const { return {&Eintrag[1], static_cast<std::size_t>(Anzahl)}; }

    friend bool operator==(const TFolge& a, const TFolge& b)
    {
        if (a.Anzahl != b.Anzahl)
            return false;
        for (std::int32_t i = 1; i <= a.Anzahl; ++i)
            if (!(a.Eintrag[i] == b.Eintrag[i]))
                return false;
        return true;
    }
};

using TKnotenfolge = TFolge<std::int32_t, MaxKnoten>;
using TKantenfolge = TFolge<TErgebniskante, MaxKanten>;

// One node's entry in Dijkstra's table.
struct TDijkstrazelle {
    // Unendlich or more: not reached yet (∞).
    std::int64_t Abstand = Unendlich;
    // 0 while there is none (–).
    std::int32_t Vorgaenger = 0;
    bool Fertig = false;
    // In the table of the step: this step lowered the distance. In a row of
    // the pass table: that pass lowered it.
    bool Geaendert = false;

    friend bool operator==(const TDijkstrazelle&, const TDijkstrazelle&) = default;
};

using TKnotentabelle = rtl::OneBasedArray<TDijkstrazelle, MaxKnoten>;

// A node's phase by its cell: final, reached below Unendlich, or not yet.
constexpr TKnotenphase Phase(const TDijkstrazelle& z)
{
    return z.Fertig ? TKnotenphase::Fertig : z.Abstand < Unendlich ? TKnotenphase::Besucht : TKnotenphase::Unbesucht;
}

// A new step has changed nothing yet.
constexpr void Unveraendert(TKnotentabelle& tabelle)
{
    for (int i = 1; i <= MaxKnoten; ++i)
        tabelle[i].Geaendert = false;
}

// A row of the pass table: each node's entry once the pass has made its
// offers (so far, for the pass in progress).
struct TDurchgang {
    // 0 for the row before the first pass.
    std::int32_t Nummer = 0;
    // The node the pass finishes; 0 when it finds none, and in row 0.
    std::int32_t Knoten = 0;
    TKnotentabelle Zelle{};

    friend bool operator==(const TDurchgang&, const TDurchgang&) = default;
};

struct TDijkstrastand {
    // One entry per node: Knoten | Entfernung | Vorgänger | fertig.
    TKnotentabelle Tabelle{};
    // Row 0, then one row per pass begun.
    TFolge<TDurchgang, MaxKnoten + 1> Durchgaenge;

    friend bool operator==(const TDijkstrastand&, const TDijkstrastand&) = default;
};

struct TRundreisestand {
    // The current path by node numbers, node 1 first.
    TKnotenfolge Weg;
    // The total weight of the path's edges.
    std::int64_t Laenge = 0;
    // The complete paths followed so far, out of at most MoeglicheWege, the
    // (n - 1)! paths of a complete graph on n nodes; and how many of them
    // closed to node 1.
    std::int64_t Wege = 0;
    std::int64_t MoeglicheWege = 0;
    std::int64_t Kreise = 0;
    // TSP: the shortest round trip so far; Hamilton: the circuit found last.
    // Empty while there is none.
    TKantenfolge Beste;
    std::optional<std::int64_t> BesteLaenge;

    friend bool operator==(const TRundreisestand&, const TRundreisestand&) = default;
};

// A row of Kruskal's table: an edge of the matrix in the sorted order.
struct TKruskalzeile {
    // In the orientation of the edge's line.
    TErgebniskante Kante{};
    std::int32_t Gewicht = 0;
    TKantenstatus Status = TKantenstatus::Offen;

    friend bool operator==(const TKruskalzeile&, const TKruskalzeile&) = default;
};

struct TKruskalstand {
    // Kante | Gewicht | Status, sorted by weight, equal weights by line.
    TFolge<TKruskalzeile, MaxPaare> Kanten;
    // The row the step looks at; 0 for none.
    std::int32_t Zeile = 0;
    // Each node's component, named by the lowest node number in it.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Komponente{};
    // When the step leaves its edge out: the circle the edge would close,
    // from the edge's first end over the tree to its second; the edge itself
    // leads back.
    TKnotenfolge Kreis;
    // The weight of the edges taken so far.
    std::int64_t Gewicht = 0;

    friend bool operator==(const TKruskalstand&, const TKruskalstand&) = default;
};

struct TPrimstand {
    // Knoten | Abstand zum Baum | Vorgänger | im Baum, in Dijkstra's cells:
    // the lightest edge from the tree so far, the tree node it comes from,
    // Fertig once the node is in the tree.
    TKnotentabelle Tabelle{};
    // The node that joins the tree at this step, over the edge from its
    // Vorgänger (the step's edge); 0 at the other steps.
    std::int32_t Neu = 0;
    // When a node joins: the other nodes outside at the same least distance,
    // which the tie rule puts behind it.
    TKnotenfolge Gleichstand;
    std::int64_t Gewicht = 0;

    friend bool operator==(const TPrimstand&, const TPrimstand&) = default;
};

// The parts of the graph and the two sides found so far; 0 for a node not
// reached yet.
struct TStrukturstand {
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Teil{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Seite{};
    std::int32_t Teile = 0;
    // The end of a graph without two sides: the edges are the odd cycle.
    bool Kreis = false;

    friend bool operator==(const TStrukturstand&, const TStrukturstand&) = default;
};

// The colourings: Knoten | Platz | Nachbarfarben | Farbe.
struct TFaerbungsstand {
    // The nodes in the order they take colours; each node's place in it.
    TKnotenfolge Reihenfolge;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Platz{};
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Grad{};
    // Each node's colour from 1, 0 while it has none.
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Farbe{};
    // The current node's neighbours' colours, bit f for colour f, as they
    // were when it chose.
    std::uint32_t Nachbarfarben = 0;
    std::int32_t Farben = 0;
    // The exact search: the colours tried so far and the nodes it backed
    // up from, over all its rounds.
    std::int64_t Versuche = 0;
    std::int64_t Sackgassen = 0;

    friend bool operator==(const TFaerbungsstand&, const TFaerbungsstand&) = default;
};

// Topological sorting: each node's incoming arcs not taken away yet and the
// order so far. Strong components: the first search's finishing order; the
// components themselves stand in Struktur, numbered as the result has them.
struct TOrdnungsstand {
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Eingrad{};
    TKnotenfolge Reihenfolge;
    // Strong components: 2 once the search along the reversed arcs began.
    std::int32_t Durchgang = 1;
    // The sorting's end with a cycle: the edges are the cycle's arcs.
    bool Kreis = false;

    friend bool operator==(const TOrdnungsstand&, const TOrdnungsstand&) = default;
};

// Warshall and Floyd: the matrix as it stands, and what the pass changed.
struct TMatrixstand {
    TMatrixwerte D{};
    // The cells the pass under way has changed so far.
    rtl::OneBasedArray<rtl::OneBasedArray<bool, MaxKnoten>, MaxKnoten> Geaendert{};
    // The pass, 0 before the first; the cell the step changed, 0 for none.
    std::int32_t Durchgang = 0;
    std::int32_t Zeile = 0;
    std::int32_t Spalte = 0;
    // Floyd: the node whose diagonal fell below 0, 0 while none has.
    std::int32_t Negativ = 0;

    friend bool operator==(const TMatrixstand&, const TMatrixstand&) = default;
};

struct TSchritt {
    TBefehl Befehl = TBefehl::Tiefensuche;
    TSchrittnummer Nummer = 0;
    // UTF-8: what the step did, in one German sentence or two.
    std::string Text;
    // The line of the algorithm's pseudocode the step is at, from 0.
    std::int32_t Zeile = 0;

    // What the drawing shows. Knoten: entries 1 to GenutzteKnoten(G).
    std::int32_t Aktuell = 0;
    rtl::OneBasedArray<TKnotenphase, MaxKnoten> Knoten{};
    // The edges chosen so far, in order: the tree edges of a traversal, the
    // walk of the Euler construction, the current path of a round-trip search
    // (with its closing edge when the step closes it), Dijkstra's tree as the
    // result has it (one entry per node other than the start, Kante 0 where
    // there is no edge yet). At the end step: the command's result as the
    // picture shows it, so nothing where the command ends with a sentence.
    TKantenfolge Kanten;
    // The edge the step looks at; Kante 0 when none.
    TErgebniskante Schrittkante{};

    // The working state; only the part of the step's algorithm is filled.
    // Traversals: the calls of the recursive search, the deepest first; the
    // stack, its top first; the queue, its head first.
    TKnotenfolge Behaelter;
    // What an entry's place in Behaelter is, for the picture's key, UTF-8:
    // "Platz im Stack (1: oben)"; null where the run keeps none.
    const char* Behaelterwort = nullptr;
    TDijkstrastand Dijkstra;
    // Euler: the free edges, in ascending order.
    TFolge<std::int32_t, MaxKanten> Frei;
    // "Prüfe Existenz": the degrees of nodes 1 to Gezaehlt.
    std::int32_t Gezaehlt = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Grad{};
    TRundreisestand Rundreise;
    TKruskalstand Kruskal;
    TPrimstand Prim;
    // Components and two sides.
    TStrukturstand Struktur;
    TFaerbungsstand Faerbung;
    // Topological sorting and strong components.
    TOrdnungsstand Ordnung;
    TMatrixstand Matrix;

    friend bool operator==(const TSchritt&, const TSchritt&) = default;
};

// The runs that work through the nodes one at a time: the node worked on
// before is done, v (0 for none) is the one worked on now.
inline void ArbeiteAn(TSchritt& S, std::int32_t v)
{
    if (S.Aktuell != 0)
        S.Knoten[S.Aktuell] = TKnotenphase::Fertig;
    S.Aktuell = v;
    if (v != 0)
        S.Knoten[v] = TKnotenphase::Aktuell;
}

// Odd degrees rule out an Euler circuit.
constexpr bool IstUngerade(std::int32_t grad)
{
    return grad % 2 != 0;
}
