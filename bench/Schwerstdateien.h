#pragma once

// The worst DOT and GraphML files the importers take, each filled up to a
// size: for the benchmark at the largest a file may be, for the test of the
// importers' cost smaller.

#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Fremdformate.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace schwerst {

// 0 an edge label default for every line, 1 one list for a chain of every
// line, 2 a chain of one node as long as the file, 3 the same under strict,
// 4 a weight key's long default for every line, 5 keys with defaults filling
// the file before every line, 6 and 7 nodes filling the file, 8 one node's
// list of attributes as long as the file, 9 a label of strings joined by "+"
// as long as it, 10 a strict chain between two nodes.
inline constexpr int Faelle = 11;

// What fills a file of groesse bytes that already has schon of them.
inline std::string Fuellung(std::size_t groesse, std::size_t schon, char zeichen = ' ')
{
    return std::string(groesse - std::min(groesse, schon + 64), zeichen);
}

inline std::string Graphmlkanten()
{
    std::string kanten;
    for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
        kanten += "<edge source='a' target='a'/>";
    return kanten;
}

// Repeats stueck after anfang while the file stays below groesse.
inline std::string Bis(std::size_t groesse, std::string anfang, const std::string& stueck, const std::string& ende)
{
    while (anfang.size() + stueck.size() + ende.size() + 8 < groesse)
        anfang += stueck;
    return anfang + ende;
}

inline std::string Datei(int fall, std::size_t groesse = HoechsteFremdgroesse)
{
    switch (fall) {
    case 0: {
        std::string kanten;
        for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
            kanten += "a--a;";
        const std::string kopf = "graph { edge [label=\"7";
        return kopf + Fuellung(groesse, kopf.size() + kanten.size()) + "\"]; " + kanten + "}";
    }
    case 1: {
        std::string kette = "graph { a";
        for (std::size_t i = 0; i < HoechstensFremdkanten; ++i)
            kette += "--a";
        return kette + " [label=\"x" + Fuellung(groesse, kette.size(), 'x') + "\"] }";
    }
    case 2:
        return Bis(groesse, "graph { a", "--a", " }");
    case 3:
        return Bis(groesse, "strict graph { a", "--a", " }");
    case 4: {
        const std::string kanten = Graphmlkanten();
        const std::string kopf = "<graphml><key id='w' for='edge' attr.name='weight'><default>7";
        return kopf + Fuellung(groesse, kopf.size() + kanten.size() + 60) + "</default></key><graph><node id='a'/>" +
               kanten + "</graph></graphml>";
    }
    case 5: {
        const std::string kanten = Graphmlkanten();
        std::string datei = "<graphml>";
        for (int i = 0; datei.size() + kanten.size() + 120 < groesse; ++i)
            datei += "<key id='k" + std::to_string(i) + "' for='all'><default>1</default></key>";
        return datei + "<graph><node id='a'/>" + kanten + "</graph></graphml>";
    }
    case 6: {
        std::string knoten = "graph {";
        for (int i = 0; knoten.size() + 16 < groesse; ++i)
            knoten += " n" + std::to_string(i) + ";";
        return knoten + " }";
    }
    case 7: {
        std::string knoten = "<graphml><graph>";
        for (int i = 0; knoten.size() + 40 < groesse; ++i)
            knoten += "<node id='n" + std::to_string(i) + "'/>";
        return knoten + "</graph></graphml>";
    }
    case 8:
        return Bis(groesse, "graph { a [", "label=7, ", "label=7] }");
    case 9:
        return Bis(groesse, "graph { a -- b [label=\"7\"", " + \"7\"", "] }");
    default:
        return Bis(groesse, "strict graph { a", "--b--a", " }");
    }
}

} // namespace schwerst
