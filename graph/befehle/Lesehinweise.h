#pragma once

#include "graph/modell/Befehl.h"
#include "graph/modell/Zeilenlisten.h"

#include <string>

// What the lenient reading of the lists (LiesListen) found, said for a view
// that shows one command's result or the graph as a whole. UTF-8.

// The lines that the command read otherwise than they look, one sentence
// each, in the lists' order, for the box below the result's facts: a node
// line longer than its name, a name given twice, a weight cut after its ten
// characters, and an edge the command leaves out (to a name that no node
// has, or with a weight that is no edge by its rule). Only what holds for
// this command: the Euler family goes by names, so it leaves no edge out.
// Empty when every line reads as it looks.
std::string Lesehinweise(TBefehl befehl, const TListenlesung& L);

// Why a view of the graph that follows the lists still shows an older
// state: the lines that do not read, one per line below the first; empty
// when the lists read.
std::string NichtGelesen(const TListenlesung& L);
