#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"
#include "graph/verfahren/Ergebniskante.h"

#include <cstdint>
#include <optional>
#include <string>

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
    // Traversals and spanning trees: the tree each node belongs to, numbered
    // from 1 in the order the trees were started (the parts of the graph).
    std::int32_t Baeume = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Baum{};
    // Spanning trees: the total weight of the tree, or of the forest where
    // the graph falls apart; nothing without a node.
    std::optional<std::int64_t> Gewicht;
    // Colourings, the parts of a graph, the two sides of a bipartite one:
    // each node's colour number from 1, 0 for none; the pictures fill the
    // node with the palette's colour and write the number beside it.
    bool MitFarben = false;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Farbe{};
    std::int32_t Farben = 0;
    // Topological sorting: each node's place in the order from 1, 0 for a
    // node left out at a cycle; the list then holds the cycle's arcs.
    bool MitPlaetzen = false;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Platz{};
};

// The picture shows the result's list: its text shows the list, or a spanning
// forest stands there where the text says there is no tree, or the nodes'
// colours come with edges (the parts' trees, an odd cycle). A sentence
// result otherwise shows no route.
inline bool BildZeigtListe(const TErgebnis& E)
{
    return E.ListeGezeigt || E.Gewicht.has_value() || ((E.MitFarben || E.MitPlaetzen) && E.Liste.Anzahl > 0);
}

// One function for each command's result; the command table names them. A
// command that asks for a start starts at Start, which must lie within 1 to
// KnotenAnzahl (PruefeStartknoten); the others start at node 1.
void ErgebnisExistenz(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisEulerkreis(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisEulerweg(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisAdjazenzliste(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisTiefensuche(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisTiefensucheMitStack(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisBreitensucheMitQueue(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisHamilton(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisTSP(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisDijkstra(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisKruskal(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisPrim(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisBipartit(const TGraph& G, std::int32_t Start, TErgebnis& E);
void ErgebnisKomponenten(const TGraph& G, std::int32_t Start, TErgebnis& E);
