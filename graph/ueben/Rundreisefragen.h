#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/ueben/Fragehilfen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Hamilton and TSP: each node that extends the first complete path; then,
// for Hamilton, the next circuits the search finds, for TSP the next round
// trips shorter than every one before: at most this many of them, so a
// search of millions of steps asks a few questions, not millions.
inline constexpr std::size_t HoechstensSpruenge = 5;

void FragenRundreise(const TAblauf& A, std::vector<TFrage>& fragen);

// A round trip as the pupil gave it.
struct TGenannteRundreise {
    // Empty when it is none, Fehler saying why.
    std::vector<std::int32_t> Folge;
    std::string Fehler;
    std::int64_t Laenge = 0;
};

// The nodes of the answer as a round trip from node 1: begun anywhere, node
// 1's name last again or not; for TSP turned to the direction the search
// finds it in first.
TGenannteRundreise GenannteRundreise(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);

std::string HinweisWegknoten(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
std::string HinweisKreis(const TUebungsgraph& U, const TFrage& F, const TAntwort& a);
