#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <cstdint>
#include <string>
#include <vector>

// The questions answered in the cells of the panel's table: Dijkstra's (the
// node finished next, then the distances its offers change), Prim's offers
// (the same for the distance to the tree) and the degrees of Prüfe Existenz.

void FragenDijkstra(const TAblauf& A, std::vector<TFrage>& fragen);
void FragenExistenz(const TAblauf& A, std::vector<TFrage>& fragen);

// Gathers the offers that one node makes, step by step, into a question.
class TAngebotsrunde {
public:
    // The pseudocode lines of an offer's steps: one that changes nothing,
    // one that lowers the entry.
    TAngebotsrunde(std::int32_t angebot, std::int32_t besser) : AngebotZeile(angebot), BesserZeile(besser) {}

    bool IstAngebot(const TSchritt& S) const { return S.Zeile == AngebotZeile || S.Zeile == BesserZeile; }
    // The node anbieter is finished, or joined the tree, at step S of a run
    // on a graph of that many nodes; frage asks what its offers change.
    void Beginne(const TSchritt& S, std::int32_t anbieter, std::int32_t knoten, std::string frage);
    void Nimm(const TSchritt& S);
    // The round is over: a question when offers were made.
    void Schliesse(std::vector<TFrage>& fragen);

private:
    const std::int32_t AngebotZeile;
    const std::int32_t BesserZeile;
    bool Offen = false;
    TFrage F;
    TSchritt Letzter;
};

// Dijkstra's and Prim's table as a step has it.
const TKnotentabelle& Knotentabelle(const TSchritt& S);

std::string HinweisDijkstra(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
std::string HinweisAngebote(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
std::string HinweisGrad(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
