#include "graph/U_Graph.h"

#include "rtl/ClassCast.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace {

using TBesucht = rtl::OneBasedArray<bool, MaxKnoten>;

// Weights of 0 and below count as no edge, and so do Unendlich and above.
bool IstNachbar(const TAdjazenzmatrix& M, std::int32_t p, std::int32_t j)
{
    return M[p][j] > 0 && M[p][j] < Unendlich;
}

void Anhaengen(TKantenliste& Liste, char von, char nach)
{
    ++Liste.Anzahl;
    Liste.Kanten[Liste.Anzahl].Von = von;
    Liste.Kanten[Liste.Anzahl].Nach = nach;
}

// The lowest-numbered neighbour of p not reached yet, -1 when there is none.
// The scan runs downwards, each hit overwriting the one before.
std::int32_t NaechsterNachbar(const TGraph& G, const TAdjazenzmatrix& M, const TBesucht& Besucht, std::int32_t p)
{
    std::int32_t Nachbar = -1;
    for (std::int32_t j = GenutzteKnoten(G); j >= 1; --j) {
        if (!Besucht[j] && IstNachbar(M, p, j))
            Nachbar = j;
    }
    return Nachbar;
}

// The iterative traversals differ only in their container.
void Hinzu(TStack& Stack, std::unique_ptr<TElement> Element)
{
    Stack.Push(std::move(Element));
}

void Hinzu(TQueue& Queue, std::unique_ptr<TElement> Element)
{
    Queue.Enqueue(std::move(Element));
}

TElement* Vorn(const TStack& Stack)
{
    return Stack.Top();
}

TElement* Vorn(const TQueue& Queue)
{
    return Queue.Front();
}

void Entferne(TStack& Stack)
{
    Stack.Pop();
}

void Entferne(TQueue& Queue)
{
    Queue.Dequeue();
}

// The element in front stays there while its neighbours are added one per
// pass, and leaves in the pass that finds none.
template <class Container>
void Traversiere(const TGraph& G, TKantenliste& Liste)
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
        Hinzu(Behaelter, std::make_unique<TKnotenElement>(i));
        while (!Behaelter.IsEmpty()) {
            const std::int32_t p = rtl::As<TKnotenElement>(Vorn(Behaelter))->Nr;
            const std::int32_t Nachbar = NaechsterNachbar(G, M, Besucht, p);
            if (Nachbar == -1) {
                Entferne(Behaelter);
                continue;
            }
            Hinzu(Behaelter, std::make_unique<TKnotenElement>(Nachbar));
            Anhaengen(Liste, G.Knoten[p], G.Knoten[Nachbar]);
            Besucht[Nachbar] = true;
        }
    }
}

} // namespace

void TGraph::Tiefensuche(TKantenliste& Liste) const
{
    TBesucht Besucht;
    Besucht.Fill(false);
    Liste.Anzahl = 0;
    TAdjazenzmatrix M;
    Adjazenzmatrix(M);

    // The recursion shares this call's matrix, flags and list.
    struct Suche {
        const TGraph& G;
        const TAdjazenzmatrix& M;
        TBesucht& Besucht;
        TKantenliste& Liste;

        void Besuche(std::int32_t p)
        {
            for (std::int32_t j = 1; j <= GenutzteKnoten(G); ++j) {
                if (!Besucht[j] && IstNachbar(M, p, j)) {
                    Anhaengen(Liste, G.Knoten[p], G.Knoten[j]);
                    Besucht[j] = true;
                    Besuche(j);
                }
            }
        }
    };
    Suche suche{*this, M, Besucht, Liste};

    for (std::int32_t i = 1; i <= GenutzteKnoten(*this); ++i) {
        if (!Besucht[i]) {
            Besucht[i] = true;
            suche.Besuche(i);
        }
    }
}

void TGraph::TiefensucheMitStack(TKantenliste& Liste) const
{
    Traversiere<TStack>(*this, Liste);
}

void TGraph::BreitensucheMitQueue(TKantenliste& Liste) const
{
    Traversiere<TQueue>(*this, Liste);
}
