#pragma once

#include "graph/dokument/Graphstand.h"

#include <cstddef>
#include <deque>

// One history for the whole graph: every change, whatever made it, is a
// step from one whole state to the next, and undo and redo go back and
// forth through them. The states are small, so keeping them whole keeps
// undo exact.
class TVerlauf {
public:
    // Steps kept back at the most; beyond them, or beyond Speichergrenze
    // bytes of lines, the oldest go.
    static constexpr std::size_t Hoechstens = 500;
    static constexpr std::size_t Speichergrenze = std::size_t{16} << 20;

    // The first state, which also counts as saved.
    explicit TVerlauf(TGraphstand anfang);

    const TGraphstand& Stand() const { return schritte_[jetzt_]; }

    // neu comes after the current state, where it differs from it; the
    // steps ahead of the current one go. True when it was taken.
    bool Merke(TGraphstand neu);

    bool KannZurueck() const { return jetzt_ > 0; }
    bool KannVor() const { return jetzt_ + 1 < schritte_.size(); }
    // The state before or after the current one, which it then becomes; the
    // current one where there is none.
    const TGraphstand& Zurueck();
    const TGraphstand& Vor();

    // The current state is the one saved (or opened): a state equal to it
    // is no change, however it was reached.
    void Gesichert() { gesichert_ = Stand(); }
    bool Geaendert(const TGraphstand& stand) const { return !(stand == gesichert_); }

private:
    static std::size_t Groesse(const TGraphstand& stand);

    std::deque<TGraphstand> schritte_;
    std::size_t jetzt_ = 0;
    std::size_t bytes_ = 0;
    TGraphstand gesichert_;
};
