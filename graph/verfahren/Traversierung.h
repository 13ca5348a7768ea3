#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"
#include "rtl/ClassCast.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// The traversals, observable: each event names what just happened, with the
// node numbers the traversal has at hand; the containers and the marks are
// the caller's state (below), which an observer reads. The empty hooks make
// an unobserved run the plain loop; an observer derives from this and hides
// what it needs.
struct TTraversierungsbeobachter {
    // A new tree starts at node i: marked, with no entry.
    void Wurzel(std::int32_t) {}
    // Entry (von, nach) appended and nach marked.
    void Baumkante(std::int32_t, std::int32_t) {}
    // Tiefensuche: the nested search was called for a node, and returns.
    void Betrete(std::int32_t) {}
    void Verlasse(std::int32_t) {}
    // The iterative searches: a node's element entered the container, and
    // was removed from it.
    void Hinein(std::int32_t) {}
    void Heraus(std::int32_t) {}
    // From node p the search goes on to vorgabe, its lowest unvisited
    // neighbour; an observer may name another unvisited neighbour of p
    // instead (the caller's state says which there are). The default keeps
    // the ascending order and leaves the loop as it is.
    std::int32_t Waehle(std::int32_t vorgabe, std::int32_t) { return vorgabe; }
};

using TBesucht = rtl::OneBasedArray<bool, MaxKnoten>;

// A traversal's working state, handed in by the caller. Behaelter is what
// holds the nodes still to be worked on: TStack, TQueue, or for the
// recursive search its calls.
template <class Container>
struct TTraversierungszustand {
    TAdjazenzmatrix M;
    TBesucht Besucht;
    Container Behaelter;
};

// The calls of the recursive search that have not returned, the first
// call at 1.
struct TAufrufe {
    std::int32_t Anzahl = 0;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Knoten{};
};

namespace beobachtet {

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
void Tiefensuche(const TGraph& G, TTraversierungszustand<TAufrufe>& Z, TKantenliste& Liste, Beobachter& B)
{
    Z.Besucht.Fill(false);
    Z.Behaelter = {};
    Liste.Anzahl = 0;
    G.Adjazenzmatrix(Z.M);
    const std::int32_t n = GenutzteKnoten(G);

    // The recursion shares this call's state and list.
    const auto Besuche = [&](const auto& Besuche, std::int32_t p) -> void {
        Z.Behaelter.Knoten[++Z.Behaelter.Anzahl] = p;
        B.Betrete(p);
        for (std::int32_t j = 1; j <= n; ++j) {
            if (!Z.Besucht[j] && IstNachbar(Z.M, p, j)) {
                const std::int32_t k = B.Waehle(j, p);
                Anhaengen(Liste, G.Knoten[p], G.Knoten[k]);
                Z.Besucht[k] = true;
                B.Baumkante(p, k);
                Besuche(Besuche, k);
                // Another neighbour was taken first: j is still to come.
                if (k != j)
                    --j;
            }
        }
        --Z.Behaelter.Anzahl;
        B.Verlasse(p);
    };

    for (std::int32_t i = 1; i <= n; ++i) {
        if (!Z.Besucht[i]) {
            Z.Besucht[i] = true;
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
// The container comes empty, and leaves so.
template <class Container, class Beobachter>
void Traversiere(const TGraph& G, TTraversierungszustand<Container>& Z, TKantenliste& Liste, Beobachter& B)
{
    Z.Besucht.Fill(false);
    Liste.Anzahl = 0;
    G.Adjazenzmatrix(Z.M);

    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        if (Z.Besucht[i])
            continue;
        Z.Besucht[i] = true;
        B.Wurzel(i);
        Hinzu(Z.Behaelter, std::make_unique<TKnotenElement>(i));
        B.Hinein(i);
        while (!Z.Behaelter.IsEmpty()) {
            const std::int32_t p = rtl::As<TKnotenElement>(Vorn(Z.Behaelter))->Nr;
            std::int32_t Nachbar = NaechsterNachbar(G, Z.M, Z.Besucht, p);
            if (Nachbar == -1) {
                Entferne(Z.Behaelter);
                B.Heraus(p);
                continue;
            }
            Nachbar = B.Waehle(Nachbar, p);
            Hinzu(Z.Behaelter, std::make_unique<TKnotenElement>(Nachbar));
            Anhaengen(Liste, G.Knoten[p], G.Knoten[Nachbar]);
            Z.Besucht[Nachbar] = true;
            B.Baumkante(p, Nachbar);
            B.Hinein(Nachbar);
        }
    }
}

template <class Beobachter>
void TiefensucheMitStack(const TGraph& G, TTraversierungszustand<TStack>& Z, TKantenliste& Liste, Beobachter& B)
{
    Traversiere(G, Z, Liste, B);
}

template <class Beobachter>
void BreitensucheMitQueue(const TGraph& G, TTraversierungszustand<TQueue>& Z, TKantenliste& Liste, Beobachter& B)
{
    Traversiere(G, Z, Liste, B);
}

} // namespace beobachtet

// The nodes in a container, its front first: the stack's top, the queue's
// head, the deepest call.
template <class Behaelter, class Tue>
void JederImBehaelter(const Behaelter& B, const Tue& tue)
{
    if constexpr (std::is_same_v<Behaelter, TAufrufe>) {
        for (std::int32_t i = B.Anzahl; i >= 1; --i)
            tue(B.Knoten[i]);
    } else {
        // Only the traversal puts elements in, all of them TKnotenElement.
        for (const TElement* e = beobachtet::Vorn(B); e != nullptr; e = e->Next.get())
            tue(static_cast<const TKnotenElement*>(e)->Nr);
    }
}
