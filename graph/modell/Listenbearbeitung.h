#pragma once

#include "graph/modell/Zeilenlisten.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Edits of the two lists, as the picture makes them: each appends, changes
// or removes whole lines and leaves every other line byte for byte as the
// user wrote it. The lines are UTF-8, as the window holds them; whatever an
// edit writes reads by the commands' rules. Nodes and edges are named by
// their lines, as the lenient reading (LiesListen) finds them.

struct TListen {
    Zeilen Knoten;
    Zeilen Kanten;
    // The graph's kind stands beside its lines: switching it changes no line.
    bool Gerichtet = false;

    friend bool operator==(const TListen&, const TListen&) = default;
};

// The lists read as GraphAusListen and LiesListen read their lines, the
// graph of the lists' kind.
TGraph GraphAusListen(const TListen& listen);
TListenlesung LiesListen(const TListen& listen);

// One change of one line. Zeile counts from 1 in the list as it stands when
// the change comes, after the ones before it in the same edit.
struct TZeilenaenderung {
    enum class TArt { Ersetze, Entferne, HaengeAn };

    TListe Liste = TListe::Knoten;
    TArt Art = TArt::Ersetze;
    std::int32_t Zeile = 0;
    std::string Text; // Ersetze and HaengeAn: the new line

    friend bool operator==(const TZeilenaenderung&, const TZeilenaenderung&) = default;
};

// What an edit does: the changes in the order to make them, or, when it is
// refused, the reason and no change at all.
struct TBearbeitung {
    std::vector<TZeilenaenderung> Aenderungen;
    TListen Nachher;
    // Refused: why, for the status line.
    std::string Fehler;
    // Done: what the status line says of it, where there is more to say
    // than the picture shows (which lines went).
    std::string Meldung;
    // The edge line the edit appended, 0 for none.
    std::int32_t NeueKante = 0;

    bool Abgelehnt() const { return !Fehler.empty(); }
};

// The lists after the changes; a change naming no line changes nothing.
TListen Angewandt(const TListen& vorher, const std::vector<TZeilenaenderung>& aenderungen);

// The first of A to Z, then a to z, that neither a node line nor an edge
// line that reads gives as a name; none when all are taken.
std::optional<char> FreierName(const TListen& listen);

// A node line with the next free name, appended.
TBearbeitung NeuerKnoten(const TListen& listen);

// A node line for a name that only edges give, appended.
TBearbeitung MacheKnoten(const TListen& listen, char name);

// "XY,1" appended, for the ANSI names von and nach; equal names make a loop.
TBearbeitung NeueKante(const TListen& listen, char von, char nach);

// The weight part of edge line zeile, from its fourth character on, becomes
// gewicht (UTF-8); refused, with the reason, when the commands would not
// read it. The separator stays as it is; what followed the weight field is
// dropped, as it would otherwise become part of the new weight.
TBearbeitung AendereGewicht(const TListen& listen, std::int32_t zeile, const std::string& gewicht);

// Node line zeile is named name (UTF-8, one character) instead, and so is
// every edge line that reads and names it, in the same place of the line;
// the rest of each line stays. Where another node line has the old name too,
// the edges stay with that one and only the node line changes. Refused for a
// name that is no single character of the code page, a blank or a control
// character, or a name that a node or an edge already gives.
TBearbeitung BenenneUm(const TListen& listen, std::int32_t zeile, const std::string& name);

TBearbeitung EntferneKante(const TListen& listen, std::int32_t zeile);

// Node line zeile goes, and with it every edge line that reads and names the
// node, unless another node line has the same name; Meldung names the lines.
TBearbeitung EntferneKnoten(const TListen& listen, std::int32_t zeile);

// The arc of edge line zeile turns round: its two names trade places and the
// rest of the line stays byte for byte; a loop stays as it is. Refused in an
// undirected graph, where an edge has no direction.
TBearbeitung KehreUm(const TListen& listen, std::int32_t zeile);
