/*
 * Runs Floyd or Warshall on the graph and writes the matrix as text for the box, with further
 * sentences as facts. The result does not carry the matrix, so each facts function runs its
 * algorithm again instead of reading the command's result. Floyd has two outcomes: without a
 * negative cycle the distances are printed, otherwise the cycle takes their place. Texts are put
 * together in UTF-8; the box text is converted to ANSI as a whole at the end, the facts are not.
 */
#include "graph/befehle/Matrixergebnis.h"

#include "graph/ablauf/AblaufMatrix.h"
#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Matrix.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <vector>

namespace {

using rtl::IntToStr;

// Negativ is 0 when there is no negative cycle, otherwise the number of a node to name for it.
// After Warshall it stays 0.
struct TMatrixlauf {
    TMatrixzustand Z;
    std::int32_t Negativ = 0;
};

TMatrixlauf Lauf(const TGraph& G, bool floyd)
{
    TMatrixlauf L;
    TMatrixbeobachter ohne;
    if (floyd)
        L.Negativ = beobachtet::Floyd(G, L.Z, ohne);
    else
        beobachtet::Warshall(G, L.Z, ohne);
    return L;
}

std::string Ansi(const std::string& utf8)
{
    return rtl::Utf8ToAnsi(utf8).value_or(utf8);
}

// The matrix in columns as wide as its widest entry; the box has no ∞, so a
// missing path is "-".
std::string Matrixtext(const TGraph& G, const TMatrixwerte& D, bool floyd)
{
    const std::int32_t n = GenutzteKnoten(G);
    const auto Eintrag = [&](std::int32_t i, std::int32_t j) {
        return floyd ? (D[i][j] >= Unendlich ? std::string("-") : IntToStr(D[i][j])) : IntToStr(D[i][j]);
    };
    // Starts at 1 so that a graph with nothing but one-digit entries still gets a proper column.
    std::size_t breite = 1;
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            breite = std::max(breite, Eintrag(i, j).size());
    // Pads to breite + 1, so at least one blank separates the columns: with breite 3, "7" gets
    // three blanks in front. The width is measured on the entries alone; std::min keeps the
    // unsigned subtraction from wrapping round for a longer node name in the header.
    const auto Rechts = [&](const std::string& s) { return std::string(breite + 1 - std::min(breite, s.size()), ' ') + s; };
    std::string text = " ";
    for (std::int32_t j = 1; j <= n; ++j)
        text += Rechts(Name(G, j));
    for (std::int32_t i = 1; i <= n; ++i) {
        text += "\n" + Name(G, i);
        for (std::int32_t j = 1; j <= n; ++j)
            text += Rechts(Eintrag(i, j));
    }
    return text;
}

// Repeats the first node at the end, so A, B, C becomes "A-B-C-A". The list must not be empty
// because of front().
std::string Kreistext(const TGraph& G, const std::vector<std::int32_t>& kreis)
{
    std::string text;
    for (const std::int32_t v : kreis)
        text += (text.empty() ? "" : "-") + Name(G, v);
    return text + "-" + Name(G, kreis.front());
}

// Adds up the edge weights in M, not the distances in D. The modulo closes the cycle: with three
// nodes, s = 2 leads back to index 0. A single node gives the weight of its loop.
std::int64_t Kreisgewicht(const TMatrixzustand& Z, const std::vector<std::int32_t>& kreis)
{
    std::int64_t summe = 0;
    for (std::size_t s = 0; s < kreis.size(); ++s)
        summe += Z.M[kreis[s]][kreis[(s + 1) % kreis.size()]];
    return summe;
}

// Both start at node 1; without a node the box says so and nothing runs.
bool Leer(const TGraph& G, TErgebnis& E)
{
    // Also sets E.Start when there are nodes, so the commands call it before anything else.
    const bool leer = GenutzteKnoten(G) == 0;
    E.Start = leer ? 0 : 1;
    if (leer)
        E.Text = "Der Graph hat keinen Knoten.";
    return leer;
}

// Puts the line break in front of each further sentence, so the facts neither start nor end with
// an empty line.
void Dazu(std::string& fakten, const std::string& satz)
{
    fakten += (fakten.empty() ? "" : "\n") + satz;
}

} // namespace

void ErgebnisFloyd(const TGraph& G, std::int32_t, TErgebnis& E)
{
    if (Leer(G, E))
        return;
    const TMatrixlauf L = Lauf(G, true);
    const std::int32_t n = GenutzteKnoten(G);
    if (L.Negativ != 0) {
        // The cycle is looked for in the edge matrix M. If none comes back, the text names the
        // node from the run instead; that test also keeps the empty list away from Kreistext.
        const std::vector<std::int32_t> kreis = NegativerKreis(L.Z.M, n);
        E.Text = Ansi("Es gibt einen Kreis negativen Gewichts" +
                      (kreis.empty() ? std::string(" durch ") + Name(G, L.Negativ)
                                     : ": " + Kreistext(G, kreis) + " (Gewicht " +
                                           IntToStr(Kreisgewicht(L.Z, kreis)) + ")") +
                      ".\nKürzeste Entfernungen gibt es darum nicht: jede Runde um den Kreis macht einen Weg kürzer.");
        return;
    }
    E.Text = Ansi("Entfernungsmatrix nach Floyd (Zeile: von, Spalte: nach, - kein Weg):\n" +
                  Matrixtext(G, L.Z.D, true));
}

void ErgebnisWarshall(const TGraph& G, std::int32_t, TErgebnis& E)
{
    if (Leer(G, E))
        return;
    const TMatrixlauf L = Lauf(G, false);
    const std::int32_t n = GenutzteKnoten(G);
    std::string text = "Erreichbarkeitsmatrix nach Warshall (Zeile: von, Spalte: nach):\n" + Matrixtext(G, L.Z.D, false);
    // A node appears in its own list only if its diagonal entry is set.
    for (std::int32_t i = 1; i <= n; ++i) {
        std::vector<std::int32_t> erreicht;
        for (std::int32_t j = 1; j <= n; ++j)
            if (L.Z.D[i][j] != 0)
                erreicht.push_back(j);
        text += "\nVon " + Name(G, i) + " aus erreichbar: " + (erreicht.empty() ? std::string("kein Knoten")
                                                                                 : Aufzaehlung(G, erreicht)) + ".";
    }
    E.Text = Ansi(text);
}

std::string FaktenFloyd(const TGraph& G, const TErgebnis&)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {};
    const TMatrixlauf L = Lauf(G, true);
    std::string fakten;
    if (L.Negativ == 0) {
        std::string wege;
        // Starts at 2 because the paths begin at node 1. An empty path means there is no way to j,
        // and the node is left out; if that holds for all of them, the whole sentence is dropped.
        for (std::int32_t j = 2; j <= n; ++j) {
            const std::vector<std::int32_t> weg = Floydweg(L.Z, n, 1, j);
            if (weg.empty())
                continue;
            std::string w;
            for (const std::int32_t v : weg)
                w += (w.empty() ? "" : "–") + Name(G, v);
            wege += (wege.empty() ? "" : ", ") + w + " (" + IntToStr(L.Z.D[1][j]) + ")";
        }
        if (!wege.empty())
            Dazu(fakten, "Kürzeste Wege von " + Name(G, 1) + ": " + wege + ".");
    } else if (!G.Gerichtet) {
        // An edge of weight -2 walked there and back already gives -4. In a directed graph the way
        // back would need an arc of its own, so nothing is said there.
        Dazu(fakten, "Im ungerichteten Graphen ist jede Kante negativen Gewichts schon ein solcher Kreis: hin und "
                     "über dieselbe Kante zurück.");
    }
    Dazu(fakten, "Als Kante zählt hier, wie bei Dijkstra, jedes Gewicht unter ∞, auch 0 und negative, und von "
                 "mehreren Kanten zwischen zwei Knoten die zuletzt aufgeführte.");
    return fakten;
}

std::string FaktenWarshall(const TGraph& G, const TErgebnis&)
{
    const std::int32_t n = GenutzteKnoten(G);
    if (n == 0)
        return {};
    const TMatrixlauf L = Lauf(G, false);
    std::vector<std::int32_t> selbst;
    for (std::int32_t i = 1; i <= n; ++i)
        if (L.Z.D[i][i] != 0)
            selbst.push_back(i);
    std::string fakten = selbst.empty() ? "Kein Knoten erreicht sich selbst: dazu bräuchte er eine Schlinge oder "
                                          "einen Kreis."
                                        : "Über eine Schlinge oder einen Kreis erreichen sich selbst: " +
                                              Aufzaehlung(G, selbst) + ".";
    // One edge that does not count is enough for the sentence, and the break keeps it from
    // appearing twice. If every weight counts, it does not matter for reachability which of
    // several parallel edges is taken.
    for (std::int32_t k = 1; k <= GenutzteKanten(G); ++k) {
        if (!IstMatrixkante(G.Kanten[k].Gewicht)) {
            Dazu(fakten, "Als Kante zählt hier nur ein Gewicht von 1 bis " + IntToStr(SchwersteKante) +
                             ", und von mehreren Kanten zwischen zwei Knoten die zuletzt aufgeführte.");
            break;
        }
    }
    return fakten;
}
