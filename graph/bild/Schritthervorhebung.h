#pragma once

#include "graph/befehle/Ablauf.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/ablauf/Schritt.h"

#include <string>

// What the drawing shows of step S of run A: the current node, the nodes
// waiting in the stack or the queue with their places, the visited and the
// finished ones, the edges chosen so far in their order and the edge the
// step looks at; Dijkstra's distances, the degrees counted so far.
THervorhebung HervorhebungAus(const TSchritt& S, const TAblauf& A);

// "Schritt 12 von 40", UTF-8; step 0 is the start.
std::string Schrittangabe(TSchrittnummer k, TSchrittnummer letzter);
