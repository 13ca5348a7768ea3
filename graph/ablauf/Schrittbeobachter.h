#pragma once

#include "graph/befehle/Ergebnis.h"
#include "graph/modell/Kantenregeln.h"
#include "graph/ablauf/Schritt.h"

#include <cstdint>
#include <span>
#include <vector>

// How a run is replayed: the algorithm runs with an observer (a Mitschrift)
// that follows its events, counts the steps and keeps the states of the steps
// asked for. Nothing else of the run is held, so a search with millions of
// events costs one more run per step shown, not memory.

// One replay: which states to keep, and what every replay finds out.
struct TWiedergabe {
    // The steps Von to Bis are kept, in order; the end step also when
    // MitLetztem.
    TSchrittnummer Von = 0;
    TSchrittnummer Bis = -1;
    bool MitLetztem = false;
    // Round trips: note the steps at which a path closes to a circuit and
    // those at which TSP finds a shorter round trip.
    bool Aufzeichnen = false;

    std::vector<TSchritt> Zustaende;
    TSchrittnummer Anzahl = 0;
    // The list as the observed algorithm filled it.
    TKantenliste Liste;
    std::vector<TSchrittnummer> Kreise;
    std::vector<TSchrittnummer> Verbesserungen;
};

// The step counting that every Mitschrift shares. A step begins with the
// event that starts it and takes in the events after it up to the next such
// event, so its state is complete when the next step begins. Mitschrift
// provides TSchritt Zustand() const, the state of the step in progress.
template <class Mitschrift>
class TSchrittzaehler {
protected:
    explicit TSchrittzaehler(TWiedergabe& W) : W(W), Von(W.Von), Bis(W.Bis) {}

    void NeuerSchritt()
    {
        if (Nummer >= Von && Nummer <= Bis)
            Halte();
        ++Nummer;
    }

    // The end step, once its state is set.
    void Schluss()
    {
        if ((Nummer >= Von && Nummer <= Bis) || W.MitLetztem)
            Halte();
        W.Anzahl = Nummer + 1;
    }

    TWiedergabe& W;
    TSchrittnummer Nummer = 0;

private:
    void Halte()
    {
        W.Zustaende.push_back(static_cast<const Mitschrift&>(*this).Zustand());
        W.Zustaende.back().Nummer = Nummer;
    }

    const TSchrittnummer Von;
    const TSchrittnummer Bis;
};

// Each family of algorithms replays its runs and gives its pseudocode.
void SpieleTraversierung(TBefehl befehl, const TGraph& G, TWiedergabe& W);
void SpieleEuler(TBefehl befehl, const TGraph& G, TWiedergabe& W);
void SpieleRundreise(TBefehl befehl, const TGraph& G, TWiedergabe& W);
void SpieleDijkstra(const TGraph& G, std::int32_t Start, TWiedergabe& W);

std::span<const TPseudozeile> PseudocodeTraversierung(TBefehl befehl);
std::span<const TPseudozeile> PseudocodeEuler(TBefehl befehl);
std::span<const TPseudozeile> PseudocodeRundreise(TBefehl befehl);
std::span<const TPseudozeile> PseudocodeDijkstra();
