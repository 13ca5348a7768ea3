/*
 * Shares what the question builders and hints of the different procedures have in common. Builders
 * walk a recorded run through JedesPaar and fill a question with NeueFrage; hints turn the pupil's
 * answer into node numbers with GenannterKnoten and look at the graph through IstMatrixpaar. Nodes
 * count from 1, and 0 stands for no node throughout.
 */
#include "graph/ueben/Fragehilfen.h"

#include "graph/modell/Grundtexte.h"
#include "graph/modell/Kantenregeln.h"

#include <algorithm>
#include <optional>
#include <utility>

TUebungsgraph::TUebungsgraph(const TGraph& G) : G(G)
{
    G.Adjazenzmatrix(M);
}

void JedesPaar(const TAblauf& A, const std::function<void(const TSchritt&, const TSchritt&)>& f)
{
    // A piece costs one replay; the steps of a piece take memory.
    constexpr TSchrittnummer Stueck = 256;
    std::optional<TSchritt> vorher;
    // Reads steps 0 to 255, then 256 to 511, the last piece cut at Letzter(). vorher outlives the
    // pieces, so the pair 255 and 256 reaches f as well.
    for (TSchrittnummer von = 0; von <= A.Letzter(); von += Stueck) {
        for (TSchritt& S : A.Schritte(von, std::min(von + Stueck - 1, A.Letzter()))) {
            if (vorher)
                f(*vorher, S);
            vorher = std::move(S);
        }
    }
}

TFrage NeueFrage(TAntwortart art, TFragegrund grund, const TSchritt& vorher, const TSchritt& nachher, std::string text)
{
    TFrage F;
    F.Art = art;
    F.Grund = grund;
    F.Von = vorher.Nummer;
    F.Bis = nachher.Nummer;
    F.Vorher = vorher;
    F.Nachher = nachher;
    F.Text = std::move(text);
    return F;
}

std::int32_t GenannterKnoten(const TGraph& G, const TAntwort& a, std::size_t i)
{
    // A typed name wins over a number at the same place.
    if (i < a.Namen.size())
        return ErsterKnoten(G, a.Namen[i]);
    if (i < a.Knoten.size() && a.Knoten[i] >= 1 && a.Knoten[i] <= GenutzteKnoten(G))
        return a.Knoten[i];
    return 0;
}

bool NenntKnoten(const TGraph& G, const TAntwort& a, std::int32_t i)
{
    if (i < 1 || i > GenutzteKnoten(G))
        return false;
    if (!a.Namen.empty())
        return a.Namen[0] == G.Knoten[i];
    return !a.Knoten.empty() && a.Knoten[0] == i;
}

std::string NichtDas(const std::string& was)
{
    return "Nicht " + was + ".";
}

bool IstMatrixpaar(const TUebungsgraph& U, std::int32_t i, std::int32_t j)
{
    // The range checks come first because they guard the matrix index; a 0 from GenannterKnoten
    // ends here as false.
    return i >= 1 && j >= 1 && i <= GenutzteKnoten(U.G) && j <= GenutzteKnoten(U.G) && IstMatrixkante(U.M[i][j]);
}

std::string Folgenwort(const TGraph& G, const std::vector<std::int32_t>& folge)
{
    std::string wort;
    for (const std::int32_t i : folge)
        wort += (wort.empty() ? "" : "–") + Name(G, i);
    return folge.empty() ? wort : wort + "–" + Name(G, folge.front());
}
