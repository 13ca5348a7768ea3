/*
 * Hands out single steps of a run from a window of consecutive steps, refilled when the requested
 * one lies outside it; a reference into the window holds only until the next refill.
 */
#include "graph/befehle/Schrittpuffer.h"

#include <algorithm>
#include <utility>

TSchrittpuffer::TSchrittpuffer(std::shared_ptr<const TAblauf> ablauf)
    : A(std::move(ablauf)), Zuletzt(A->Letzter())
{
}

const TSchritt& TSchrittpuffer::Schritt(TSchrittnummer k)
{
    k = std::clamp<TSchrittnummer>(k, 0, A->Letzter());
    const bool vorwaerts = k >= Zuletzt;
    Zuletzt = k;
    if (k == A->Letzter())
        return A->LetzterSchritt();
    const auto gehalten = static_cast<TSchrittnummer>(Schritte.size());
    if (k < Erster || k >= Erster + gehalten) {
        // Going back, the window ends at k: step 100 loads 37 to 100.
        Erster = vorwaerts ? k : std::max<TSchrittnummer>(0, k - Vorrat + 1);
        Schritte = A->Schritte(Erster, Erster + Vorrat - 1);
    }
    if (k - Erster >= static_cast<TSchrittnummer>(Schritte.size())) {
        Erster = k;
        Schritte = {A->Schritt(k)};
    }
    return Schritte[static_cast<std::size_t>(k - Erster)];
}
