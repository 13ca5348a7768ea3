#pragma once

#include "graph/ablauf/Schritt.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A question of the practice: before step Bis is shown, the pupil says what
// it does. Everything it asks and expects is read from the recorded steps of
// the run, the state at Von (what the pupil sees) and at Bis (what follows).

// How the pupil answers.
enum class TAntwortart : std::uint8_t {
    // A node: clicked in the picture or typed by its name.
    Knoten,
    // An edge: clicked, or its two ends typed.
    Kante,
    // Numbers typed into cells of the panel's first table, one per open node.
    Zahlen,
    // One of a few choices, each a button.
    Wahl,
    // A round trip from node 1 as its nodes in order, for TSP with its length.
    Rundreise,
};

// What the question is about, which decides the hints.
enum class TFragegrund : std::uint8_t {
    // Traversals: the node visited next, put on or taken off the container.
    Besuch,
    // Dijkstra: the node that becomes finished next.
    Fertig,
    // Dijkstra and Prim: the distances that the offers of one node change.
    Angebote,
    // Prüfe Existenz: a node's degree.
    Grad,
    // Euler circuit and path: the next edge of the walk.
    Eulerkante,
    // Prim: the edge by which the next node joins the tree.
    Primkante,
    // Kruskal: whether the next edge of the table is taken or left out.
    Kruskalkante,
    // Hamilton and TSP: the node that extends the first complete path.
    Wegknoten,
    // Hamilton: the next circuit that the search finds.
    Kreis,
    // TSP: the next round trip shorter than the best so far.
    Verbesserung,
    // Components: the node that starts the next part, or joins the part next.
    Teil,
    // Bipartite: the side a node reached comes on.
    Seite,
    // The colourings: the colour the next node takes.
    Farbe,
    // Topological sorting: the node taken next from the queue's front.
    Sortierknoten,
    // Strong components: the node finished next by the first search, or
    // the node at which the second search starts the next component.
    Komponente,
    // Topological sorting: a node's arcs in once one of them is taken away.
    Eingrad,
    // Warshall and Floyd: one column of the matrix after a pass.
    Matrixspalte,
    // The round-trip heuristics: the node the tour takes next.
    Naechster,
    // The postman: the cheapest pairing of the odd nodes.
    Paarung,
    // Farthest insertion: the node inserted next.
    Einfuegeknoten,
};

// An offer made during a Dijkstra pass or after a node joins Prim's tree.
struct TAngebot {
    // The node offered to.
    std::int32_t Knoten = 0;
    // It lowered the node's entry.
    bool Besser = false;
    // The step's sentence.
    std::string Text;
};

struct TFrage {
    TAntwortart Art = TAntwortart::Knoten;
    TFragegrund Grund = TFragegrund::Besuch;
    // Shown while the question is open, and once it is answered.
    TSchrittnummer Von = 0;
    TSchrittnummer Bis = 0;
    TSchritt Vorher;
    TSchritt Nachher;
    // The question, UTF-8.
    std::string Text;

    // The answer, in the field of its kind.
    std::int32_t Knoten = 0;
    // Euler: the edge of the table by its number; the others by its ends.
    TErgebniskante Kante{};
    // Zahlen: the nodes whose cells are open, in the column Spalte of the
    // first table (row i - 1 for node i), each with its right value.
    std::int32_t Spalte = 1;
    std::vector<std::int32_t> Zellen;
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Werte{};
    // Dijkstra and Prim: the node whose offers they are, and the offers.
    std::int32_t Anbieter = 0;
    std::vector<TAngebot> Angebote;
    // Wahl: the choices' words and the right one.
    std::vector<std::string> Wahlen;
    std::int32_t Wahl = 0;
    // Rundreise: the nodes in the order the search has them, node 1 first,
    // and for TSP the length, with the best length before (none for the first).
    std::vector<std::int32_t> Folge;
    std::optional<std::int64_t> Laenge;
    std::optional<std::int64_t> BisherBeste;
};

// What the pupil said. Clicked nodes and edges come by number; typed ones by
// their names (ANSI), since several nodes may share a name.
struct TAntwort {
    // Knoten: one; Kante: its two ends; Rundreise: the sequence.
    std::vector<std::int32_t> Knoten;
    // The names as typed, one per node of Knoten; empty when clicked.
    std::string Namen;
    // A clicked edge's number in the table; 0 when typed.
    std::int32_t Kante = 0;
    // Zahlen: the values read from the open cells, by node.
    std::vector<std::pair<std::int32_t, std::int64_t>> Zahlen;
    std::int32_t Wahl = -1;
    std::optional<std::int64_t> Laenge;
};
