/*
 * Asks, for a pass of Warshall or Floyd, for the values of the column that the pass changed most.
 * FragenMatrix walks the run once, keeping the first step of the open pass, its latest step and
 * the changed cells; Schliesse turns these into a question when the pass ends. The question's
 * Vorher is thus the start of the pass and Nachher its last step, and HinweisMatrix explains each
 * wrong cell from the matrix at the start.
 */
#include "graph/ueben/Matrixfragen.h"

#include "graph/ablauf/AblaufMatrix.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <optional>

namespace {

// Sums with ∞ in them can exceed Unendlich; capped, they all compare equal to a typed ∞.
std::int64_t Gedeckelt(std::int64_t wert)
{
    return std::min<std::int64_t>(wert, Unendlich);
}

bool IstFloyd(const TFrage& F)
{
    return F.Vorher.Befehl == TBefehl::Floyd;
}

// The column the pass changed most, the first of several; 0 for none.
std::int32_t Meistgeaendert(const TMatrixstand& M, std::int32_t n)
{
    std::int32_t beste = 0, meiste = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        std::int32_t zahl = 0;
        for (std::int32_t i = 1; i <= n; ++i)
            zahl += M.Geaendert[i][j] ? 1 : 0;
        // Strictly greater, so the first column wins a tie: with 1, 3 and 3 changed cells in
        // columns 1 to 3 the result is 2.
        if (zahl > meiste) {
            meiste = zahl;
            beste = j;
        }
    }
    return beste;
}

} // namespace

std::int64_t Matrixvorher(const TFrage& F, std::int32_t i)
{
    // Capped like the entries of Werte, so that the two can be compared for "unchanged".
    return Gedeckelt(F.Vorher.Matrix.D[i][F.Spalte]);
}

void FragenMatrix(const TAblauf& A, std::vector<TFrage>& fragen)
{
    const TGraph& G = A.Graph();
    const std::int32_t n = GenutzteKnoten(G);
    // The pass's first step, what the pupil sees; a pass ends where the
    // next begins or the run ends.
    std::optional<TSchritt> anfang;
    // Runs one step behind while a new step is looked at, so that it still holds the old pass's
    // last matrix when the pass is closed.
    TSchritt letzter;
    // Each changed cell of the pass with its step's sentence, for the
    // explanation of the column asked.
    struct TAenderung {
        std::int32_t Zeile, Spalte;
        std::string Text;
    };
    std::vector<TAenderung> aenderungen;
    const auto Schliesse = [&] {
        // No pass is open before the first one begins or after one has broken off.
        if (!anfang)
            return;
        // A pass that changed no cell gives 0 and no question.
        const std::int32_t j = Meistgeaendert(letzter.Matrix, n);
        if (j != 0) {
            const bool floyd = anfang->Befehl == TBefehl::Floyd;
            const std::int32_t k = anfang->Matrix.Durchgang;
            TFrage F = NeueFrage(TAntwortart::Zahlen, TFragegrund::Matrixspalte, *anfang, letzter,
                                 "Durchgang " + rtl::IntToStr(k) + " über " + Name(G, k) +
                                     ": Welche Werte stehen danach in " + Passmatrixname(floyd, k) + " in der Spalte " +
                                     Name(G, j) + "?");
            F.Spalte = j;
            F.Knoten = j;
            // All rows are open, not just the changed ones; the hint therefore also has sentences
            // for values that stay.
            for (std::int32_t i = 1; i <= n; ++i) {
                F.Zellen.push_back(i);
                F.Werte[i] = Gedeckelt(letzter.Matrix.D[i][j]);
            }
            // The changes travel in Angebote, with the row as the node offered to.
            for (const TAenderung& a : aenderungen)
                if (a.Spalte == j)
                    F.Angebote.push_back({a.Zeile, true, a.Text});
            fragen.push_back(std::move(F));
        }
        anfang.reset();
        aenderungen.clear();
    };
    JedesPaar(A, [&](const TSchritt& vorher, const TSchritt& nachher) {
        if (nachher.Matrix.Durchgang != vorher.Matrix.Durchgang) {
            // Close first: the question needs the old beginning, which the next line overwrites.
            Schliesse();
            anfang = nachher;
        } else if (nachher.Matrix.Negativ != 0 && vorher.Matrix.Negativ == 0) {
            // The pass breaks off; its question would ask past the end.
            anfang.reset();
        }
        // The end step repeats the last pass's matrix; the pass ends before it.
        if (nachher.Nummer == A.Letzter())
            return;
        if (nachher.Matrix.Zeile != 0)
            aenderungen.push_back({nachher.Matrix.Zeile, nachher.Matrix.Spalte, nachher.Text});
        letzter = nachher;
    });
    // No later pass closes the last one, so it is closed here.
    Schliesse();
}

std::string HinweisMatrix(const TUebungsgraph& U, const TFrage& F, const TAntwort& a)
{
    const TGraph& G = U.G;
    const bool floyd = IstFloyd(F);
    // The pass number is also the number of the node that the ways lead over.
    const std::int32_t k = F.Vorher.Matrix.Durchgang;
    const std::int32_t j = F.Spalte;
    const TMatrixwerte& D = F.Vorher.Matrix.D;
    const std::string K = Name(G, k), J = Name(G, j);
    std::string hinweis;
    for (const auto& [i, wert] : a.Zahlen) {
        const std::int64_t richtig = F.Werte[i];
        // Right cells add nothing, so a fully right column gives an empty hint; the typed value is
        // capped as the right one was.
        if (Gedeckelt(wert) == richtig)
            continue;
        const std::string I = Name(G, i);
        const std::string feld = std::string(floyd ? "D[" : "R[") + I + "][" + J + "]";
        std::string satz;
        // Compares with the matrix before the pass. In Floyd with D[i][k] = 3 and D[k][j] = 4, an
        // old 6 stays since 7 is not shorter, while an old 9 becomes 3 + 4.
        if (richtig == Matrixvorher(F, i))
            satz = floyd ? feld + " bleibt " + Entfernung(richtig) + ": der Weg über " + K + " (D[" + I + "][" + K +
                               "] + D[" + K + "][" + J + "]) ist nicht kürzer."
                         : feld + " bleibt " + Matrixzelle(false, richtig) + ": über " + K + " führt kein neuer Weg.";
        else if (floyd)
            satz = feld + " wird D[" + I + "][" + K + "] + D[" + K + "][" + J + "] = " + Entfernung(D[i][k]) + " + " +
                   Entfernung(D[k][j]) + ", nicht " + Entfernung(wert) + ".";
        else
            satz = feld + " wird 1: " + J + " ist über " + K + " von " + I + " aus erreichbar.";
        hinweis += (hinweis.empty() ? "" : " ") + satz;
    }
    return hinweis;
}
