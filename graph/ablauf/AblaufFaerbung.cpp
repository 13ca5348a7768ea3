/*
 * Plays back the greedy colourings and the search for the chromatic number, and lays out the
 * working table that goes with their steps. The two greedy orders share one observer, told apart
 * by the command and the listing they bring along; the exact search has its own, which also
 * follows dead ends and restarts. Both observers read the algorithm's state by reference at each
 * event and copy it into the snapshot S. ArbeitsstandFaerbung later works from such a snapshot
 * alone.
 */
#include "graph/ablauf/AblaufFaerbung.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Faerbung.h"
#include "rtl/Convert.h"

#include <span>
#include <string>

namespace {

using rtl::IntToStr;

// Zeile() is consteval, and the greedy orders share one observer over two
// listings: their steps find their lines when they run. Both listings have
// every line asked for (static_assert below).
std::int32_t Zeilennummer(std::span<const TPseudozeile> code, std::string_view anfang)
{
    // The first line that begins with the words wins. If none does, the result is 0, which is also
    // the number of the first line.
    for (std::size_t i = 0; i < code.size(); ++i)
        if (std::string_view(code[i].Text).starts_with(anfang))
            return static_cast<std::int32_t>(i);
    return 0;
}

// The end where there is nothing to colour; empty where there is.
std::string Ohne(const TGraph& G, std::int32_t schleife)
{
    // A loop is checked first, as it rules out any colouring. An empty result tells the caller to
    // write its ordinary closing sentence.
    if (schleife != 0)
        return "Keine Färbung möglich: " + Name(G, schleife) + " hat eine Schlinge und wäre sein eigener Nachbar.";
    return GenutzteKnoten(G) == 0 ? "Fertig: ohne Knoten gibt es nichts zu färben." : "";
}

// Serves both greedy orders: Geordnet shows the order once, Gefaerbt then makes one step per
// coloured node, and Beende closes.
class TFaerbungsschrittbeobachter : public TFaerbungsbeobachter,
                                    public TSchrittbeobachter<TFaerbungsschrittbeobachter> {
public:
    // The listing and the state are only referred to, so both must outlive the observer.
    TFaerbungsschrittbeobachter(const TGraph& G, TBefehl befehl, std::span<const TPseudozeile> code,
                                const TFaerbungszustand& Z, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Code(code), Z(Z), WelshPowell(befehl == TBefehl::FaerbenWelshPowell)
    {
        S.Befehl = befehl;
        S.Text = GenutzteKnoten(G) == 0 ? "Der Graph hat keinen Knoten." : "Noch hat kein Knoten eine Farbe.";
    }

    void Geordnet()
    {
        NeuerSchritt();
        const std::int32_t n = GenutzteKnoten(G);
        std::string folge;
        for (std::int32_t k = 1; k <= n; ++k) {
            // Platz is the reverse of Reihenfolge: if node 5 comes second, Reihenfolge[2] is 5 and
            // Platz[5] is 2.
            const std::int32_t v = Z.Reihenfolge[k];
            S.Faerbung.Reihenfolge.Anhaengen(v);
            S.Faerbung.Platz[v] = k;
            S.Faerbung.Grad[v] = Z.Grad[v];
            folge += (folge.empty() ? "" : ", ") + Name(G, v) + (WelshPowell ? " (" + IntToStr(Z.Grad[v]) + ")" : "");
        }
        S.Zeile = 0;
        S.Text = WelshPowell ? "Die Knoten nach ihrem Grad, den höchsten zuerst, gleiche Grade nach ihrer Nummer: " +
                                   folge + "."
                             : "Die Knoten kommen in der Reihenfolge der Knotenliste dran: " + folge + ".";
    }

    // The state must already count the new colour when this is called, since the sentence compares
    // f with the number of colours in Z.
    void Gefaerbt(std::int32_t v, std::int32_t f)
    {
        NeuerSchritt();
        ArbeiteAn(S, v);
        S.Faerbung.Farbe[v] = f;
        S.Faerbung.Nachbarfarben = Z.Nachbarfarben;
        S.Faerbung.Farben = Z.Farben;
        S.Zeile = Zeilennummer(Code, "gib v");
        const std::string X = Name(G, v);
        // Having the highest number does not make a colour new. With three colours in use and f =
        // 3, it is new only if no other node has colour 3 yet, which Neu looks up.
        S.Text = (Z.Nachbarfarben == 0 ? "Kein Nachbar von " + X + " hat schon eine Farbe"
                                       : "Die gefärbten Nachbarn von " + X + " haben die Farben " +
                                             Farbliste(Z.Nachbarfarben)) +
                 ": " + X + " bekommt Farbe " + IntToStr(f) + (f == Z.Farben && Neu(f) ? ", eine neue." : ".");
    }

    void Beende()
    {
        NeuerSchritt();
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            S.Knoten[i] = TKnotenphase::Fertig;
        S.Aktuell = 0;
        // No node is at hand any more, so there are no neighbours whose colours could be shown.
        S.Faerbung.Nachbarfarben = 0;
        S.Zeile = Zeilennummer(Code, "fertig");
        // Ohne covers the loop and the empty graph; the ordinary sentence is written only if it
        // returns nothing.
        S.Text = Ohne(G, Z.Schleife);
        if (S.Text.empty())
            S.Text = "Fertig: jeder Knoten hat eine Farbe, keine zwei Nachbarn dieselbe; " +
                     Anzahl(Z.Farben, "Farbe", "Farben") + ".";
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    // Whether no node before this one has colour f.
    bool Neu(std::int32_t f) const
    {
        // The current node is left out because Gefaerbt has already entered f for it, and it would
        // otherwise always find itself.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            if (i != S.Aktuell && S.Faerbung.Farbe[i] == f)
                return false;
        return true;
    }

    const TGraph& G;
    std::span<const TPseudozeile> Code;
    const TFaerbungszustand& Z;
    const bool WelshPowell;
    TSchritt S;
};

// The exact search: the partial colouring as it stands, with its counts.
class TChromatischschrittbeobachter : public TChromatischbeobachter,
                                      public TSchrittbeobachter<TChromatischschrittbeobachter> {
public:
    TChromatischschrittbeobachter(const TGraph& G, const TFaerbungszustand& Z, const TChromatisch& C, TWiedergabe& W)
        : TSchrittbeobachter(W), G(G), Z(Z), C(C)
    {
        S.Befehl = TBefehl::ChromatischeZahl;
        S.Text = GenutzteKnoten(G) == 0 ? "Der Graph hat keinen Knoten." : "Noch hat kein Knoten eine Farbe.";
    }

    // Begins an attempt with k colours. The colours of the last attempt are wiped, but the counts
    // of tries and dead ends run on, so the closing sentence gives totals over all attempts.
    void Suche(std::int32_t k)
    {
        NeuerSchritt();
        const std::int32_t n = GenutzteKnoten(G);
        for (std::int32_t i = 1; i <= n; ++i) {
            S.Knoten[i] = TKnotenphase::Unbesucht;
            S.Faerbung.Farbe[i] = 0;
        }
        // The order is the same for every attempt and is copied just once; appending it again
        // would list each node twice.
        if (S.Faerbung.Reihenfolge.Anzahl == 0)
            for (std::int32_t p = 1; p <= n; ++p) {
                S.Faerbung.Reihenfolge.Anhaengen(Z.Reihenfolge[p]);
                S.Faerbung.Platz[Z.Reihenfolge[p]] = p;
                S.Faerbung.Grad[Z.Reihenfolge[p]] = Z.Grad[Z.Reihenfolge[p]];
            }
        S.Aktuell = 0;
        S.Faerbung.Nachbarfarben = 0;
        S.Faerbung.Farben = k;
        S.Zeile = Zeilennummer(ChromatischCode, "versuche");
        // An attempt with as many colours as the largest clique has nodes is the first one, and
        // its sentence gives the reason for that number. With a clique of three, k = 3 names its
        // nodes and k = 4 says that the search starts over. The clique is stored from index 1,
        // hence the span from there.
        S.Text = k == C.Cliquengroesse
                     ? (k <= 1 ? "Die Suche beginnt mit 1 Farbe."
                               : "Die größte Clique hat " + IntToStr(k) + " Knoten, " +
                                     Aufzaehlung(G, std::span<const std::int32_t>(&C.Clique[1], k)) +
                                     ": so viele Farben braucht es mindestens. Die Suche beginnt mit " + IntToStr(k) +
                                     " Farben.")
                     : "Die Suche beginnt von vorn, mit " + IntToStr(k) + " Farben.";
    }

    void Versuch(std::int32_t v, std::int32_t f, std::int32_t)
    {
        NeuerSchritt();
        ++S.Faerbung.Versuche;
        // The table takes v's colour from Z, not from f, so the search has to enter it before it
        // reports the try.
        Setze(v);
        S.Faerbung.Nachbarfarben = Nachbarfarben(Z.M, Z.Farbe, GenutzteKnoten(G), v);
        S.Zeile = Zeilennummer(ChromatischCode, "nimm für v");
        S.Text = Name(G, v) + " bekommt Farbe " + IntToStr(f) + "; die gefärbten Nachbarn haben " +
                 (S.Faerbung.Nachbarfarben == 0 ? "noch keine Farbe." : Farbliste(S.Faerbung.Nachbarfarben) + ".");
    }

    // Reports that v has no colour left among those allowed. The limit in the sentence is the k
    // that Suche stored.
    void Sackgasse(std::int32_t v, std::int32_t)
    {
        NeuerSchritt();
        ++S.Faerbung.Sackgassen;
        Setze(v);
        S.Faerbung.Nachbarfarben = Nachbarfarben(Z.M, Z.Farbe, GenutzteKnoten(G), v);
        S.Knoten[v] = TKnotenphase::Aktuell;
        S.Zeile = Zeilennummer(ChromatischCode, "hat v keine");
        S.Text = "Für " + Name(G, v) + " bleibt keine Farbe bis " + IntToStr(S.Faerbung.Farben) +
                 ": die Suche geht zurück.";
    }

    void Ende(std::int32_t k, bool gefunden)
    {
        // A successful attempt makes no step of its own; Beende shows the colouring that was
        // found.
        if (gefunden)
            return;
        NeuerSchritt();
        Setze(0);
        S.Zeile = Zeilennummer(ChromatischCode, "gelingt es nicht");
        S.Text = "Mit " + IntToStr(k) + (k == 1 ? " Farbe" : " Farben") + " gelingt es nicht: jeder Versuch endete an "
                 "einem Knoten ohne freie Farbe.";
    }

    void Beende()
    {
        NeuerSchritt();
        // The final colours come from the result C, not from the search state Z that the earlier
        // steps showed.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            S.Knoten[i] = TKnotenphase::Fertig;
            S.Faerbung.Farbe[i] = C.Farbe[i];
        }
        S.Aktuell = 0;
        S.Faerbung.Nachbarfarben = 0;
        S.Faerbung.Farben = C.Zahl;
        S.Zeile = Zeilennummer(ChromatischCode, "fertig");
        S.Text = Ohne(G, C.Schleife);
        if (S.Text.empty())
            S.Text = "Fertig: die chromatische Zahl ist " + IntToStr(C.Zahl) + "; die Suche hat " +
                     IntToStr(S.Faerbung.Versuche) + " Farben versucht und ist " + IntToStr(S.Faerbung.Sackgassen) +
                     "-mal zurückgegangen.";
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    // The partial colouring as it stands, v the node at hand.
    void Setze(std::int32_t v)
    {
        // All nodes are copied anew, because going back also takes colours away; entering just v
        // would leave old ones standing. A colour of 0 means none.
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
            S.Faerbung.Farbe[i] = Z.Farbe[i];
            S.Knoten[i] = Z.Farbe[i] > 0 ? TKnotenphase::Besucht : TKnotenphase::Unbesucht;
        }
        S.Aktuell = v;
        // Set after the loop, which has just given v the phase of an ordinary node.
        if (v != 0)
            S.Knoten[v] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TFaerbungszustand& Z;
    const TChromatisch& C;
    TSchritt S;
};

// Command, listing and order have to belong together: the command decides the wording, the listing
// the marked lines, and the order what the algorithm does.
void Spiele(const TGraph& G, TBefehl befehl, std::span<const TPseudozeile> code, TFaerbeordnung ordnung,
            TWiedergabe& W)
{
    TFaerbungszustand Z;
    TFaerbungsschrittbeobachter B(G, befehl, code, Z, W);
    beobachtet::Faerbe(G, ordnung, Z, B);
    B.Beende();
}

} // namespace

// The lines the steps name must be there.
static_assert(Zeile(GreedyCode, "gib v") == 3 && Zeile(WelshPowellCode, "gib v") == 4);

void SpieleGreedy(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele(G, TBefehl::FaerbenGreedy, GreedyCode, TFaerbeordnung::Knotenliste, W);
}

void SpieleWelshPowell(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    Spiele(G, TBefehl::FaerbenWelshPowell, WelshPowellCode, TFaerbeordnung::WelshPowell, W);
}

void SpieleChromatisch(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    // State and result are declared before the observer, which keeps references to both and reads
    // them while the search runs.
    TFaerbungszustand Z;
    TChromatisch C;
    TChromatischschrittbeobachter B(G, Z, C, W);
    beobachtet::ChromatischeZahl(G, Z, C, B);
    B.Beende();
}

// Bit f of the mask stands for colour f, from 1 to 31; bit 0 is not read. A mask of 10 has bits 1
// and 3 set and gives "1, 3", and a mask without colours gives a dash.
std::string Farbliste(std::uint32_t farben)
{
    std::string text;
    for (std::int32_t f = 1; f <= 31; ++f)
        if ((farben >> f) & 1u)
            text += (text.empty() ? "" : ", ") + IntToStr(f);
    return text.empty() ? "–" : text;
}

// Neighbour colours appear only in the row of the current node, since the snapshot holds them for
// that node alone. Places and colours that are still 0 are left as empty cells.
void ArbeitsstandFaerbung(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    const TFaerbungsstand& F = S.Faerbung;
    TTafel T{"Färbung", {"Knoten", "Platz", "Nachbarfarben", "Farbe"}, {}};
    for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i) {
        const bool jetzt = i == S.Aktuell;
        T.Zeilen.push_back({{Name(G, i)},
                            {F.Platz[i] > 0 ? IntToStr(F.Platz[i]) : ""},
                            {jetzt ? Farbliste(F.Nachbarfarben) : ""},
                            {F.Farbe[i] > 0 ? IntToStr(F.Farbe[i]) : "", jetzt, false, jetzt ? "gewählt" : ""}});
    }
    A.Tafeln.push_back(std::move(T));
    // The plain greedy order follows the node list and not the degrees, so they are left out
    // there. For the others they appear once the order is known, listed in that order.
    if (S.Befehl != TBefehl::FaerbenGreedy && F.Reihenfolge.Anzahl > 0) {
        std::string grade;
        for (const std::int32_t v : F.Reihenfolge.Belegt())
            grade += (grade.empty() ? "" : ", ") + Name(G, v) + " " + IntToStr(F.Grad[v]);
        A.Angaben.push_back("Grade: " + grade);
    }
    // In the exact search Farben is the number of colours being tried, and in the last step the
    // result; in the greedy runs it is the number used so far.
    if (S.Befehl == TBefehl::ChromatischeZahl) {
        A.Angaben.push_back("Suche mit " + IntToStr(F.Farben) + " Farben");
        A.Angaben.push_back("Versuche: " + IntToStr(F.Versuche) + ", zurückgegangen: " + IntToStr(F.Sackgassen));
    } else {
        A.Angaben.push_back("Farben bisher: " + IntToStr(F.Farben));
    }
}
