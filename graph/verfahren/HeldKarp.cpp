#include "graph/verfahren/HeldKarp.h"

#include "graph/modell/Kantenregeln.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

// The nodes other than node 1 as a set: bit k - 2 for node number k, so
// that the sets of a graph with n nodes are the numbers below 2^(n-1).
using TMenge = std::uint32_t;

constexpr TMenge Bit(int k)
{
    return TMenge{1} << (k - 2);
}

constexpr int Knoten(int bit)
{
    return bit + 2;
}

constexpr int Mengen = 1 << (MaxKnoten - 1);

// A total above every round trip's: at most MaxKnoten weights of at most
// SchwersteKante each.
constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max() / 2;

// What is left from a path that has visited a set of nodes and ends at a
// node: the least total through the missing nodes back to node 1, and how
// many ways lead through the missing nodes, all of them and those that
// close to node 1. Counts stay below 9! = 362880.
struct TRest {
    std::int64_t Laenge;
    std::uint32_t Wege;
    std::uint32_t Kreise;
};

// The table by visited set and last node; node 1 is last only on the empty
// set, where every path starts. Only the cells a path can reach are filled,
// and only those are read.
struct TTafel {
    std::array<TRest, Mengen * MaxKnoten> Zellen;

    TRest& operator()(TMenge besucht, int letzter) { return Zellen[besucht * MaxKnoten + (letzter - 1)]; }
    const TRest& operator()(TMenge besucht, int letzter) const
    {
        return Zellen[besucht * MaxKnoten + (letzter - 1)];
    }
};

// The matrix as the searches see it: for each node the others joined to it
// by a matrix edge, and whether an edge leads back to node 1 (for node 1
// itself a loop).
struct TNetz {
    explicit TNetz(const TGraph& G) : n(G.KnotenAnzahl), Voll((TMenge{1} << (n - 1)) - 1)
    {
        G.Adjazenzmatrix(M);
        for (int j = 1; j <= n; ++j) {
            Nachbarn[j] = 0;
            for (int k = 2; k <= n; ++k) {
                if (IstMatrixkante(M[j][k]))
                    Nachbarn[j] |= Bit(k);
            }
            Zurueck[j] = IstMatrixkante(M[j][1]);
        }
    }

    const int n;
    const TMenge Voll;
    TAdjazenzmatrix M;
    rtl::OneBasedArray<TMenge, MaxKnoten> Nachbarn;
    rtl::OneBasedArray<bool, MaxKnoten> Zurueck;
};

// Fills the table from the full set down: a larger set's cells are done
// before a smaller one reads them. The totals are only needed for TSP.
template <bool MitLaenge>
void Fuelle(const TNetz& N, TTafel& T)
{
    for (TMenge besucht = N.Voll + 1; besucht-- > 0;) {
        // The last node lies in the set; node 1 (bit 0 here) only at the start.
        for (TMenge letzte = besucht == 0 ? 1 : besucht << 1; letzte != 0; letzte &= letzte - 1) {
            const int j = std::countr_zero(letzte) + 1;
            TRest& r = T(besucht, j);
            if (besucht == N.Voll) {
                r = {N.Zurueck[j] ? N.M[j][1] : KeinWeg, 1, N.Zurueck[j] ? 1u : 0u};
                continue;
            }
            r = {KeinWeg, 0, 0};
            for (TMenge frei = N.Nachbarn[j] & ~besucht; frei != 0; frei &= frei - 1) {
                const int k = Knoten(std::countr_zero(frei));
                const TRest& weiter = T(besucht | Bit(k), k);
                r.Wege += weiter.Wege;
                r.Kreise += weiter.Kreise;
                if (MitLaenge && weiter.Kreise > 0)
                    r.Laenge = std::min(r.Laenge, N.M[j][k] + weiter.Laenge);
            }
        }
    }
}

// The next node after j from the set frei (not empty): for Hamilton the
// greatest that still closes the circuit; for TSP the smallest that still
// keeps to the least total.
int Hamiltonschritt(const TTafel& T, TMenge besucht, TMenge frei)
{
    for (;;) {
        const int k = Knoten(std::bit_width(frei) - 1);
        if (T(besucht | Bit(k), k).Kreise > 0)
            return k;
        frei &= ~Bit(k);
    }
}

int TSPSchritt(const TNetz& N, const TTafel& T, TMenge besucht, int j, TMenge frei)
{
    const std::int64_t rest = T(besucht, j).Laenge;
    for (;;) {
        const int k = Knoten(std::countr_zero(frei));
        const TRest& weiter = T(besucht | Bit(k), k);
        if (weiter.Kreise > 0 && N.M[j][k] + weiter.Laenge == rest)
            return k;
        frei &= frei - 1;
    }
}

template <bool TSP>
THeldKarp Rundreise(const TGraph& G)
{
    THeldKarp R;
    if (!beobachtet::HatSuchbareKnoten(G.KnotenAnzahl))
        return R;
    const TNetz N(G);
    TTafel T;
    Fuelle<TSP>(N, T);
    const TRest& start = T(0, 1);
    R.Wege = start.Wege;
    R.Kreise = start.Kreise;
    R.Gefunden = start.Kreise > 0;
    if (!R.Gefunden)
        return R;

    // Walking forward from node 1, each step keeps to a cell from which the
    // circuit still closes, so a next node is always there.
    TMenge besucht = 0;
    int j = 1;
    R.Pfad[1] = 1;
    for (int s = 2; s <= N.n; ++s) {
        const TMenge frei = N.Nachbarn[j] & ~besucht;
        j = TSP ? TSPSchritt(N, T, besucht, j, frei) : Hamiltonschritt(T, besucht, frei);
        besucht |= Bit(j);
        R.Pfad[s] = j;
    }
    for (int s = 1; s <= N.n; ++s)
        R.Laenge += N.M[R.Pfad[s]][R.Pfad[s < N.n ? s + 1 : 1]];
    return R;
}

void Liste(const TGraph& G, const THeldKarp& R, TKantenliste& Liste)
{
    Liste = TKantenliste{};
    if (R.Gefunden)
        beobachtet::Kreisliste(G, R.Pfad, G.KnotenAnzahl, Liste);
}

} // namespace

THeldKarp HeldKarpHamilton(const TGraph& G)
{
    return Rundreise<false>(G);
}

THeldKarp HeldKarpTSP(const TGraph& G)
{
    return Rundreise<true>(G);
}

void HeldKarpHamilton(const TGraph& G, TKantenliste& L)
{
    Liste(G, HeldKarpHamilton(G), L);
}

void HeldKarpTSP(const TGraph& G, TKantenliste& L)
{
    Liste(G, HeldKarpTSP(G), L);
}
