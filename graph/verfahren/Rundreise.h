#pragma once

#include "graph/modell/Kantenregeln.h"
#include "graph/modell/U_Graph.h"

#include <bit>
#include <cstdint>

namespace beobachtet {
struct TSuchstand;
}

// The round-trip searches, observable. Both follow every path from node 1
// to its end; the events say how the path grows and shrinks and what each
// complete path gives.
struct TRundreisebeobachter {
    // Before the search begins: its state, the path among it, valid while
    // it runs, for an observer that reads the path instead of following it.
    void Suchstand(const beobachtet::TSuchstand&) {}
    // Node k is put at the end of the path, and taken off again.
    void Betrete(std::int32_t) {}
    void Verlasse(std::int32_t) {}
    // The path covers every node; it ends at node k.
    void Vollstaendig(std::int32_t) {}
    // The complete path closes to node 1: a round trip.
    void Kreis() {}
    // TSP: the round trip is strictly shorter than every one before and is
    // now the result; laenge is its total weight.
    void Bester(std::int64_t) {}
    // True once the observer has seen all it wants: the search stops
    // without finishing, its result is then not set. Constant here, so the
    // unobserved search has no test for it.
    static constexpr bool Genug() { return false; }
};

namespace beobachtet {

// A set of node numbers, bit i for node i, so that the search can take the
// unvisited neighbours of a node in ascending order without testing them
// one by one.
using TKnotenmenge = std::uint32_t;

constexpr TKnotenmenge Bit(int i)
{
    return TKnotenmenge{1} << i;
}

constexpr TKnotenmenge AlleBis(int n)
{
    return (Bit(n + 1) - 1) & ~Bit(0);
}

// The lowest node number in a set that is not empty.
inline int Kleinster(TKnotenmenge s)
{
    return std::countr_zero(s);
}

using TNachbarn = rtl::OneBasedArray<TKnotenmenge, MaxKnoten>;

// Without a node there is no round trip, also not through a loop on the
// unused first position; a count above the capacity cannot be searched.
constexpr bool HatSuchbareKnoten(std::int32_t n)
{
    return n >= 1 && n <= MaxKnoten;
}

// A path or circuit as its node numbers in travel order, the first at 1.
using TPfad = rtl::OneBasedArray<int, MaxKnoten>;

// The circuit through the n nodes of Pfad and back to the first, by name.
void Kreisliste(const TGraph& G, const TPfad& Pfad, int n, TKantenliste& Liste);

// The state that both searches share: the matrix as neighbour sets and the
// current path by node numbers. Names are looked up only for the circuit
// handed back, which keeps the search to whole-number stores. The set of
// the nodes on the path (and TSP's length of it) goes down the calls as a
// value: kept in registers, neither waits on the observer's stores.
struct TSuchstand {
    explicit TSuchstand(const TGraph& G);

    // Puts k at the end of the path, and takes it off.
    void Betrete(int k) { Weg[++WegLaenge] = k; }
    void Verlasse() { --WegLaenge; }

    TAdjazenzmatrix M;
    TNachbarn Nachbarn;
    const TKnotenmenge Alle;
    TPfad Weg;
    int WegLaenge = 0;
};

template <class Beobachter>
void Hamiltonkreis(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    Liste = TKantenliste{};
    if (!HatSuchbareKnoten(G.KnotenAnzahl))
        return;

    TSuchstand S(G);
    B.Suchstand(S);
    TPfad Letzter;
    bool Gefunden = false;

    // Every path is followed to its end and each circuit replaces the one
    // before, so the last circuit in search order is the one handed back.
    const auto SucheKreis = [&](const auto& SucheKreis, int k, TKnotenmenge besucht) -> void {
        besucht |= Bit(k);
        S.Betrete(k);
        B.Betrete(k);
        // Once stopping, the calls still open and their neighbours left only
        // enter and leave: one test per call costs less than one after each.
        if (B.Genug()) {
            S.Verlasse();
            B.Verlasse(k);
            return;
        }
        if (besucht == S.Alle) {
            B.Vollstaendig(k);
            if (IstMatrixkante(S.M[k][1])) {
                Letzter = S.Weg;
                Gefunden = true;
                B.Kreis();
            }
        } else {
            // The nodes joined to k that are not on the path, ascending.
            for (TKnotenmenge frei = S.Nachbarn[k] & ~besucht; frei != 0; frei &= frei - 1)
                SucheKreis(SucheKreis, Kleinster(frei), besucht);
        }
        S.Verlasse();
        B.Verlasse(k);
    };
    SucheKreis(SucheKreis, 1, 0);
    if (Gefunden && !B.Genug())
        Kreisliste(G, Letzter, G.KnotenAnzahl, Liste);
}

template <class Beobachter>
void TSP(const TGraph& G, TKantenliste& Liste, Beobachter& B)
{
    Liste = TKantenliste{};
    if (!HatSuchbareKnoten(G.KnotenAnzahl))
        return;

    TSuchstand S(G);
    B.Suchstand(S);
    TPfad Bester;
    bool Gefunden = false;
    // Totals in 64 bits: a round trip has at most MaxKnoten edges, so its
    // true total stays far inside the range, and the start value lies above
    // every total that a round trip can have.
    std::int64_t BesteLaenge = std::int64_t{MaxKnoten} * SchwersteKante + 1;

    // Only a strictly shorter round trip replaces the stored one, so of
    // several of least weight the first in search order stays.
    const auto SucheRundreise = [&](const auto& SucheRundreise, int k, TKnotenmenge besucht,
                                    std::int64_t Laenge) -> void {
        besucht |= Bit(k);
        S.Betrete(k);
        B.Betrete(k);
        // Once stopping, the calls still open and their neighbours left only
        // enter and leave: one test per call costs less than one after each.
        if (B.Genug()) {
            S.Verlasse();
            B.Verlasse(k);
            return;
        }
        if (besucht == S.Alle) {
            B.Vollstaendig(k);
            const std::int32_t w = S.M[k][1];
            if (IstMatrixkante(w)) {
                B.Kreis();
                if (Laenge + w < BesteLaenge) {
                    BesteLaenge = Laenge + w;
                    Bester = S.Weg;
                    Gefunden = true;
                    B.Bester(BesteLaenge);
                }
            }
        } else {
            for (TKnotenmenge frei = S.Nachbarn[k] & ~besucht; frei != 0; frei &= frei - 1) {
                const int i = Kleinster(frei);
                SucheRundreise(SucheRundreise, i, besucht, Laenge + S.M[k][i]);
            }
        }
        S.Verlasse();
        B.Verlasse(k);
    };
    SucheRundreise(SucheRundreise, 1, 0, 0);
    if (Gefunden && !B.Genug())
        Kreisliste(G, Bester, G.KnotenAnzahl, Liste);
}

} // namespace beobachtet
