#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "rtl/ClassCast.h"

#include <cstdint>
#include <memory>
#include <utility>

// The traversals, observable: each event names what just happened, with the
// node numbers the traversal has at hand. The empty hooks make an unobserved
// run the plain loop; an observer derives from this and hides what it needs.
struct TTraversierungsbeobachter {
    // A new tree starts at node i: marked, with no entry.
    void Wurzel(std::int32_t) {}
    // Entry (von, nach) appended and nach marked.
    void Baumkante(std::int32_t, std::int32_t) {}
    // Tiefensuche: the nested search is called for a node, and returns.
    void Betrete(std::int32_t) {}
    void Verlasse(std::int32_t) {}
    // The iterative searches: a node's element enters the container, and is
    // removed from it.
    void Hinein(std::int32_t) {}
    void Heraus(std::int32_t) {}
};

namespace beobachtet {

using TBesucht = rtl::OneBasedArray<bool, MaxKnoten>;

inline bool IstNachbar(const TAdjazenzmatrix& M, std::int32_t p, std::int32_t j)
{
    return IstMatrixkante(M[p][j]);
}

inline void Anhaengen(TKantenliste& Liste, char von, char nach)
{
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl].Von = von;
    Liste.Kanten[Liste.Anzahl].Nach = nach;
}

template <class Beobachter>
void Tiefensuche(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    TBesucht Besucht;
    Besucht.Fill(false);
    Liste.Anzahl = 0;
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);
    const std::int32_t n = GenutzteKnoten(G);

    // The recursion shares this call's matrix, flags and list.
    const auto Besuche = [&](const auto& Besuche, std::int32_t p) -> void {
        B.Betrete(p);
        for (std::int32_t j = 1; j <= n; ++j) {
            if (!Besucht[j] && IstNachbar(M, p, j)) {
                Anhaengen(Liste, G.Knoten[p], G.Knoten[j]);
                Besucht[j] = true;
                B.Baumkante(p, j);
                Besuche(Besuche, j);
            }
        }
        B.Verlasse(p);
    };

    for (std::int32_t i = 1; i <= n; ++i) {
        if (!Besucht[i]) {
            Besucht[i] = true;
            B.Wurzel(i);
            Besuche(Besuche, i);
        }
    }
}

// The lowest-numbered neighbour of p not reached yet, -1 when there is none.
// The scan runs downwards, each hit overwriting the one before.
inline std::int32_t NaechsterNachbar(const TGraph& G, const TAdjazenzmatrix& M, const TBesucht& Besucht,
                                     std::int32_t p)
{
    std::int32_t Nachbar = -1;
    for (std::int32_t j = GenutzteKnoten(G); j >= 1; --j) {
        if (!Besucht[j] && IstNachbar(M, p, j))
            Nachbar = j;
    }
    return Nachbar;
}

// The iterative traversals differ only in their container.
inline void Hinzu(TStack& Stack, std::unique_ptr<TElement> Element)
{
    Stack.Push(std::move(Element));
}

inline void Hinzu(TQueue& Queue, std::unique_ptr<TElement> Element)
{
    Queue.Enqueue(std::move(Element));
}

inline TElement* Vorn(const TStack& Stack)
{
    return Stack.Top();
}

inline TElement* Vorn(const TQueue& Queue)
{
    return Queue.Front();
}

inline void Entferne(TStack& Stack)
{
    Stack.Pop();
}

inline void Entferne(TQueue& Queue)
{
    Queue.Dequeue();
}

// The element in front stays there while its neighbours are added one per
// pass, and leaves in the pass that finds none. Container is TStack or TQueue.
template <class Container, class Beobachter>
void Traversiere(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    Container Behaelter;
    TBesucht Besucht;
    Besucht.Fill(false);
    Liste.Anzahl = 0;
    TAdjazenzmatrix M;
    G.Adjazenzmatrix(M);

    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        if (Besucht[i])
            continue;
        Besucht[i] = true;
        B.Wurzel(i);
        Hinzu(Behaelter, std::make_unique<TKnotenElement>(i));
        B.Hinein(i);
        while (!Behaelter.IsEmpty()) {
            const std::int32_t p = rtl::As<TKnotenElement>(Vorn(Behaelter))->Nr;
            const std::int32_t Nachbar = NaechsterNachbar(G, M, Besucht, p);
            if (Nachbar == -1) {
                Entferne(Behaelter);
                B.Heraus(p);
                continue;
            }
            Hinzu(Behaelter, std::make_unique<TKnotenElement>(Nachbar));
            Anhaengen(Liste, G.Knoten[p], G.Knoten[Nachbar]);
            Besucht[Nachbar] = true;
            B.Baumkante(p, Nachbar);
            B.Hinein(Nachbar);
        }
    }
}

template <class Beobachter>
void TiefensucheMitStack(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    Traversiere<TStack>(G, Liste, B);
}

template <class Beobachter>
void BreitensucheMitQueue(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    Traversiere<TQueue>(G, Liste, B);
}

} // namespace beobachtet
