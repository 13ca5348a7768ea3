#pragma once

#include "graph/ablauf/Schritt.h"
#include "graph/modell/U_Graph.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// How a run is replayed: the algorithm runs with a step observer that
// follows its events, counts the steps and keeps the states of the steps
// asked for. Nothing else of the run is held, so a search with millions of
// events costs one more run per step shown, not memory.

// A choice the run makes otherwise than by the program's rule: at its
// Nummer-th choice (from 1) it takes node Knoten. The searches choose once per
// tree edge, the neighbour to go to; Dijkstra once per node finished.
struct TWahl {
    std::int32_t Nummer = 0;
    std::int32_t Knoten = 0;
    bool operator==(const TWahl&) const = default;
};

// One replay: which states to keep, and what every replay finds out.
struct TWiedergabe {
    // The run's own choices, ascending by Nummer; a choice that the state
    // does not allow is not taken, the rule's stands.
    std::span<const TWahl> Wahlen;

    // The steps Von to Bis are kept, in order; the end step also when
    // MitLetztem.
    TSchrittnummer Von = 0;
    TSchrittnummer Bis = -1;
    bool MitLetztem = false;
    // Further single steps to keep, ascending, beside Von to Bis.
    std::vector<TSchrittnummer> Einzelne;
    // Round trips: note the steps at which a path closes to a circuit and
    // those at which TSP finds a shorter round trip.
    bool Aufzeichnen = false;

    std::vector<TSchritt> Zustaende;
    TSchrittnummer Anzahl = 0;
    // The list as the observed algorithm filled it.
    TKantenliste Liste;
    std::vector<TSchrittnummer> Kreise;
    std::vector<TSchrittnummer> Verbesserungen;
    // Round trips, when Aufzeichnen: the steps at which the nodes of the
    // first complete path came onto it, node 1's first; empty while no path
    // is complete.
    std::vector<TSchrittnummer> ErsterWeg;
};

// What every step observer shares: the counting of the steps and keeping
// the ones asked for. A step begins with the event that starts it and takes
// in the events after it up to the next such event, so its state is
// complete when the next step begins. Abgeleitet provides
// TSchritt Zustand() const, the state of the step in progress.
template <class Abgeleitet>
class TSchrittbeobachter {
protected:
    explicit TSchrittbeobachter(TWiedergabe& W)
        : W(W), Von(W.Von), Bis(W.Bis), Ganz(W.MitLetztem || W.Aufzeichnen), Gesucht(Folgender(0))
    {
    }

    void NeuerSchritt()
    {
        if (Nummer == Gesucht) {
            Halte();
            Gesucht = Folgender(Nummer + 1);
        }
        ++Nummer;
    }

    // The end step, once its state is set.
    void Schluss()
    {
        if (Nummer == Gesucht || W.MitLetztem)
            Halte();
        W.Anzahl = Nummer + 1;
    }

public:
    // Every step asked for is kept and the run is not needed to its end:
    // the search may stop. W.Anzahl and W.Liste are then not set.
    bool Genug() const { return Gesucht == Keiner && !Ganz; }

protected:
    // The node at the next choice: the one W.Wahlen names for it when
    // erlaubt(node) says the state allows it, else vorgabe.
    template <class Erlaubt>
    std::int32_t Gewaehlt(std::int32_t vorgabe, const Erlaubt& erlaubt)
    {
        if (W.Wahlen.empty())
            return vorgabe;
        ++Wahlnummer;
        while (NaechsteWahl < W.Wahlen.size() && W.Wahlen[NaechsteWahl].Nummer < Wahlnummer)
            ++NaechsteWahl;
        if (NaechsteWahl < W.Wahlen.size() && W.Wahlen[NaechsteWahl].Nummer == Wahlnummer &&
            erlaubt(W.Wahlen[NaechsteWahl].Knoten))
            return W.Wahlen[NaechsteWahl].Knoten;
        return vorgabe;
    }

    TWiedergabe& W;
    TSchrittnummer Nummer = 0;

private:
    static constexpr TSchrittnummer Keiner = std::numeric_limits<TSchrittnummer>::max();

    // The first step from ab on that is asked for.
    TSchrittnummer Folgender(TSchrittnummer ab) const
    {
        const auto it = std::lower_bound(W.Einzelne.begin(), W.Einzelne.end(), ab);
        const TSchrittnummer einzeln = it == W.Einzelne.end() ? Keiner : *it;
        return Von <= Bis && ab <= Bis ? std::min(einzeln, std::max(ab, Von)) : einzeln;
    }

    void Halte()
    {
        W.Zustaende.push_back(static_cast<const Abgeleitet&>(*this).Zustand());
        W.Zustaende.back().Nummer = Nummer;
    }

    const TSchrittnummer Von;
    const TSchrittnummer Bis;
    const bool Ganz;
    TSchrittnummer Gesucht;
    std::int32_t Wahlnummer = 0;
    std::size_t NaechsteWahl = 0;
};

// A step observer for runs of few steps: it keeps the state of the step in
// progress as the events change it, and each event begins a step at a line
// of the listing.
template <class Abgeleitet>
class TStandschrittbeobachter : public TSchrittbeobachter<Abgeleitet> {
public:
    TSchritt Zustand() const { return S; }

protected:
    using TSchrittbeobachter<Abgeleitet>::TSchrittbeobachter;

    void Beginne(std::int32_t zeile)
    {
        this->NeuerSchritt();
        S.Zeile = zeile;
        S.Schrittkante = {};
    }

    TSchritt S;
};
