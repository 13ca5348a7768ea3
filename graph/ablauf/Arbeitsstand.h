#pragma once

#include "graph/ablauf/Schritt.h"
#include "graph/modell/U_Graph.h"

#include <string>
#include <vector>

// The working state of a step as the panel beside the drawing shows it:
// tables and short lines, every word in German (UTF-8), so that the window
// only has to lay them out.

struct TZelle {
    std::string Text;
    // Changed or chosen by this step.
    bool Markiert = false;
    // A finished node's entry that a later row repeats, shown faint.
    bool Fertig = false;
    // Why the cell stands out, for a screen reader: "geändert", "fertig";
    // empty for a plain cell.
    std::string Grund = {};

    friend bool operator==(const TZelle&, const TZelle&) = default;
};

struct TTafel {
    std::string Titel;
    std::vector<std::string> Kopf;
    std::vector<std::vector<TZelle>> Zeilen;
};

struct TArbeitsstand {
    std::vector<TTafel> Tafeln;
    // Counts and the like, one line each.
    std::vector<std::string> Angaben;
};

// The working state of a step, one function for each command's run. The
// command table names the one a step takes (Arbeitsstand(G, S)).
void ArbeitsstandExistenz(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
// Euler circuit and path.
void ArbeitsstandEuler(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandTiefensuche(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandStack(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandQueue(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandHamilton(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandTSP(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandDijkstra(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandKruskal(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandPrim(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandBipartit(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandKomponenten(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
