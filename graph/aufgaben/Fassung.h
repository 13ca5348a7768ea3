#pragma once

#include "graph/aufgaben/Arbeitsblatt.h"

#include <cstddef>
#include <string>
#include <vector>

// Parallel versions of a sheet, A, B and more: the same tasks with the same
// structure and difficulty, each graph relabelled and redrawn. Relabelling
// moves the nodes among the names by a permutation drawn from the task's
// seed and the version, the start (A, or Dijkstra's start) kept; the places
// move with their nodes, and the whole picture is turned or mirrored. The
// relabelled graph must keep the rule of one answer (the ascending tie rule
// reads the names) and its number of steps (Floyd's passes follow the
// list): a permutation that breaks either is drawn again, a bounded number
// of times, and then only the picture turns.

inline constexpr std::size_t MaxFassungen = 4;

// "A" for 0, "B" for 1, ...
std::string Fassungsbuchstabe(std::size_t nummer);

// The task as version nummer; version 0 is the task itself.
TAufgabe Fassung(const TAufgabe& aufgabe, std::size_t nummer);

// The sheet in anzahl versions (1 to MaxFassungen), each with its own key
// and, where there are several, its letter in its title and footer.
std::vector<TArbeitsblatt> Fassungen(const TArbeitsblatt& blatt, std::size_t anzahl);
