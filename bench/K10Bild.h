#pragma once

#include "core/TestGraphs.h"

#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"

// The largest drawing there is: the K10 with its shortest round trip marked.
inline const TGraph& K10()
{
    static const TGraph G = VollstaendigerGraph();
    return G;
}

inline const THervorhebung& TSP()
{
    static const THervorhebung H = HervorhebungAus(FuehreAus(TBefehl::TSP, K10()), K10());
    return H;
}
