#pragma once

#include "graph/ablauf/Schritt.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/Befehl.h"
#include "graph/modell/U_Graph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TWiedergabe;

// The run of one command on one graph, to be gone through in both directions.
// It keeps its own copy of the graph, the number of steps, the steps at which
// a round-trip search closes a circuit or finds a shorter round trip, and the
// last step; any other step is found by running the algorithm again up to it,
// so even the millions of steps of a search on ten nodes take no memory.
class TAblauf {
public:
    // Runs the command once. A command that asks for a start starts at
    // Start, which must lie within 1 to KnotenAnzahl (PruefeStartknoten);
    // the others start at node 1. A command without steps (HatAblauf) is
    // refused with a message.
    TAblauf(TBefehl befehl, const TGraph& G, std::int32_t Start = 1);
    // The same run making its own choices where the rule would make others:
    // the searches' next neighbour, Dijkstra's next node of several at the
    // least distance (TWahl). A choice the state does not allow keeps the
    // rule's; a command without such choices ignores them.
    TAblauf(TBefehl befehl, const TGraph& G, std::int32_t Start, std::vector<TWahl> wahlen);

    TBefehl Befehl() const { return Befehl_; }
    // The choices it was made with, ascending by their number.
    const std::vector<TWahl>& Wahlen() const { return Wahlen_; }
    const TGraph& Graph() const { return G_; }
    std::int32_t Start() const { return Start_; }

    // Steps 0 to Anzahl() - 1: the start, what the algorithm does, the end.
    TSchrittnummer Anzahl() const { return Anzahl_; }
    TSchrittnummer Letzter() const { return Anzahl_ - 1; }

    // The state at step k; a k outside the steps gives the nearest one.
    TSchritt Schritt(TSchrittnummer k) const;
    // The end step, kept from the first run.
    const TSchritt& LetzterSchritt() const { return Letzter_; }
    // The states of steps von to bis (within the steps), from one run.
    std::vector<TSchritt> Schritte(TSchrittnummer von, TSchrittnummer bis) const;
    // The states of the steps named (each within the steps), ascending and
    // each once, from one run.
    std::vector<TSchritt> Schritte(std::vector<TSchrittnummer> nummern) const;

    // The list as the observed algorithm filled it.
    const TKantenliste& Liste() const { return Liste_; }

    // Round trips: the steps at which a complete path closes to a circuit,
    // and (TSP) those at which it is shorter than every one before, ascending.
    const std::vector<TSchrittnummer>& Kreise() const { return Kreise_; }
    const std::vector<TSchrittnummer>& Verbesserungen() const { return Verbesserungen_; }
    // The first of them at or after ab, and the last at or before bis;
    // nothing when there is none.
    std::optional<TSchrittnummer> NaechsterKreis(TSchrittnummer ab) const;
    std::optional<TSchrittnummer> VorigerKreis(TSchrittnummer bis) const;
    std::optional<TSchrittnummer> NaechsteVerbesserung(TSchrittnummer ab) const;
    // Round trips: the steps at which the nodes of the first complete path
    // came onto it, node 1's first; empty when no path is complete.
    const std::vector<TSchrittnummer>& ErsterWeg() const { return ErsterWeg_; }
    std::optional<TSchrittnummer> VorigeVerbesserung(TSchrittnummer bis) const;

    // The bytes the run holds, its own record and what it points to.
    std::size_t Speicher() const;

private:
    void Spiele(TWiedergabe& W) const;

    TBefehl Befehl_;
    TGraph G_;
    std::int32_t Start_;
    std::vector<TWahl> Wahlen_;
    TSchrittnummer Anzahl_ = 0;
    TKantenliste Liste_;
    std::vector<TSchrittnummer> Kreise_;
    std::vector<TSchrittnummer> Verbesserungen_;
    std::vector<TSchrittnummer> ErsterWeg_;
    TSchritt Letzter_;
};
