#pragma once

#include "graph/bild/Anordnung.h"
#include "graph/bild/Bildgeometrie.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "rtl/OneBasedArray.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The picture of a graph, ready to be painted: what the commands compute
// with and nothing else, placed in the drawing's units (Bildgeometrie.h).
//
// Every node of G is drawn, duplicate names too; an edge is drawn between
// every two nodes whose names it joins, as the adjacency matrix joins them,
// so a name given twice gets the edge twice. A name that edges give and no
// node line has gets a placeholder node of its own.

// Font sizes, in the drawing's units.
inline constexpr double Namensschrift = 34;
inline constexpr double Gewichtsschrift = 26;
inline constexpr double Wertschrift = 26;
inline constexpr double Nummernschrift = 22;
inline constexpr double Unterschriftsschrift = 30;
inline constexpr double Nummernradius = 17;
// The widths of the lines the painter draws, plain and marked.
inline constexpr double Linienbreite = 3;
inline constexpr double MarkierteLinienbreite = 9;
// Half the width of the widest line the painter draws, a marked one.
inline constexpr double HalbeLinienbreite = MarkierteLinienbreite / 2;
// The rims the painter draws centred on a node's circle, plain, marked and
// current, and the start's second ring: its distance from the circle and
// its width.
inline constexpr double Knotenrand = 3;
inline constexpr double MarkierterKnotenrand = 6;
inline constexpr double AktuellerKnotenrand = 8;
inline constexpr double Startabstand = 9;
inline constexpr double Startrand = 4;
// What keeps a numbered circle apart from a box beside it, so that the two
// never read as one number.
inline constexpr double Nummernluft = 8;
// The largest size of the labels (Schriftmass), where they still find room
// apart from one another; names grow only up to GroessterNamensmass, as
// beyond it they would leave their circle.
inline constexpr double GroesstesSchriftmass = 2;
inline constexpr double GroessterNamensmass = 1.5;
// The largest size of the node circles (Knotenmass); at it a circle still
// keeps clear of the square's edge, which nodes keep Bildrand from.
inline constexpr double GroesstesKnotenmass = 1.5;
static_assert(Knotenradius * GroesstesKnotenmass < Bildrand);

struct TBildknoten {
    char Name = ' ';
    // The name as painted, UTF-8; blanks and control characters get a visible sign.
    std::string Anzeige;
    // The node's number in G; 0 for a placeholder.
    std::int32_t Knoten = 0;
    TPunkt Ort;
    TKnotenmarke Marke;
    // Where Marke.Wert stands.
    TRechteck WertFeld;
};

// A small numbered circle that shows a marked edge's place in an order.
struct TNummernschild {
    std::int32_t Nummer = 0;
    TPunkt Ort;
};

// The head of an arc's arrow: its tip on the target's rim, the corners of
// its base, and where along the arc's curve the line ends under it.
struct TPfeilspitze {
    TPunkt Spitze;
    TPunkt Links;
    TPunkt Rechts;
    double Ansatz = 1;
};

struct TBildkante {
    // The edge's number in G.
    std::int32_t Kante = 0;
    // The drawn nodes it joins, Von <= Nach; equal for a loop. In a directed
    // picture the arc's start and end, whichever of them is drawn first.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    TKantenart Art = TKantenart::Kante;
    // Its place among the lines that join the same two drawn nodes, from 0
    // in the order of the edge list, and how many there are; in a directed
    // picture among the arcs from Von to Nach, beside those the other way.
    std::int32_t Parallele = 0;
    std::int32_t Parallelen = 1;
    std::int32_t Gegenlaeufige = 0;
    std::string Gewicht;

    // The middle one of parallel lines is straight, the others bow to
    // alternating sides; a loop stands beside its node, away from its other
    // edges. Where arcs run both ways between two nodes, each way bows to
    // its own side. The curve runs from Von to Nach.
    TKurve Kurve;
    // In a directed picture, where the arc meets its target; none where the
    // two circles overlap and no line shows.
    std::optional<TPfeilspitze> Pfeil;
    TRechteck Etikett;
    bool Markiert = false;
    TKantenzustand Zustand = TKantenzustand::Gewaehlt;
    std::vector<TNummernschild> Nummern;

    bool Schleife() const { return Von == Nach; }
};

struct TZeichnung {
    // As TGraph::Gerichtet: each line is an arc, drawn with its arrowhead.
    bool Gerichtet = false;
    std::int32_t KnotenAnzahl = 0;
    rtl::OneBasedArray<TBildknoten, MaxBildknoten> Knoten{};
    std::vector<TBildkante> Kanten;
    std::string Unterschrift;
    // As the highlight gives them, for the picture's key.
    std::string Knotennummern;
    std::string Knotenwerte;
    // The labels' size against the font sizes above: weights, values,
    // numbers and names (names up to GroessterNamensmass) grow with it.
    double Schriftmass = 1;
    // The node circles' size against Knotenradius; on screen they grow with
    // the zoom, in files, prints and exports they keep 1.
    double Knotenmass = 1;

    double Kreisradius() const { return Knotenradius * Knotenmass; }
    // The names' font size; they grow less than the other labels.
    double Namensgroesse() const { return Namensschrift * std::min(Schriftmass, GroessterNamensmass); }
};

// The nodes and lines of G's picture, not yet placed.
TZeichnung Bildgraph(const TGraph& G);

// G's picture with its nodes where A puts them and H on top, every curve
// and label placed, the labels at schriftmass and the circles at knotenmass
// times their size, each clamped to its range. Every
// label and numbered circle lies wholly inside the square, and so does
// every loop: where its way out of the node has no room, it turns.
TZeichnung ZeichnungAus(const TGraph& G, const TAnordnung& A, const THervorhebung& H, double schriftmass = 1,
                       double knotenmass = 1);

// A label's box for its text at font size schrift; the width is estimated
// from the characters, so the painter draws it at this size whatever its
// font measures.
TRechteck Etikettfeld(TPunkt mitte, const std::string& utf8, double schrift);

// Where the numbered circle of a node stands, its labels at schriftmass and
// its circle of radius kreisradius: above the node to the right, but below
// or to the left where the square leaves the circle no room.
TPunkt Knotennummernort(const TBildknoten& k, double schriftmass, double kreisradius = Knotenradius);

// How far from its middle a drawn node is painted, rim and start ring
// included, its circle of radius kreisradius.
double Umrissradius(const TBildknoten& k, double kreisradius);

// The length of an arrowhead on a line of the given width, its circles at
// knotenmass, and half its base.
double Pfeillaenge(double linienbreite, double knotenmass);
inline double HalbePfeilbreite(double pfeillaenge) { return 0.42 * pfeillaenge; }

// The drawn node under p, the one painted last where nodes overlap; 0 for none.
std::int32_t KnotenBei(const TZeichnung& Z, TPunkt p);

