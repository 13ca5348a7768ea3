#pragma once

#include "graph/modell/U_Graph.h"
#include "graph/ueben/Frage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the pupil types, read as an answer to a question: names of nodes in
// the answer field, numbers in the open cells of the table. Any text gives
// an answer, no answer yet, or a German message why it cannot be one; a
// message uses up no try.

struct TLesung {
    std::optional<TAntwort> Antwort;
    std::string Meldung;
};

// Names typed (UTF-8), read once Enter confirms them (abgeschickt); before
// that they are neither an answer nor wrong. A node question is answered by
// one name, an edge question by two, a round trip by its nodes, for TSP with
// the length from its own field. Blanks, commas and dashes between names are
// passed over, except where a node bears them as its name; a letter no node
// bears stands for the same letter in the other case.
TLesung LiesNamen(const TGraph& G, const TFrage& F, std::string_view text, bool abgeschickt,
                  std::string_view laenge = {});

// Nodes typed in order (UTF-8), by the same rules: their numbers, or the
// message why a character is no name of a node.
struct TGetippteFolge {
    std::vector<std::int32_t> Knoten;
    std::string Meldung;
};
TGetippteFolge LiesKnotenfolge(const TGraph& G, std::string_view text);

// The texts of the open cells, by node: whole numbers, and for a distance ∞.
TLesung LiesZellen(const TGraph& G, const TFrage& F, const std::vector<std::pair<std::int32_t, std::string>>& zellen);
