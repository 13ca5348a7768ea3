#pragma once

// The commands that run an algorithm on the graph, by name. What each one
// is, is one row of the table in graph/befehle/Befehle.h, in this order.
enum class TBefehl {
    ExistenzEulerkreis,
    FindeEulerkreis,
    FindeEulerweg,
    Adjazenzliste,
    Tiefensuche,
    TiefensucheMitStack,
    BreitensucheMitQueue,
    Hamilton,
    TSP,
    Dijkstra,
    Kruskal,
    Prim,
};
