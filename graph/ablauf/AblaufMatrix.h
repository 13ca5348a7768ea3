#pragma once

#include "graph/ablauf/Arbeitsstand.h"
#include "graph/ablauf/Pseudocode.h"
#include "graph/ablauf/Schrittbeobachter.h"
#include "graph/modell/U_Graph.h"

#include <cstdint>
#include <string>

inline constexpr TPseudozeile FloydCode[] = {
    {0, "D := die Gewichte: D[i][i] = 0, D[i][j] = Gewicht(i, j), ∞ ohne Kante"},
    {0, "für k := 1 bis n (Wege dürfen nun über k führen):"},
    {1, "für jedes Paar i, j:"},
    {2, "wenn D[i][k] + D[k][j] < D[i][j]:"},
    {3, "D[i][j] := D[i][k] + D[k][j]"},
    {3, "ist D[i][i] < 0: ein Kreis negativen Gewichts, Abbruch"},
    {0, "fertig: D[i][j] ist die kürzeste Entfernung von i nach j"},
};

inline constexpr TPseudozeile WarshallCode[] = {
    {0, "R := die Adjazenzmatrix: R[i][j] = 1 für eine Kante von i nach j, sonst 0"},
    {0, "für k := 1 bis n (Wege dürfen nun über k führen):"},
    {1, "für jedes Paar i, j:"},
    {2, "wenn R[i][k] = 1 und R[k][j] = 1:"},
    {3, "R[i][j] := 1"},
    {0, "fertig: R[i][j] = 1 genau dann, wenn j von i aus erreichbar ist"},
};

void SpieleFloyd(const TGraph& G, std::int32_t Start, TWiedergabe& W);
void SpieleWarshall(const TGraph& G, std::int32_t Start, TWiedergabe& W);

// The matrix of the step as a table: a row per start, a column per end, the
// cells the pass changed marked.
void ArbeitsstandFloyd(const TGraph& G, const TSchritt& S, TArbeitsstand& A);
void ArbeitsstandWarshall(const TGraph& G, const TSchritt& S, TArbeitsstand& A);

// "D³", "R¹⁰": the matrix after pass k, as the panel and the worksheet name it.
std::string Passmatrixname(bool floyd, std::int32_t k);

// A cell as the table writes it: Floyd's distance or ∞, Warshall's 1 or 0.
std::string Matrixzelle(bool floyd, std::int64_t wert);
