#include "graph/U_Graph.h"

#include <bit>
#include <cstdint>

namespace {

// The heaviest weight that still counts as an edge: Unendlich marks a
// missing one, and 0 (the diagonal) or a negative weight is none either.
constexpr std::int32_t SchwersteKante = Unendlich - 1;

bool IstKante(std::int32_t w)
{
    return w >= 1 && w <= SchwersteKante;
}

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
int Kleinster(TKnotenmenge s)
{
    return std::countr_zero(s);
}

using TNachbarn = rtl::OneBasedArray<TKnotenmenge, MaxKnoten>;

// For each node k the nodes i that M joins it to by an edge.
void Nachbarmengen(const TAdjazenzmatrix& M, int n, TNachbarn& Nachbarn)
{
    for (int k = 1; k <= n; ++k) {
        Nachbarn[k] = 0;
        for (int i = 1; i <= n; ++i) {
            if (IstKante(M[k][i]))
                Nachbarn[k] |= Bit(i);
        }
    }
}

// Without a node there is no round trip, also not through a loop on the
// unused first position; a count above the capacity cannot be searched.
bool HatSuchbareKnoten(std::int32_t n)
{
    return n >= 1 && n <= MaxKnoten;
}

// A path or circuit as its node numbers in travel order, the first at 1.
using TPfad = rtl::OneBasedArray<int, MaxKnoten>;

// The circuit through the n nodes of Pfad and back to the first, by name.
void Kreisliste(const TGraph& G, const TPfad& Pfad, int n, TKantenliste& Liste)
{
    Liste.Anzahl = n;
    for (int j = 1; j <= n; ++j) {
        Liste.Kanten[j].Von = G.Knoten[Pfad[j]];
        Liste.Kanten[j].Nach = G.Knoten[j < n ? Pfad[j + 1] : Pfad[1]];
    }
}

// The state that both searches share: the matrix as neighbour sets, the
// nodes on the current path, and that path by node numbers. Names are looked
// up only for the circuit handed back, which keeps the search to
// whole-number stores.
struct TSuchstand {
    explicit TSuchstand(const TGraph& G) : Alle(AlleBis(G.KnotenAnzahl))
    {
        G.Adjazenzmatrix(M);
        Nachbarmengen(M, G.KnotenAnzahl, Nachbarn);
    }

    // Puts k at the end of the path.
    void Betrete(int k)
    {
        Besucht |= Bit(k);
        Weg[++WegLaenge] = k;
    }

    void Verlasse(int k)
    {
        --WegLaenge;
        Besucht &= ~Bit(k);
    }

    // The nodes joined to k by an edge that are not on the path.
    TKnotenmenge Frei(int k) const { return Nachbarn[k] & ~Besucht; }

    TAdjazenzmatrix M;
    TNachbarn Nachbarn;
    const TKnotenmenge Alle;
    TKnotenmenge Besucht = 0;
    TPfad Weg;
    int WegLaenge = 0;
};

} // namespace

void TGraph::Hamiltonkreis(TKantenliste& Liste) const
{
    Liste = TKantenliste{};
    if (!HatSuchbareKnoten(KnotenAnzahl))
        return;

    TSuchstand S(*this);
    TPfad Letzter;
    bool Gefunden = false;

    // Every path is followed to its end and each circuit replaces the one
    // before, so the last circuit in search order is the one handed back.
    const auto SucheKreis = [&](const auto& SucheKreis, int k) -> void {
        S.Betrete(k);
        if (S.Besucht == S.Alle) {
            if (IstKante(S.M[k][1])) {
                Letzter = S.Weg;
                Gefunden = true;
            }
        } else {
            // The calls below leave Besucht as they found it, so the set of
            // candidates can be taken once.
            for (TKnotenmenge frei = S.Frei(k); frei != 0; frei &= frei - 1)
                SucheKreis(SucheKreis, Kleinster(frei));
        }
        S.Verlasse(k);
    };
    SucheKreis(SucheKreis, 1);
    if (Gefunden)
        Kreisliste(*this, Letzter, KnotenAnzahl, Liste);
}

void TGraph::TSP(TKantenliste& Liste) const
{
    Liste = TKantenliste{};
    if (!HatSuchbareKnoten(KnotenAnzahl))
        return;

    TSuchstand S(*this);
    TPfad Bester;
    bool Gefunden = false;
    // Totals in 64 bits: a round trip has at most MaxKnoten edges, so its
    // true total stays far inside the range, and the start value lies above
    // every total that a round trip can have.
    std::int64_t Laenge = 0;
    std::int64_t BesteLaenge = std::int64_t{MaxKnoten} * SchwersteKante + 1;

    // Only a strictly shorter round trip replaces the stored one, so of
    // several of least weight the first in search order stays.
    const auto SucheRundreise = [&](const auto& SucheRundreise, int k) -> void {
        S.Betrete(k);
        if (S.Besucht == S.Alle) {
            const std::int32_t w = S.M[k][1];
            if (IstKante(w) && Laenge + w < BesteLaenge) {
                BesteLaenge = Laenge + w;
                Bester = S.Weg;
                Gefunden = true;
            }
        } else {
            for (TKnotenmenge frei = S.Frei(k); frei != 0; frei &= frei - 1) {
                const int i = Kleinster(frei);
                const std::int32_t w = S.M[k][i];
                Laenge += w;
                SucheRundreise(SucheRundreise, i);
                Laenge -= w;
            }
        }
        S.Verlasse(k);
    };
    SucheRundreise(SucheRundreise, 1);
    if (Gefunden)
        Kreisliste(*this, Bester, KnotenAnzahl, Liste);
}
