#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "rtl/OneBasedArray.h"

#include <cstdint>

// Colouring the nodes so that neighbours differ, greedily: each node in turn
// takes the smallest colour number that none of its neighbours has yet.
// Neighbours are two different nodes joined by the matrix rule
// (IstMatrixkante); a node with a loop by that rule is its own neighbour, so
// no colouring is proper and none is made.

// The order in which the nodes take their colours.
enum class TFaerbeordnung {
    // As the node list has them.
    Knotenliste,
    // Welsh and Powell: by degree, the highest first, equal degrees by node
    // number.
    WelshPowell,
};

struct TFaerbungsbeobachter {
    // The order is fixed; no node has a colour yet.
    void Geordnet() {}
    // Node v of the order is next; Z.Nachbarfarben holds its neighbours'
    // colours, and it takes colour f.
    void Gefaerbt(std::int32_t, std::int32_t) {}
};

using TFarbnummern = rtl::OneBasedArray<std::int32_t, MaxKnoten>;

// Bit f set: colour f is taken by a neighbour (f from 1 to MaxKnoten).
using TFarbmenge = std::uint32_t;

struct TFaerbungszustand {
    TAdjazenzmatrix M;
    // The nodes in the order they take colours, and their degrees.
    TFarbnummern Reihenfolge{};
    TFarbnummern Grad{};
    // Each node's colour from 1; 0 while it has none.
    TFarbnummern Farbe{};
    std::int32_t Farben = 0;
    // The neighbours' colours of the node that is being coloured.
    TFarbmenge Nachbarfarben = 0;
    // The first node with a loop by the matrix rule; 0 for none.
    std::int32_t Schleife = 0;
};

constexpr bool Benachbart(const TAdjazenzmatrix& M, std::int32_t i, std::int32_t j)
{
    return i != j && IstMatrixkante(M[i][j]);
}

// The smallest colour number missing from the set.
constexpr std::int32_t KleinsteFreieFarbe(TFarbmenge belegt)
{
    std::int32_t f = 1;
    while ((belegt >> f) & 1u)
        ++f;
    return f;
}

// The colours the already coloured neighbours of v have.
TFarbmenge Nachbarfarben(const TAdjazenzmatrix& M, const TFarbnummern& farbe, std::int32_t n, std::int32_t v);

// The matrix, the degrees, the order and the loop of G, no colour yet.
void Vorbereiten(const TGraph& G, TFaerbeordnung ordnung, TFaerbungszustand& Z);

namespace beobachtet {

template <class Beobachter>
void Faerbe(const TGraph& G, TFaerbeordnung ordnung, TFaerbungszustand& Z, Beobachter& B)
{
    Vorbereiten(G, ordnung, Z);
    if (Z.Schleife != 0)
        return;
    B.Geordnet();
    const std::int32_t n = GenutzteKnoten(G);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t v = Z.Reihenfolge[k];
        Z.Nachbarfarben = Nachbarfarben(Z.M, Z.Farbe, n, v);
        const std::int32_t f = KleinsteFreieFarbe(Z.Nachbarfarben);
        Z.Farbe[v] = f;
        if (f > Z.Farben)
            Z.Farben = f;
        B.Gefaerbt(v, f);
    }
}

} // namespace beobachtet

void Faerbe(const TGraph& G, TFaerbeordnung ordnung, TFaerbungszustand& Z);

// The chromatic number: the fewest colours of a proper colouring, found by a
// search that colours the nodes in Welsh and Powell's order, each with a
// colour of those used so far or the next new one, and backs up where a
// node has none left. It tries k colours from the largest clique's size up;
// the first k that colours every node is the number.
struct TChromatisch {
    // 0 without a node, or where a loop leaves no proper colouring.
    std::int32_t Zahl = 0;
    TFarbnummern Farbe{};
    // A largest clique: every two of its nodes are neighbours, so each needs
    // a colour of its own. By node number, Anzahl of them.
    TFarbnummern Clique{};
    std::int32_t Cliquengroesse = 0;
    // A shortest odd cycle, by its nodes in order, where there is one: two
    // colours cannot alternate round it.
    TFarbnummern Kreis{};
    std::int32_t Kreislaenge = 0;
    // The search with Zahl - 1 colours, when the clique does not already
    // rule it out: the partial colourings it tried before it gave up.
    std::int64_t Versuche = 0;
    std::int32_t Schleife = 0;
};

struct TChromatischbeobachter {
    // A search with k colours begins.
    void Suche(std::int32_t) {}
    // Node v of the order takes colour f (depth: its place in the order).
    void Versuch(std::int32_t, std::int32_t, std::int32_t) {}
    // Node v has no colour left: the search backs up.
    void Sackgasse(std::int32_t, std::int32_t) {}
    // The search with k colours ended: found or not.
    void Ende(std::int32_t, bool) {}
};

namespace beobachtet {

// The search with k colours on Z's matrix and order; Z.Farbe holds the
// colouring it found. Counts the colours tried in versuche.
template <class Beobachter>
bool Faerbbar(std::int32_t n, std::int32_t k, TFaerbungszustand& Z, std::int64_t& versuche, Beobachter& B)
{
    Z.Farbe.Fill(0);
    B.Suche(k);
    const auto setze = [&](const auto& setze, std::int32_t tiefe, std::int32_t benutzt) -> bool {
        if (tiefe > n)
            return true;
        const std::int32_t v = Z.Reihenfolge[tiefe];
        const TFarbmenge belegt = Nachbarfarben(Z.M, Z.Farbe, n, v);
        // A colour not used yet is one: the others would only rename it.
        const std::int32_t bis = benutzt + 1 < k ? benutzt + 1 : k;
        for (std::int32_t f = 1; f <= bis; ++f) {
            if ((belegt >> f) & 1u)
                continue;
            ++versuche;
            Z.Farbe[v] = f;
            B.Versuch(v, f, tiefe);
            if (setze(setze, tiefe + 1, f > benutzt ? f : benutzt))
                return true;
            Z.Farbe[v] = 0;
        }
        B.Sackgasse(v, tiefe);
        return false;
    };
    const bool gefunden = setze(setze, 1, 0);
    B.Ende(k, gefunden);
    return gefunden;
}

template <class Beobachter>
void ChromatischeZahl(const TGraph& G, TFaerbungszustand& Z, TChromatisch& C, Beobachter& B);

} // namespace beobachtet

// A largest clique of Z's matrix and a shortest odd cycle, into C.
void Zeugen(std::int32_t n, const TFaerbungszustand& Z, TChromatisch& C);

template <class Beobachter>
void beobachtet::ChromatischeZahl(const TGraph& G, TFaerbungszustand& Z, TChromatisch& C, Beobachter& B)
{
    C = {};
    Vorbereiten(G, TFaerbeordnung::WelshPowell, Z);
    C.Schleife = Z.Schleife;
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0 || Z.Schleife != 0)
        return;
    Zeugen(n, Z, C);
    for (std::int32_t k = C.Cliquengroesse; k <= n; ++k) {
        std::int64_t versuche = 0;
        if (Faerbbar(n, k, Z, versuche, B)) {
            C.Zahl = k;
            C.Farbe = Z.Farbe;
            break;
        }
        C.Versuche = versuche;
    }
    Z.Farben = C.Zahl;
}

TChromatisch ChromatischeZahl(const TGraph& G);
