#pragma once

#include "TestGraphs.h"

#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Zeichnung.h"

// The drawing the exports are held to: a depth-first search on a graph with
// a duplicate name (line 4), a placeholder X, a loop and a negative weight,
// its nodes placed at the corners and the middle.
struct Suchbild {
    TGraph G = MakeGraph("ABCA", {"AB,2", "BC,3", "CA,-1", "BX,4", "BB,1"});
    TZeichnung Z;

    Suchbild()
    {
        TAnordnung A;
        const TPunkt orte[] = {{100, 100}, {900, 100}, {900, 900}, {100, 900}, {500, 500}};
        for (int i = 1; i <= 5; ++i)
            A.Setze(i, orte[i - 1]);
        Z = ZeichnungAus(G, A, HervorhebungAus(FuehreAus(TBefehl::Tiefensuche, G, 1), G));
    }
};
