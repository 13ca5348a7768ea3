/*
 * Writes a drawing of a graph as TikZ source, either the bare picture or a small LaTeX document
 * around it. Bild does the work for both: it asks Ausgabe for the nodes and lines to print, gives
 * each node a TikZ name, and appends styles, colours, nodes, lines and labels to one string. The
 * order counts, because a line refers to nodes by name and TikZ paints later items over earlier
 * ones. Places go through Koordinate, which turns the y axis over. Text to be typeset goes through
 * TeXText, while text in % comments does not.
 */
#include "graph/datei/TikzAusgabe.h"

#include "graph/bild/Farben.h"
#include "graph/bild/Palette.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Bildformat.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using rtl::IntToStr;

// Characters only the T1 encoding has; LaTeX gives them in any font that
// comes with it.
std::string InT1(const char* befehl)
{
    return std::string("{\\fontencoding{T1}\\selectfont") + befehl + "}";
}

// A code point and the TeX text for it. An entry that ends in a command name of letters carries
// {}, so that a following letter can't run into the name; the entries of NurT1 need none, because
// InT1 closes a brace behind them.
struct TZeichenform {
    char32_t Zeichen;
    const char* TeX;
};

// TeX's own characters, and ASCII that the old text fonts show otherwise.
constexpr TZeichenform Ascii[] = {
    {'#', "\\#"},
    {'$', "\\$"},
    {'%', "\\%"},
    {'&', "\\&"},
    {'_', "\\_"},
    {'{', "\\{"},
    {'}', "\\}"},
    {'~', "\\textasciitilde{}"},
    {'^', "\\textasciicircum{}"},
    {'\\', "\\textbackslash{}"},
    {'<', "\\textless{}"},
    {'>', "\\textgreater{}"},
    {'|', "\\textbar{}"},
};

// From U+00A0 to U+00FF, in order; null where T1 is needed.
constexpr const char* Latin1[96] = {
    "~", "\\textexclamdown{}", "\\textcent{}", "\\pounds{}", "\\textcurrency{}", "\\textyen{}", "\\textbrokenbar{}",
    "\\S{}", "\\\"{}", "\\copyright{}", "\\textordfeminine{}", nullptr, "$\\neg$", "-", "\\textregistered{}", "\\={}",
    "\\textdegree{}", "$\\pm$", "$^2$", "$^3$", "\\'{}", "$\\mu$", "\\P{}", "$\\cdot$", "\\c{}", "$^1$",
    "\\textordmasculine{}", nullptr, "$\\frac14$", "$\\frac12$", "$\\frac34$", "\\textquestiondown{}",
    // U+00C0
    "\\`A", "\\'A", "\\^A", "\\~A", "\\\"A", "\\AA{}", "\\AE{}", "\\c{C}", "\\`E", "\\'E", "\\^E", "\\\"E", "\\`I",
    "\\'I", "\\^I", "\\\"I", nullptr, "\\~N", "\\`O", "\\'O", "\\^O", "\\~O", "\\\"O", "$\\times$", "\\O{}", "\\`U",
    "\\'U", "\\^U", "\\\"U", "\\'Y", nullptr, "\\ss{}",
    // U+00E0
    "\\`a", "\\'a", "\\^a", "\\~a", "\\\"a", "\\aa{}", "\\ae{}", "\\c{c}", "\\`e", "\\'e", "\\^e", "\\\"e",
    "\\`\\i{}", "\\'\\i{}", "\\^\\i{}", "\\\"\\i{}", nullptr, "\\~n", "\\`o", "\\'o", "\\^o", "\\~o", "\\\"o",
    "$\\div$", "\\o{}", "\\`u", "\\'u", "\\^u", "\\\"u", "\\'y", nullptr, "\\\"y",
};

// The six code points that are null in Latin1 have to stand here, or Haenge would write them as
// "?".
constexpr TZeichenform NurT1[] = {
    {0xAB, "\\guillemotleft"}, {0xBB, "\\guillemotright"}, {0xD0, "\\DH"}, {0xDE, "\\TH"}, {0xF0, "\\dh"},
    {0xFE, "\\th"}, {0x201A, "\\quotesinglbase"}, {0x201E, "\\quotedblbase"}, {0x2039, "\\guilsinglleft"},
    {0x203A, "\\guilsinglright"}, {'"', "\\textquotedbl"},
};

// The rest of the code page, and what the program's own texts use.
constexpr TZeichenform Weitere[] = {
    {0x20AC, "\\texteuro{}"}, {0x0192, "\\textflorin{}"}, {0x2026, "\\ldots{}"}, {0x2020, "\\dag{}"},
    {0x2021, "\\ddag{}"}, {0x02C6, "\\^{}"}, {0x2030, "\\textperthousand{}"}, {0x0160, "\\v{S}"}, {0x0152, "\\OE{}"},
    {0x017D, "\\v{Z}"}, {0x2018, "`"}, {0x2019, "'"}, {0x201C, "``"}, {0x201D, "''"}, {0x2022, "\\textbullet{}"},
    {0x2013, "--"}, {0x2014, "---"}, {0x02DC, "\\~{}"}, {0x2122, "\\texttrademark{}"}, {0x0161, "\\v{s}"},
    {0x0153, "\\oe{}"}, {0x017E, "\\v{z}"}, {0x0178, "\\\"Y"}, {0x221E, "$\\infty$"}, {0x2423, "\\textvisiblespace{}"},
    {0x2192, "$\\to$"}, {0x2264, "$\\le$"}, {0x2265, "$\\ge$"},
};

template <std::size_t N>
const char* Suche(const TZeichenform (&tafel)[N], char32_t c)
{
    for (const TZeichenform& z : tafel)
        if (z.Zeichen == c)
            return z.TeX;
    return nullptr;
}

// The first hit wins. NurT1 and Ascii have to come before the plain ASCII range, since a quotation
// mark or a # lies in that range too and would be copied bare. An ä, U+00E4, reaches Latin1 at
// index 0xE4 - 0xA0 = 68, which holds \"a.
void Haenge(std::string& tex, char32_t c)
{
    if (const char* t = Suche(NurT1, c)) {
        tex += InT1(t);
    } else if (const char* a = Suche(Ascii, c)) {
        tex += a;
    } else if (c >= 0x20 && c < 0x7F) {
        tex += static_cast<char>(c);
    } else if (c >= 0xA0 && c <= 0xFF && Latin1[c - 0xA0]) {
        tex += Latin1[c - 0xA0];
    } else if (const char* w = Suche(Weitere, c)) {
        tex += w;
    } else if ((c >= 0x2400 && c < 0x2420) || c == 0x2421) {
        // A control character's visible sign, in caret notation: ^A, ^?.
        tex += "\\textasciicircum{}";
        // Going through Haenge again matters where the caret's letter is itself special to TeX:
        // U+241C gives '@' + 28, a backslash, which comes out as \textbackslash{}. The argument
        // lies between '?' and '_', so the recursion ends after one step.
        Haenge(tex, c == 0x2421 ? U'?' : U'@' + (c - 0x2400));
    } else {
        tex += '?';
    }
}

// The drawing's units in centimetres, y upwards.
constexpr double Massstab = TikzBreite_cm / Bildseite;

// No unit is written, because TikZ reads a bare number in a coordinate as centimetres by default;
// Stile adds the unit itself for the text width.
std::string Cm(double wert)
{
    return Dezimal(wert * Massstab, 2);
}

std::string Mm(double einheiten)
{
    return Dezimal(einheiten * Massstab * 10, 2) + "mm";
}

// A point at the drawing's top, Y = 0, gets the TikZ height of 8 cm, one at Y = Bildseite gets 0,
// and the caption below the square a negative one.
std::string Koordinate(TPunkt p)
{
    // Appended piece by piece: GCC 12 warns falsely on a chain of +.
    return std::string("(").append(Cm(p.X)).append(",").append(Cm(Bildseite - p.Y)).append(")");
}

std::string Hex(TFarbe f)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", f.R, f.G, f.B);
    return text;
}

std::string Grad(double winkel)
{
    return IntToStr(std::lround(winkel * 180 / std::numbers::pi));
}

// Angles as TikZ measures them: y upwards.
double Winkel(TPunkt d)
{
    // The minus sign turns y over: d = (0, -1), straight up on the page, gives atan2(1, 0), which
    // Grad writes as 90.
    return std::atan2(-d.Y, d.X);
}

// ASCII letters and digits only: a comma, a bracket or a full stop has a meaning of its own in a
// TikZ node reference, and a byte above 0x7F would leave ASCII.
bool Einfacher(char name)
{
    return (name >= 'A' && name <= 'Z') || (name >= 'a' && name <= 'z') || (name >= '0' && name <= '9');
}

// The picture's own name of each drawn node: a letter or digit that names
// it alone where it can, else k and its number, so that any name is safe.
std::vector<std::string> Namen(const TZeichnung& Z, const TAusgabe& A)
{
    // Entry i - 1 belongs to drawn node i. The two kinds of name can't collide: one is a single
    // character, the other, like k12, has at least two.
    std::vector<std::string> namen;
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const char name = Z.Knoten[i].Name;
        // A node marked Doppelt takes the k form; with its letter it would take over the name from
        // the earlier node, and lines would end at the wrong one.
        namen.push_back(Einfacher(name) && !A.Knoten[static_cast<std::size_t>(i - 1)].Doppelt ? std::string(1, name)
                                                                                             : std::string("k").append(IntToStr(i)));
    }
    return namen;
}

// Bild appends these after the option list has closed, so the styles name colours not yet defined.
// That works because TikZ reads a style's contents when it is used, and the first \node comes
// later. A colour named in Stile needs its row here.
void Farben(std::string& tex)
{
    const std::pair<const char*, TFarbe> farben[] = {
        {"gText", Bildfarbe::Text},
        {"gKante", Bildfarbe::Kante},
        {"gKeineKante", Bildfarbe::KeineKante},
        {"gGewaehlt", Bildfarbe::Gewaehlt},
        {"gAktuell", Bildfarbe::Aktuell},
        {"gUmriss", Bildfarbe::Umriss},
        {"gPlatzhalter", Bildfarbe::Platzhalter},
        {"gPlatzhalterUmriss", Bildfarbe::PlatzhalterUmriss},
        {"gEtikettrand", Bildfarbe::Etikettrand},
        {"gWartend", Fuellfarbe(TKnotenzustand::Wartend)},
        {"gMarkiert", Fuellfarbe(TKnotenzustand::Markiert)},
        {"gBesucht", Fuellfarbe(TKnotenzustand::Besucht)},
        {"gFertig", Fuellfarbe(TKnotenzustand::Fertig)},
    };
    for (const auto& [name, farbe] : farben)
        tex += "\\definecolor{" + std::string(name) + "}{HTML}{" + Hex(farbe) + "}\n";
}

// The styles, sized as the drawing: its units times Massstab.
// A directed graph's lines carry an arrow tip at their end; plain TikZ's
// stealth tip, so that the picture needs no library.
std::string Stile(bool gerichtet)
{
    const std::string r = Mm(2 * Knotenradius);
    // The text is the inside of the option list that Bild opens, and its last entry ends with the
    // ] that closes it, so a new style goes before that one. The styles doppelt and kopie set
    // nothing, yet nodes and lines name them, so they have to stay defined. The solid in gewaehlt
    // cancels the dashes of keinekante.
    return std::string(gerichtet ? "  pfeil/.style={->, >=stealth, shorten >=" + Mm(1.5) + "},\n" : "")
           + "  knoten/.style={circle, draw=gUmriss, line width=" + Mm(3) + ", fill=white, minimum size=" + r
           + ", inner sep=0pt, text=gText, font=\\sffamily\\bfseries\\footnotesize},\n"
             "  platzhalter/.style={draw=gPlatzhalterUmriss, dash pattern=on "
           + Mm(9) + " off " + Mm(6)
           + ", fill=gPlatzhalter, text=gPlatzhalterUmriss},\n"
             "  doppelt/.style={},\n"
             "  wartend/.style={fill=gWartend},\n"
             "  markiert/.style={fill=gMarkiert, line width="
           + Mm(6)
           + "},\n"
             "  besucht/.style={fill=gBesucht},\n"
             "  fertig/.style={fill=gFertig},\n"
             "  aktuell/.style={draw=gAktuell, line width="
           + Mm(8) + "},\n  start/.style={minimum size=" + Mm(2 * Knotenradius + 9) + ", double=white, double distance="
           + Mm(5) + ", line width=" + Mm(4) + "},\n  kante/.style={draw=gKante, line width=" + Mm(3)
           + "},\n"
             "  keinekante/.style={draw=gKeineKante, dash pattern=on "
           + Mm(12) + " off " + Mm(9)
           + "},\n"
             "  kopie/.style={},\n"
             "  gewaehlt/.style={draw=gGewaehlt, solid, line width="
           + Mm(9) + "},\n  betrachtet/.style={draw=gAktuell, line width=" + Mm(9) + ", dash pattern=on " + Mm(22.5)
           + " off " + Mm(10.8) + "},\n  gewicht/.style={draw=gEtikettrand, line width=" + Mm(1.5)
           + ", fill=white, inner xsep=" + Mm(6) + ", inner ysep=0pt, minimum height=" + Mm(2 * 0.62 * Gewichtsschrift)
           + ", text=gText, font=\\sffamily\\scriptsize},\n"
             "  blass/.style={text=gKante},\n"
             "  rahmengewaehlt/.style={draw=gGewaehlt, line width="
           + Mm(3) + "},\n  rahmenbetrachtet/.style={draw=gAktuell, line width=" + Mm(3)
           + "},\n  nummer/.style={circle, fill=gGewaehlt, text=white, inner sep=0pt, minimum size="
           + Mm(2 * Nummernradius)
           + ", font=\\sffamily\\bfseries\\tiny},\n"
             "  nummerbetrachtet/.style={fill=gAktuell},\n"
             "  knotennummer/.style={fill=gUmriss},\n"
             "  wert/.style={draw=gUmriss, line width="
           + Mm(2) + ", fill=white, inner xsep=" + Mm(6) + ", inner ysep=0pt, minimum height="
           + Mm(2 * 0.62 * Wertschrift)
           + ", text=gText, font=\\sffamily\\bfseries\\scriptsize},\n"
             "  unterschrift/.style={text=gText, font=\\sffamily\\scriptsize, text width="
           + Cm(Bildseite - 20) + "cm, align=center}]\n";
}

// TikZ applies options from left to right, so their order decides what wins: a palette colour
// replaces the fill of placeholder and state, aktuell the colour of the outline, and start, coming
// last, the line width. A node with both aktuell and start is drawn in gAktuell, but with width 4
// instead of 8.
std::string Knotenstil(const TBildknoten& k, const TAusgabeknoten& aus)
{
    std::string stil = "knoten";
    if (aus.Platzhalter)
        stil += ", platzhalter";
    if (aus.Doppelt)
        stil += ", doppelt";
    // The word goes in as an option, so it has to be the name of a style in Stile; null adds
    // nothing.
    if (const char* zustand = Zustandswort(k.Marke.Zustand))
        stil += std::string(", ") + zustand;
    if (k.Marke.Farbe > 0) {
        // A colouring's colours are too many for names of their own.
        const auto rgb = [](TFarbe f) {
            return "{rgb,255:red," + IntToStr(f.R) + ";green," + IntToStr(f.G) + ";blue," + IntToStr(f.B) + "}";
        };
        const TFarbe fuellung = Palettenfarbe(k.Marke.Farbe);
        stil += ", fill=" + rgb(fuellung) + ", text=" + rgb(Schriftfarbe(fuellung));
    }
    if (k.Marke.Aktuell)
        stil += ", aktuell";
    if (k.Marke.Start)
        stil += ", start";
    return stil;
}

// The edge line for a comment, its names as the drawing shows them.
std::string Kantenname(const TGraph& G, const TBildkante& linie)
{
    if (linie.Kante < 1 || linie.Kante > GenutzteKanten(G))
        return {};
    const TKante& kante = G.Kanten[linie.Kante];
    return Anzeigename(kante.Von) + Anzeigename(kante.Nach) + "," + IntToStr(kante.Gewicht) + " (Zeile " + IntToStr(linie.Kante)
           + ")";
}

// The drawing's curve as TikZ says it: straight, bent to one side by an
// angle, or a loop by the directions it leaves and enters its node.
std::string Weg(const TAusgabelinie& aus, const TZeichnung& Z, const std::vector<std::string>& namen)
{
    const TBildkante& linie = *aus.Linie;
    const TKurve& k = linie.Kurve;
    // Drawn nodes count from 1, the list of names from 0. A name without an anchor lets TikZ start
    // and end the path at the node's rim.
    const std::string von = "(" + namen[static_cast<std::size_t>(aus.Von - 1)] + ")";
    const std::string nach = "(" + namen[static_cast<std::size_t>(aus.Nach - 1)] + ")";
    if (linie.Schleife()) {
        const TPunkt p = Z.Knoten[linie.Von].Ort;
        // Its controls as far from the node's rim as the drawing's from its middle.
        const double weite = std::max(0.0, Laenge(k.C1 - p) - Knotenradius);
        // C1 alone gives the distance for both ends. A control inside the rim gives 0 instead of a
        // negative distance.
        return von + " to[out=" + Grad(Winkel(k.C1 - p)) + ", in=" + Grad(Winkel(k.C2 - p)) + ", distance=" + Mm(weite)
               + "] " + von;
    }
    // The curve is quadratic with its control at s, written as a cubic one.
    const TPunkt s = k.A + (k.C1 - k.A) * 1.5;
    // The cubic's first control lies two thirds of the way from A to s, so 1.5 times that step
    // leads back to s. With A = (0, 0), B = (100, 0) and C1 = (100/3, 20), s is (50, 30), and o,
    // from the chord's middle to s, is (0, 30).
    const TPunkt d = k.B - k.A, o = s - (k.A + k.B) * 0.5;
    const double halb = Laenge(d) / 2, bogen = Laenge(o);
    // A nearly flat curve becomes a straight line; the test of halb also keeps a zero length out
    // of the division for lose.
    if (halb <= 0 || bogen < 0.5)
        return von + " -- " + nach;
    // The direction of the edge line: the line's start may be its end.
    const bool umgekehrt = aus.Von != linie.Von;
    // y grows downwards in the drawing: its left is TikZ's right.
    const bool links = (d.X * o.Y - d.Y * o.X < 0) != umgekehrt;
    // In the example halb is 50 and bogen 30, so the angle is atan(0.6), written as 31. The cross
    // product 100 * 30 - 0 is not negative, so a path in the curve's direction bends right;
    // written from the other end, the same curve bends left.
    const double winkel = std::atan2(bogen, halb);
    // TikZ puts the controls 0.3915 times the distance away from the rims,
    // times looseness; the drawing's lie that far from the middles.
    const double lose = std::max(0.1, ((2.0 / 3) * Laenge(s - k.A) - Knotenradius) / (0.3915 * 2 * halb));
    // lose is at least 0.1, also where the drawing's controls lie within a node's radius.
    return von + " to[bend " + (links ? "left" : "right") + "=" + Grad(winkel) + ", looseness=" + Dezimal(lose, 2)
           + "] " + nach;
}

// The mark comes last, so it replaces the colour and the dashes of keinekante. Stile defines pfeil
// only for a directed graph, so the flag passed here, from A, has to agree with the one Stile gets
// from G.
std::string Kantenstil(const TBildkante& linie, const TAusgabelinie& aus, bool gerichtet)
{
    std::string stil = gerichtet ? "kante, pfeil" : "kante";
    if (linie.Art != TKantenart::Kante)
        stil += ", keinekante";
    if (aus.Kopie)
        stil += ", kopie";
    if (linie.Markiert)
        stil += linie.Zustand == TKantenzustand::Aktuell ? ", betrachtet" : ", gewaehlt";
    return stil;
}

std::string Bild(const TGraph& G, const TZeichnung& Z)
{
    const TAusgabe A = Ausgabe(G, Z);
    const std::vector<std::string> namen = Namen(Z, A);
    std::string tex = "% " + std::string(Bildtitel) + " aus Graphen";
    // What Einzeilig returns has to be free of line breaks, since one would end the % comment and
    // turn the rest into TeX source.
    if (!Z.Unterschrift.empty())
        tex += ": " + Einzeilig(Z.Unterschrift);
    tex += "\n\\begin{tikzpicture}[\n" + Stile(G.Gerichtet);
    Farben(tex);

    tex += "% Die Knoten in der Reihenfolge der Liste, dann die Platzhalter.\n";
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        const TAusgabeknoten& aus = A.Knoten[static_cast<std::size_t>(i - 1)];
        tex += "\\node[" + Knotenstil(k, aus) + "] (" + namen[static_cast<std::size_t>(i - 1)] + ") at "
               + Koordinate(k.Ort) + " {" + TeXText(k.Anzeige) + "};";
        if (aus.Platzhalter)
            tex += " % nur in Kanten, in keiner Zeile der Liste der Knoten";
        else if (aus.Doppelt)
            tex += " % Zeile " + IntToStr(k.Knoten) + ": ein Name, den eine Zeile davor schon hat";
        tex += "\n";
    }

    tex += "% Jede Kante mit ihrer Zeile in der Liste der Kanten.\n";
    for (const TAusgabelinie& aus : A.Linien) {
        const TBildkante& linie = *aus.Linie;
        tex += "\\draw[" + Kantenstil(linie, aus, A.Gerichtet) + "] " + Weg(aus, Z, namen) + "; % " + Kantenname(G, linie);
        if (aus.Kopie)
            tex += ", noch einmal zum Knoten mit demselben Namen";
        if (const std::string art = Kantenartwort(linie); !art.empty())
            tex += ", " + art;
        tex += "\n";
    }

    tex += "% Die Gewichte, dann die Reihenfolge im Ergebnis.\n";
    for (const TAusgabelinie& aus : A.Linien) {
        const TBildkante& linie = *aus.Linie;
        std::string stil = "gewicht";
        if (linie.Art != TKantenart::Kante)
            stil += ", blass";
        if (linie.Markiert)
            stil += linie.Zustand == TKantenzustand::Aktuell ? ", rahmenbetrachtet" : ", rahmengewaehlt";
        // The label is filled white and painted after the lines, so it covers the stretch of line
        // beneath it.
        tex += "\\node[" + stil + "] at " + Koordinate(linie.Etikett.Mitte) + " {" + TeXText(linie.Gewicht) + "};\n";
    }
    for (const TAusgabelinie& aus : A.Linien)
        for (const TNummernschild& n : aus.Linie->Nummern)
            tex += std::string("\\node[nummer") + (aus.Linie->Zustand == TKantenzustand::Aktuell ? ", nummerbetrachtet" : "")
                   + "] at " + Koordinate(n.Ort) + " {" + IntToStr(n.Nummer) + "};\n";
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        if (!k.Marke.Wert.empty())
            tex += "\\node[wert] at " + Koordinate(k.WertFeld.Mitte) + " {" + TeXText(k.Marke.Wert) + "};\n";
        // The offset goes to the upper right, as y grows downwards in Z. Its length is 0.75 *
        // sqrt(2), about 1.06 times Knotenradius, so the badge is centred just outside the node's
        // radius.
        if (k.Marke.Nummer > 0)
            tex += "\\node[nummer, knotennummer] at " + Koordinate(k.Ort + TPunkt{0.75, -0.75} * Knotenradius) + " {"
                   + IntToStr(k.Marke.Nummer) + "};\n";
    }
    if (!Z.Unterschrift.empty())
        tex += "\\node[unterschrift] at " + Koordinate({Bildseite / 2, Bildseite + Unterschriftshoehe / 2}) + " {"
               + TeXText(Z.Unterschrift) + "};\n";
    tex += "\\end{tikzpicture}\n";
    return tex;
}

} // namespace

std::string TeXText(std::string_view utf8)
{
    std::string tex;
    // Utf8Zeichen has to move pos past the character it reads, as the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();)
        Haenge(tex, Utf8Zeichen(utf8, pos));
    return tex;
}

std::string Tikzbild(const TGraph& G, const TZeichnung& Z)
{
    return Bild(G, Z);
}

std::string Tikzdokument(const TGraph& G, const TZeichnung& Z)
{
    return "\\documentclass[tikz, border=2mm]{standalone}\n\\begin{document}\n" + Bild(G, Z) + "\\end{document}\n";
}
