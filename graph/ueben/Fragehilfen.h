#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/modell/U_Graph.h"
#include "graph/ueben/Frage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the questions of every family share.

// The graph of the run with its matrix, which the hints look at.
struct TUebungsgraph {
    explicit TUebungsgraph(const TGraph& G);

    const TGraph& G;
    TAdjazenzmatrix M;
};

// Calls f with each two steps that follow each other, from the first to the
// last, reading the run a piece at a time.
void JedesPaar(const TAblauf& A, const std::function<void(const TSchritt& vorher, const TSchritt& nachher)>& f);

// A question asked at vorher about nachher.
TFrage NeueFrage(TAntwortart art, TFragegrund grund, const TSchritt& vorher, const TSchritt& nachher, std::string text);

// The node the answer names, the first of its name when typed; 0 for none.
std::int32_t GenannterKnoten(const TGraph& G, const TAntwort& a, std::size_t i = 0);

// Whether the answer's node (the first) is node i: by its name when typed.
bool NenntKnoten(const TGraph& G, const TAntwort& a, std::int32_t i);

// Whether nodes i and j of the graph are joined by the rule of the
// traversals, round trips and spanning trees (IstMatrixkante).
bool IstMatrixpaar(const TUebungsgraph& U, std::int32_t i, std::int32_t j);

// A round trip by its nodes, back to the first: "A–C–B–A".
std::string Folgenwort(const TGraph& G, const std::vector<std::int32_t>& folge);

// The fallback of every hint.
std::string NichtDas(const std::string& was);
