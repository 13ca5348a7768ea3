#include "graph/Dijkstra.h"

#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <string>

void PruefeStartknoten(const TGraph& G, std::int32_t Start)
{
    const int n = GenutzteKnoten(G);
    if (Start >= 1 && Start <= n)
        return;
    const std::string nicht = "Startknoten " + rtl::IntToStr(Start) + " gibt es nicht, ";
    if (n < 1)
        throw rtl::Exception(nicht + "der Graph hat keinen Knoten, von dem aus gestartet werden kann.");
    if (n == 1)
        throw rtl::Exception(nicht + "gültig ist nur die Nummer 1.");
    throw rtl::Exception(nicht + "gültig sind die Nummern 1 bis " + rtl::IntToStr(n) + ".");
}

void TGraph::Dijkstra(std::int32_t Start, TKantenliste& Liste) const
{
    Liste.Anzahl = 0;
    const int n = GenutzteKnoten(*this);
    if (Start < 1 || Start > n)
        return;

    TAdjazenzmatrix M;
    Adjazenzmatrix(M);

    // Distances in 64 bits: a distance never rises above Unendlich, and a
    // finished node's distance is a sum of at most MaxKnoten weights, so a
    // distance plus any 32-bit weight cannot overflow.
    rtl::OneBasedArray<std::int64_t, MaxKnoten> Abstand;
    rtl::OneBasedArray<std::int32_t, MaxKnoten> Vorgaenger;
    rtl::OneBasedArray<bool, MaxKnoten> Fertig;
    for (int i = 1; i <= n; ++i) {
        Abstand[i] = Unendlich;
        Vorgaenger[i] = -1;
        Fertig[i] = false;
    }
    Abstand[Start] = 0;

    // The unfinished node with the least distance below Unendlich, the lowest
    // number of several; -1 when there is none.
    const auto NaechsterKnoten = [&]() -> std::int32_t {
        std::int64_t bester = Unendlich;
        std::int32_t knoten = -1;
        for (int i = 1; i <= n; ++i) {
            if (Abstand[i] < bester && !Fertig[i]) {
                knoten = i;
                bester = Abstand[i];
            }
        }
        return knoten;
    };

    // Exactly one pass per node, also once no node is left to finish.
    for (int pass = 1; pass <= n; ++pass) {
        const std::int32_t d = NaechsterKnoten();
        if (d == -1)
            continue;
        Fertig[d] = true;
        for (int j = 1; j <= n; ++j) {
            // A missing edge adds Unendlich and so never lowers a distance;
            // an equal offer keeps the earlier predecessor.
            const std::int64_t angebot = Abstand[d] + M[d][j];
            if (!Fertig[j] && angebot < Abstand[j]) {
                Abstand[j] = angebot;
                Vorgaenger[j] = d;
            }
        }
    }

    for (int i = 1; i <= n; ++i) {
        if (i == Start)
            continue;
        ++Liste.Anzahl;
        Liste.Kanten[Liste.Anzahl].Von = Knoten[i];
        Liste.Kanten[Liste.Anzahl].Nach = Vorgaenger[i] == -1 ? KeinVorgaenger : Knoten[Vorgaenger[i]];
    }
}
