#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ablauf/Schritt.h"

#include <memory>
#include <vector>

// The steps around the one shown, kept from one replay: a replay costs as
// much for one step as for many, so going on step by step or playing costs
// one replay per Vorrat steps instead of one per step.
class TSchrittpuffer {
public:
    static constexpr TSchrittnummer Vorrat = 64;

    explicit TSchrittpuffer(std::shared_ptr<const TAblauf> ablauf);

    const std::shared_ptr<const TAblauf>& Ablauf() const { return A; }

    // The state at step k (clamped to the run). A step not kept starts a
    // replay for the steps beyond it in the direction the last move took.
    const TSchritt& Schritt(TSchrittnummer k);

private:
    std::shared_ptr<const TAblauf> A;
    TSchrittnummer Erster = 0;
    std::vector<TSchritt> Schritte;
    TSchrittnummer Zuletzt = 0;
};
