#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <optional>
#include <string>

// The commands of the main window that run an algorithm and show its result.
enum class TBefehl {
    ExistenzEulerkreis,
    FindeEulerkreis,
    FindeEulerweg,
    Adjazenzliste,
    Tiefensuche,
    TiefensucheMitStack,
    BreitensucheMitQueue,
    Hamilton,
    TSP,
    Dijkstra,
};

// Every command, in the order above.
inline constexpr TBefehl AlleBefehle[] = {
    TBefehl::ExistenzEulerkreis,   TBefehl::FindeEulerkreis, TBefehl::FindeEulerweg, TBefehl::Adjazenzliste,
    TBefehl::Tiefensuche,          TBefehl::TiefensucheMitStack,
    TBefehl::BreitensucheMitQueue, TBefehl::Hamilton,        TBefehl::TSP,           TBefehl::Dijkstra,
};

// The command's name as its menu item shows it, in UTF-8.
const char* Befehlsname(TBefehl befehl);

// An entry of a result as the views need it: the listed edge it stands for
// and its ends by node number, in the entry's direction.
struct TErgebniskante {
    // The number of the edge in the graph's table; 0 when the entry stands
    // for no listed edge: a node that Dijkstra does not reach, or reaches
    // over a missing edge where negative weights pull distances below 0.
    std::int32_t Kante = 0;
    // Node numbers. The Euler walks go by names: a name at several node
    // positions is taken at the first, and a name that no node line has is 0.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;

    friend bool operator==(const TErgebniskante&, const TErgebniskante&) = default;
};

// An entry between two nodes as the matrix-based results name it.
inline TErgebniskante Matrixeintrag(const TGraph& G, std::int32_t von, std::int32_t nach)
{
    return {Matrixkante(G, von, nach), von, nach};
}

// What a command computed: the text of its message box exactly as the
// command shows it, the facts behind it, and the data the drawing needs.
struct TErgebnis {
    TBefehl Befehl = TBefehl::Tiefensuche;
    // ANSI: the box's text.
    std::string Text;
    // UTF-8: German sentences for the line below the text; empty when none.
    std::string Fakten;

    // The list as the operation filled it, and beside each entry its edge.
    TKantenliste Liste;
    rtl::OneBasedArray<TErgebniskante, MaxKanten> Kanten{};
    // The text shows the list; false when a sentence stands in its place.
    bool ListeGezeigt = false;

    // The node the result starts from (Dijkstra's start, the Euler path's
    // first node, node 1 for the others); 0 when there is none.
    std::int32_t Start = 0;
    // Round trips: the total weight of the round trip shown.
    std::optional<std::int64_t> Laenge;
    // Round trips: the complete paths from node 1 that the search followed.
    std::int64_t VollstaendigeWege = 0;
    // Dijkstra: each node's distance from the start; Unendlich or more when
    // not reached.
    bool MitAbstaenden = false;
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Abstand{};
    // "Prüfe Existenz": each node's degree as the test counts it.
    bool MitGraden = false;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Grad{};
    // Traversals: the tree each node belongs to, numbered from 1 in the
    // order the trees were started.
    std::int32_t Baeume = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Baum{};
};

// Runs the command on G. Dijkstra starts at Start, which must lie within
// 1 to KnotenAnzahl (PruefeStartknoten); the others start at node 1.
TErgebnis FuehreAus(TBefehl befehl, const TGraph& G, std::int32_t Start = 1);
