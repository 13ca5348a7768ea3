/*
 * Plays the algorithms of Floyd and Warshall on a matrix as explained steps and builds the matrix
 * panel for a step. One observer serves both, with a flag choosing texts and pseudocode lines. The
 * run works on the matrix in Z and reports the start of a pass and each improved cell; the
 * observer carries the change over into its own copy in S, so that a step shows the matrix as it
 * was at that moment. The play functions call Beende after the run, which adds the closing step
 * and, where no pass took place, the start matrix as well.
 */
#include "graph/ablauf/AblaufMatrix.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Matrix.h"
#include "rtl/Convert.h"

#include <string>

namespace {

namespace ZeileFloyd {
constexpr std::int32_t Anfang = Zeile(FloydCode, "D := "), Durchgang = Zeile(FloydCode, "für k := "),
                       Besser = Zeile(FloydCode, "D[i][j] := "), Negativ = Zeile(FloydCode, "ist D[i][i] < 0"),
                       Ende = Zeile(FloydCode, "fertig: ");
}

namespace ZeileWarshall {
constexpr std::int32_t Anfang = Zeile(WarshallCode, "R := "), Durchgang = Zeile(WarshallCode, "für k := "),
                       Besser = Zeile(WarshallCode, "R[i][j] := "), Ende = Zeile(WarshallCode, "fertig: ");
}

// "D[A][B]".
std::string Feld(const TGraph& G, bool floyd, std::int32_t i, std::int32_t j)
{
    return std::string(floyd ? "D[" : "R[") + Name(G, i) + "][" + Name(G, j) + "]";
}

// Every changed cell is a step, and every pass begins with one, so that a
// pass that changes nothing shows too.
class TMatrixschrittbeobachter : public TMatrixbeobachter, public TSchrittbeobachter<TMatrixschrittbeobachter> {
public:
    TMatrixschrittbeobachter(const TGraph& G, bool floyd, const TMatrixzustand& Z, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Floyd(floyd), Z(Z)
    {
        S.Befehl = floyd ? TBefehl::Floyd : TBefehl::Warshall;
    }

    // The start matrix is in Z once the run has set it up.
    void Anfang()
    {
        // This is the one place where the whole matrix is copied; later steps take over single
        // cells. It therefore has to run before the first pass changes anything, and not in the
        // constructor, where the run has not filled Z yet.
        S.Matrix.D = Z.D;
        S.Zeile = Floyd ? ZeileFloyd::Anfang : ZeileWarshall::Anfang;
        S.Text = Floyd ? Passmatrixname(true, 0) + ": das Gewicht jeder Kante, 0 auf der Diagonale, ∞ wo keine Kante ist."
                       : Passmatrixname(false, 0) + ": 1 für jede Kante, sonst 0; ein Knoten erreicht sich selbst nur über "
                                                "eine Schlinge oder einen Kreis.";
        Zeige();
    }

    void Durchgang(std::int32_t k)
    {
        // Pass 1 is the first report of a run, so the start matrix is shown here, before Beginne
        // opens the step of the pass itself.
        if (k == 1)
            Anfang();
        Beginne();
        // The marks gather over one pass and are wiped at the start of the next, so the panel can
        // count the cells changed in this pass so far.
        S.Matrix.Geaendert = {};
        S.Matrix.Durchgang = k;
        S.Aktuell = k;
        const std::string K = Name(G, k);
        S.Zeile = Floyd ? ZeileFloyd::Durchgang : ZeileWarshall::Durchgang;
        S.Text = "Durchgang " + rtl::IntToStr(k) + ": Wege dürfen nun über " + K + " führen. Für jedes Paar i, j: " +
                 (Floyd ? "ist D[i][" + K + "] + D[" + K + "][j] < D[i][j]?"
                        : "ist R[i][" + K + "] = 1 und R[" + K + "][j] = 1?");
        Zeige();
    }

    void Verbessert(std::int32_t i, std::int32_t k, std::int32_t j, std::int64_t alt)
    {
        Beginne();
        // Z.D[i][j] already has the new value, and alt is the one it replaced. Copying this cell
        // alone keeps S equal to Z.D as long as the run reports each change.
        S.Matrix.D[i][j] = Z.D[i][j];
        S.Matrix.Geaendert[i][j] = true;
        S.Matrix.Zeile = i;
        S.Matrix.Spalte = j;
        const std::string feld = Feld(G, Floyd, i, j);
        if (Floyd) {
            S.Zeile = ZeileFloyd::Besser;
            // With D[i][k] = 2, D[k][j] = 4 and alt = 9 the text ends in 2 + 4 = 6 < 9. alt goes
            // through Entfernung because it can still be infinite, where no path was known before.
            S.Text = Feld(G, true, i, k) + " + " + Feld(G, true, k, j) + " < " + feld + ": " +
                     rtl::IntToStr(Z.D[i][k]) + " + " + rtl::IntToStr(Z.D[k][j]) + " = " + rtl::IntToStr(Z.D[i][j]) +
                     " < " + Entfernung(alt) + ", also " + feld + " := " + rtl::IntToStr(Z.D[i][j]) + " über " +
                     Name(G, k) + ".";
            // The diagonal starts at 0, so a value below it means a way from i back to i with
            // negative weight: 3 to k and −5 back make −2. The text is added to that of the
            // improvement, so both share one step.
            if (i == j && Z.D[i][j] < 0) {
                S.Matrix.Negativ = i;
                S.Zeile = ZeileFloyd::Negativ;
                S.Text += " " + feld + " ist negativ: es gibt einen Kreis negativen Gewichts durch " + Name(G, i) +
                          ", kürzeste Entfernungen gibt es dann nicht. Abbruch.";
            }
        } else {
            S.Zeile = ZeileWarshall::Besser;
            S.Text = Feld(G, false, i, k) + " = 1 und " + Feld(G, false, k, j) + " = 1: " + Name(G, j) +
                     " ist von " + Name(G, i) + " aus über " + Name(G, k) + " erreichbar, " + feld + " := 1.";
        }
        Zeige();
    }

    void Beende(std::int32_t negativ)
    {
        const std::int32_t n = GenutzteKnoten(G);
        // A run without a pass, or one stopped by a loop, has not shown its start yet.
        if (S.Matrix.Durchgang == 0)
            Anfang();
        // No pass has begun, so the negative value was there from the start as a loop. The note is
        // appended to the text Anfang has just set, which is why it comes before Beginne opens the
        // closing step. Here negativ is a node number, 0 if there is no negative cycle.
        if (negativ != 0 && S.Matrix.Durchgang == 0) {
            S.Matrix.Negativ = negativ;
            S.Zeile = ZeileFloyd::Negativ;
            S.Text += " Die Schlinge an " + Name(G, negativ) +
                      " hat ein negatives Gewicht: ein Kreis negativen Gewichts, kürzeste Entfernungen gibt es dann "
                      "nicht. Abbruch.";
        }
        Beginne();
        S.Aktuell = 0;
        S.Matrix.Zeile = S.Matrix.Spalte = 0;
        if (negativ != 0) {
            S.Zeile = ZeileFloyd::Negativ;
            S.Text = (S.Matrix.Durchgang == 0 ? std::string("Abbruch vor dem ersten Durchgang: ")
                                              : "Abbruch in Durchgang " + rtl::IntToStr(S.Matrix.Durchgang) + ": ") +
                     Feld(G, true, negativ, negativ) +
                     " < 0, es gibt einen Kreis negativen Gewichts durch " + Name(G, negativ) + ".";
        } else {
            // Ordered pairs are counted, so two nodes with no way in either direction count as 2.
            // The diagonal is left out, because in Warshall's matrix a node without a loop or
            // cycle has 0 there and would count as not connected.
            std::int64_t offen = 0;
            for (std::int32_t i = 1; i <= n; ++i)
                for (std::int32_t j = 1; j <= n; ++j)
                    offen += i != j && (Floyd ? Z.D[i][j] >= Unendlich : Z.D[i][j] == 0) ? 1 : 0;
            S.Zeile = Floyd ? ZeileFloyd::Ende : ZeileWarshall::Ende;
            S.Text = "Fertig nach " + Anzahl(n, "Durchgang", "Durchgängen") + ": " +
                     (Floyd ? Passmatrixname(true, n) + " enthält die kürzesten Entfernungen"
                            : Passmatrixname(false, n) + " zeigt, wer wen erreicht") +
                     (offen == 0 ? "; jeder Knoten erreicht jeden anderen."
                                 : "; " + Anzahl(offen, "Paar ist", "Paare sind") + " nicht verbunden.");
        }
        Zeige();
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    void Beginne()
    {
        NeuerSchritt();
        // 0 stands for no pair; without this a step would still show the cell of the step before.
        S.Matrix.Zeile = S.Matrix.Spalte = 0;
    }

    // Node k stands out during its pass, and the pair of the changed cell.
    void Zeige()
    {
        // Later marks win over earlier ones: a node that is both k and an end of the changed pair
        // shows as Aktuell. The phases are set afresh, so no mark is left from the step before.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = TKnotenphase::Unbesucht;
        if (S.Matrix.Zeile != 0) {
            S.Knoten[S.Matrix.Zeile] = TKnotenphase::Besucht;
            S.Knoten[S.Matrix.Spalte] = TKnotenphase::Besucht;
        }
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const bool Floyd;
    const TMatrixzustand& Z;
    TSchritt S;
};

void Tafel(const TGraph& G, const TSchritt& S, bool floyd, TArbeitsstand& A)
{
    // Works from the step alone, for both algorithms. For n nodes there are n rows of n + 1 cells,
    // the first with the name of the node the way starts from. The closing step keeps the number
    // and marks of the last pass, so its panel still shows what that pass changed.
    const std::int32_t n = GenutzteKnoten(G);
    const TMatrixstand& M = S.Matrix;
    TTafel T{Passmatrixname(floyd, M.Durchgang) +
                 (M.Durchgang == 0 ? " (Anfang)" : " (Durchgang " + rtl::IntToStr(M.Durchgang) + ")"),
             {"von \\ nach"},
             {}};
    for (std::int32_t j = 1; j <= n; ++j)
        T.Kopf.push_back(Name(G, j));
    std::int32_t geaendert = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        std::vector<TZelle> zeile{{Name(G, i), false}};
        for (std::int32_t j = 1; j <= n; ++j) {
            const bool neu = M.Geaendert[i][j];
            geaendert += neu ? 1 : 0;
            zeile.push_back({Matrixzelle(floyd, M.D[i][j]), neu, false, neu ? "geändert" : ""});
        }
        T.Zeilen.push_back(std::move(zeile));
    }
    A.Tafeln.push_back(std::move(T));
    A.Angaben.push_back(M.Durchgang == 0 ? std::string("Noch kein Durchgang")
                                         : "Durchgang " + rtl::IntToStr(M.Durchgang) + " von " + rtl::IntToStr(n) +
                                               ", über " + Name(G, M.Durchgang));
    A.Angaben.push_back("In diesem Durchgang geändert: " + Anzahl(geaendert, "Zelle", "Zellen"));
    if (M.Negativ != 0)
        A.Angaben.push_back("Kreis negativen Gewichts durch " + Name(G, M.Negativ));
}

} // namespace

std::string Passmatrixname(bool floyd, std::int32_t k)
{
    static const char* const hoch[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string name = floyd ? "D" : "R";
    // The number is written digit by digit, so 12 becomes ¹². A negative k is taken as 0, since
    // its minus sign would give an index outside the table.
    const std::string ziffern = rtl::IntToStr(k < 0 ? 0 : k);
    for (const char c : ziffern)
        name += hoch[c - '0'];
    return name;
}

std::string Matrixzelle(bool floyd, std::int64_t wert)
{
    // For Warshall any value other than 0 counts as reachable.
    return floyd ? Entfernung(wert) : wert != 0 ? "1" : "0";
}

void SpieleFloyd(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // Z is still unfilled when the observer is made, which just keeps the reference; the run sets
    // up the matrix before its first report.
    TMatrixzustand Z;
    TMatrixschrittbeobachter B(G, true, Z, W);
    const std::int32_t negativ = beobachtet::Floyd(G, Z, B);
    B.Beende(negativ);
}

void SpieleWarshall(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TMatrixzustand Z;
    TMatrixschrittbeobachter B(G, false, Z, W);
    beobachtet::Warshall(G, Z, B);
    // Reachability knows no negative cycle, so 0 is passed and Beende takes the branch for a
    // finished run.
    B.Beende(0);
}

void ArbeitsstandFloyd(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Tafel(G, S, true, A);
}

void ArbeitsstandWarshall(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    Tafel(G, S, false, A);
}
