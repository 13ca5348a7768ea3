#include "graph/ablauf/AblaufFaerbung.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Faerbung.h"
#include "rtl/Convert.h"

#include <span>
#include <string>

namespace {

using rtl::IntToStr;

class TFaerbungsschrittbeobachter : public TFaerbungsbeobachter,
                                    public TSchrittbeobachter<TFaerbungsschrittbeobachter> {
public:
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

    void Gefaerbt(std::int32_t v, std::int32_t f)
    {
        NeuerSchritt();
        if (S.Aktuell != 0)
            S.Knoten[S.Aktuell] = TKnotenphase::Fertig;
        S.Aktuell = v;
        S.Knoten[v] = TKnotenphase::Aktuell;
        S.Faerbung.Farbe[v] = f;
        S.Faerbung.Nachbarfarben = Z.Nachbarfarben;
        S.Faerbung.Farben = Z.Farben;
        S.Zeile = Zeile(Code, "gib v");
        const std::string X = Name(G, v);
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
        S.Faerbung.Nachbarfarben = 0;
        S.Zeile = Zeile(Code, "fertig");
        if (Z.Schleife != 0)
            S.Text = "Keine Färbung möglich: " + Name(G, Z.Schleife) + " hat eine Schlinge und wäre sein eigener "
                                                                       "Nachbar.";
        else if (GenutzteKnoten(G) == 0)
            S.Text = "Fertig: ohne Knoten gibt es nichts zu färben.";
        else
            S.Text = "Fertig: jeder Knoten hat eine Farbe, keine zwei Nachbarn dieselbe; " +
                     Anzahl(Z.Farben, "Farbe", "Farben") + ".";
        Schluss();
    }

    TSchritt Zustand() const { return S; }

private:
    // Whether no node before this one has colour f.
    bool Neu(std::int32_t f) const
    {
        for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
            if (i != S.Aktuell && S.Faerbung.Farbe[i] == f)
                return false;
        return true;
    }

    // Zeile() is consteval; the steps look their lines up at run time here.
    static std::int32_t Zeile(std::span<const TPseudozeile> code, std::string_view anfang)
    {
        for (std::size_t i = 0; i < code.size(); ++i)
            if (std::string_view(code[i].Text).starts_with(anfang))
                return static_cast<std::int32_t>(i);
        return 0;
    }

    const TGraph& G;
    std::span<const TPseudozeile> Code;
    const TFaerbungszustand& Z;
    const bool WelshPowell;
    TSchritt S;
};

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

std::string Farbliste(std::uint32_t farben)
{
    std::string text;
    for (std::int32_t f = 1; f <= 31; ++f)
        if ((farben >> f) & 1u)
            text += (text.empty() ? "" : ", ") + IntToStr(f);
    return text.empty() ? "–" : text;
}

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
    if (S.Befehl == TBefehl::FaerbenWelshPowell && F.Reihenfolge.Anzahl > 0) {
        std::string grade;
        for (const std::int32_t v : F.Reihenfolge.Belegt())
            grade += (grade.empty() ? "" : ", ") + Name(G, v) + " " + IntToStr(F.Grad[v]);
        A.Angaben.push_back("Grade: " + grade);
    }
    A.Angaben.push_back("Farben bisher: " + IntToStr(F.Farben));
}
