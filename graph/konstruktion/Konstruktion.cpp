/*
 * Turns lists of conditions into construction tasks and finds an example graph for each by trial.
 * The conditions first narrow a search space, then random graphs are drawn from it by seed, and a
 * graph is taken only when Pruefe finds every condition met, so a wide space costs attempts but
 * never a wrong solution. A sheet runs one search for each task and keeps tasks and solutions in
 * two vectors with the same index, from which the key's sentence and the footer are written. The
 * readers and row builders translate between typed text, the dialog's rows and conditions.
 */
#include "graph/konstruktion/Konstruktion.h"

#include "graph/aufgaben/Aufgabenwahl.h"
#include "graph/bild/Anordnen.h"
#include "graph/modell/Zufallsgraph.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Zufall.h"

#include <algorithm>

const char* const AndereLoesungen = "Eine Lösung, die das Programm gefunden hat; andere Graphen sind ebenso richtig.";

namespace {

// The other three builders start here, so a condition of the table has its kind's checking command
// and not the struct's default Adjazenzliste.
TBedingung Art(TBedingungsart art)
{
    TBedingung b;
    b.Art = art;
    b.Befehl = Pruefbefehl(art);
    return b;
}

TBedingung Zahl(TBedingungsart art, TVergleich vergleich, std::int64_t zahl)
{
    TBedingung b = Art(art);
    b.Vergleich = vergleich;
    b.Zahl = zahl;
    return b;
}

TBedingung Folge(TBefehl befehl, std::string folge)
{
    TBedingung b = Art(TBedingungsart::Reihenfolge);
    // Several commands bring Reihenfolge, and Pruefbefehl knows only the kind, so the traversal
    // that is meant has to replace its answer.
    b.Befehl = befehl;
    b.Folge = std::move(folge);
    return b;
}

TBedingung Entfernungen(char start, std::vector<std::pair<char, std::int64_t>> abstaende)
{
    TBedingung b = Art(TBedingungsart::Abstaende);
    b.Start = start;
    b.Abstaende = std::move(abstaende);
    return b;
}

using A = TBedingungsart;
constexpr TVergleich Genau = TVergleich::Genau;
constexpr TVergleich Mindestens = TVergleich::Mindestens;

// What the search may draw: the nodes and edges the counts allow, arcs
// where a condition asks for them, small weights where one asks for sums.
struct TSuchraum {
    // This range holds while no condition speaks of the number of nodes; Suchraum replaces it at
    // the first that does.
    std::int32_t KnotenVon = 3, KnotenBis = 7;
    std::int32_t KantenVon = 0, KantenBis = Paare(MaxKnoten);
    bool Gerichtet = false;
    std::int32_t GewichtBis = 1;
};

// Only ever narrows the range: Mindestens raises von, Hoechstens lowers bis, Genau does both. From
// 3 to 7, "mindestens 6" leaves 6 to 7. Conditions that contradict each other leave von above bis,
// which SucheLoesung reads as nothing to find.
void Schranke(const TBedingung& b, std::int32_t& von, std::int32_t& bis)
{
    // Clamped while still 64 bits wide, because a huge number cut to 32 bits could turn into a
    // plausible count. A negative count stays impossible: exactly -5 edges becomes -1, and bis
    // falls below von.
    const std::int32_t zahl = static_cast<std::int32_t>(std::clamp<std::int64_t>(b.Zahl, -1, MaxKanten + 1));
    if (b.Vergleich != TVergleich::Hoechstens)
        von = std::max(von, zahl);
    if (b.Vergleich != TVergleich::Mindestens)
        bis = std::min(bis, zahl);
}

TSuchraum Suchraum(const std::vector<TBedingung>& bedingungen)
{
    TSuchraum r;
    bool knotenGenannt = false;
    for (const TBedingung& b : bedingungen) {
        switch (b.Art) {
        case A::Knotenzahl:
            // Only the first node condition opens the full range. Doing it again at the second
            // would undo the first one's bound: "mindestens 5" with "höchstens 6" must end as 5 to
            // 6.
            if (!knotenGenannt)
                r.KnotenVon = ZufallMinKnoten, r.KnotenBis = MaxKnoten;
            knotenGenannt = true;
            Schranke(b, r.KnotenVon, r.KnotenBis);
            break;
        case A::Kantenzahl:
            Schranke(b, r.KantenVon, r.KantenBis);
            break;
        case A::Gerichtet:
        case A::StarkZusammenhaengend:
        case A::Kreisfrei:
            // Undirected graphs would be wasted attempts here: each of their edges reads as two
            // arcs and so as a cycle, which leaves Kreisfrei only graphs without edges.
            r.Gerichtet = true;
            break;
        case A::Abstaende:
        case A::Rundreiselaenge:
        case A::Spannbaumgewicht:
        case A::SpannbaumEindeutig:
            // With every weight 1, a spanning tree of five nodes always weighs 4, so a task asking
            // for 8 could not be solved, and the tree would be unique only where the graph is
            // itself a tree. Weights up to 5 give the sums room.
            r.GewichtBis = std::max(r.GewichtBis, 5);
            break;
        case A::Reihenfolge:
            r.KnotenVon = std::max<std::int32_t>(r.KnotenVon, 2);
            break;
        // The remaining kinds do not shape the draw; the check alone sorts out the graphs that
        // miss them.
        default:
            break;
        }
    }
    return r;
}

} // namespace

const std::vector<TKonstruktionsaufgabe>& FertigeKonstruktionen()
{
    // Built at the first call and never changed afterwards, which is why FertigeKonstruktion may
    // hand out pointers into it.
    static const std::vector<TKonstruktionsaufgabe> aufgaben = {
        {"bau-eulerweg", "Eulerweg ohne Eulerkreis",
         {Zahl(A::Knotenzahl, Genau, 5), Art(A::Zusammenhaengend), Art(A::EulerwegOhneKreis)}},
        {"bau-eulerkreis", "Eulerkreis mit mindestens 6 Knoten", {Zahl(A::Knotenzahl, Mindestens, 6), Art(A::Eulerkreis)}},
        {"bau-kein-eulerweg", "Zusammenhängend, aber ohne Eulerweg", {Art(A::Zusammenhaengend), Art(A::KeinEulerweg)}},
        {"bau-dreifarbig", "Braucht genau drei Farben", {Zahl(A::Knotenzahl, Genau, 6), Zahl(A::Farbenzahl, Genau, 3)}},
        {"bau-hamilton", "Hamiltonkreis, aber kein Eulerweg", {Art(A::Hamiltonkreis), Art(A::KeinEulerweg)}},
        {"bau-kein-hamilton", "Zusammenhängend, mindestens 6 Kanten, kein Hamiltonkreis",
         {Art(A::Zusammenhaengend), Zahl(A::Kantenzahl, Mindestens, 6), Art(A::KeinHamiltonkreis)}},
        {"bau-zerfallen", "Vier Kanten, mehrere Teile",
         {Zahl(A::Kantenzahl, Genau, 4), Art(A::NichtZusammenhaengend)}},
        {"bau-tiefensuche", "Tiefensuche besucht A C B D",
         {Zahl(A::Knotenzahl, Genau, 4), Folge(TBefehl::Tiefensuche, "A C B D")}},
        {"bau-stack", "Tiefensuche mit Stack besucht A B C D E",
         {Zahl(A::Knotenzahl, Genau, 5), Folge(TBefehl::TiefensucheMitStack, "A B C D E")}},
        {"bau-breitensuche", "Breitensuche besucht A B D C E F",
         {Zahl(A::Knotenzahl, Genau, 6), Folge(TBefehl::BreitensucheMitQueue, "A B D C E F")}},
        {"bau-dijkstra", "Dijkstra von A: B 2, C 3, D 4",
         {Zahl(A::Knotenzahl, Genau, 4), Entfernungen('A', {{'B', 2}, {'C', 3}, {'D', 4}})}},
        {"bau-rundreise", "Kürzeste Rundreise der Länge 10",
         {Zahl(A::Knotenzahl, Genau, 4), Zahl(A::Rundreiselaenge, Genau, 10)}},
        {"bau-spannbaum", "Eindeutiger minimaler Spannbaum mit Gewicht 8",
         {Zahl(A::Knotenzahl, Genau, 5), Zahl(A::Spannbaumgewicht, Genau, 8), Art(A::SpannbaumEindeutig)}},
        {"bau-bipartit", "Bipartit mit mindestens 6 Kanten",
         {Art(A::Zusammenhaengend), Zahl(A::Kantenzahl, Mindestens, 6), Art(A::Bipartit)}},
        {"bau-nicht-bipartit", "Nicht bipartit, aber ohne Hamiltonkreis",
         {Zahl(A::Knotenzahl, Genau, 5), Art(A::NichtBipartit), Art(A::KeinHamiltonkreis)}},
        {"bau-stark", "Gerichtet und stark zusammenhängend",
         {Zahl(A::Knotenzahl, Genau, 4), Art(A::Gerichtet), Art(A::StarkZusammenhaengend)}},
        {"bau-kreisfrei", "Gerichtet, zusammenhängend und kreisfrei",
         {Zahl(A::Knotenzahl, Genau, 5), Art(A::Gerichtet), Art(A::Zusammenhaengend), Art(A::Kreisfrei)}},
    };
    return aufgaben;
}

// Compares exactly, capitals included, so LiesKonstruktionen puts names into small letters before
// asking. The pointer stays valid until the program ends; an unknown name gives nullptr.
const TKonstruktionsaufgabe* FertigeKonstruktion(std::string_view kurzname)
{
    for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen())
        if (a.Kurzname == kurzname)
            return &a;
    return nullptr;
}

std::string Konstruktionsnamen()
{
    std::string namen;
    for (const TKonstruktionsaufgabe& a : FertigeKonstruktionen())
        namen += (namen.empty() ? "" : ", ") + a.Kurzname;
    return namen;
}

std::string Aufgabentext(const std::vector<TBedingung>& bedingungen)
{
    std::string text = "Zeichne einen Graphen, der ";
    for (std::size_t i = 0; i < bedingungen.size(); ++i) {
        // The last condition is joined by "und" without a comma: three read "x, y und z", two read
        // "x und y".
        if (i > 0)
            text += i + 1 == bedingungen.size() ? " und " : ", ";
        text += Bedingungstext(bedingungen[i]);
    }
    return text + ".";
}

// Goes on after an unmet condition, so that result i always belongs to condition i and each has
// its own reason.
std::vector<TBedingungspruefung> PruefeAlle(const std::vector<TBedingung>& bedingungen, const TGraph& G)
{
    std::vector<TBedingungspruefung> pruefungen;
    pruefungen.reserve(bedingungen.size());
    for (const TBedingung& b : bedingungen)
        pruefungen.push_back(Pruefe(b, G));
    return pruefungen;
}

// Stops at the first unmet condition, unlike PruefeAlle. In the search this spares work: with a
// count placed first, a graph of the wrong size is dropped before an algorithm runs on it. An
// empty list is met by any graph.
bool AlleErfuelltVon(const std::vector<TBedingung>& bedingungen, const TGraph& G)
{
    return std::all_of(bedingungen.begin(), bedingungen.end(),
                       [&](const TBedingung& b) { return Pruefe(b, G).Erfuellt; });
}

// An empty result does not prove that the conditions contradict each other, only that no drawn
// graph met them. All draws come from one generator, so adding, dropping or reordering one changes
// the solutions that existing seeds give.
std::optional<TLoesung> SucheLoesung(const std::vector<TBedingung>& bedingungen, std::uint32_t startwert,
                                     std::int32_t versuche)
{
    const TSuchraum r = Suchraum(bedingungen);
    const std::int32_t knotenVon = std::max(r.KnotenVon, ZufallMinKnoten);
    const std::int32_t knotenBis = std::min(r.KnotenBis, MaxKnoten);
    // Contradicting counts end here without spending an attempt: "genau 5" with "mindestens 6"
    // leaves 6 to 5. It also keeps reversed limits away from the draws below.
    if (knotenVon > knotenBis || r.KantenVon > r.KantenBis)
        return std::nullopt;
    rtl::TZufall zufall(startwert);
    for (std::int32_t versuch = 1; versuch <= versuche; ++versuch) {
        TZufallsvorgabe v;
        v.Knoten = static_cast<std::int32_t>(zufall.Zahl(knotenVon, knotenBis));
        const std::int32_t kantenBis = std::min(r.KantenBis, Paare(v.Knoten));
        // The drawn nodes may be too few for the edges asked for. The attempt still counts, but
        // the next one may draw more nodes.
        if (r.KantenVon > kantenBis)
            continue;
        v.Kanten = static_cast<std::int32_t>(zufall.Zahl(r.KantenVon, kantenBis));
        // Left to chance and not taken from the conditions, since the check decides anyway.
        v.Zusammenhaengend = zufall.Treffer(1, 2);
        v.GewichtVon = 1;
        // The upper weight is drawn too, so a search for sums tries graphs with equal weights as
        // well as mixed ones. Without such a condition the limit is 1.
        v.GewichtBis = static_cast<std::int32_t>(zufall.Zahl(1, r.GewichtBis));
        v.Gerichtet = r.Gerichtet;
        // The graph's own seed comes from the search's generator, which ties the whole run to
        // startwert.
        v.Startwert = static_cast<std::uint32_t>(zufall.Naechste());
        TListen listen = Zufallsgraph(v);
        // The check reads a graph built from the very lists that are returned, and they are moved
        // out only after it has passed.
        if (AlleErfuelltVon(bedingungen, GraphAusListen(listen)))
            return TLoesung{std::move(listen), versuch};
    }
    return std::nullopt;
}

namespace {

// The command matters only for Reihenfolge, which has a row for each traversal; without its name
// those rows would look alike.
std::string Bedingungsname(TBedingungsart art, TBefehl befehl)
{
    switch (art) {
    case A::Knotenzahl:
        return "Anzahl der Knoten";
    case A::Kantenzahl:
        return "Anzahl der Kanten";
    case A::Gerichtet:
        return "gerichtet";
    case A::StarkZusammenhaengend:
        return "stark zusammenhängend (gerichtet)";
    case A::Kreisfrei:
        return "kreisfrei (gerichtet)";
    case A::Zusammenhaengend:
        return "zusammenhängend";
    case A::NichtZusammenhaengend:
        return "nicht zusammenhängend";
    case A::Eulerkreis:
        return "hat einen Eulerkreis";
    case A::EulerwegOhneKreis:
        return "hat einen Eulerweg, aber keinen Eulerkreis";
    case A::KeinEulerweg:
        return "hat weder Eulerweg noch Eulerkreis";
    case A::Hamiltonkreis:
        return "hat einen Hamiltonkreis";
    case A::KeinHamiltonkreis:
        return "hat keinen Hamiltonkreis";
    case A::Reihenfolge:
        return std::string("Reihenfolge bei „") + Befehlsname(befehl) + "“";
    case A::Abstaende:
        return "Entfernungen bei Dijkstra";
    case A::Rundreiselaenge:
        return "Länge der kürzesten Rundreise";
    case A::Spannbaumgewicht:
        return "Gewicht des minimalen Spannbaums";
    case A::SpannbaumEindeutig:
        return "genau ein minimaler Spannbaum";
    case A::Bipartit:
        return "bipartit";
    case A::NichtBipartit:
        return "nicht bipartit";
    case A::Farbenzahl:
        return "Anzahl der Farben (chromatische Zahl)";
    }
    // The switch has no default, so a compiler can warn about a kind that was left out; only a
    // value outside the enumeration gets here.
    return "";
}

TBedingungsparameter Parameter(TBedingungsart art)
{
    switch (art) {
    case A::Knotenzahl:
    case A::Kantenzahl:
    case A::Rundreiselaenge:
    case A::Spannbaumgewicht:
    case A::Farbenzahl:
        return TBedingungsparameter::Zahl;
    case A::Reihenfolge:
        return TBedingungsparameter::Folge;
    case A::Abstaende:
        return TBedingungsparameter::Entfernungen;
    // A new kind that needs a value must get a case above, or its row would claim to take none.
    default:
        return TBedingungsparameter::Keiner;
    }
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Getrimmt(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<TBedingungszeile> Bedingungszeilen()
{
    std::vector<TBedingungszeile> zeilen;
    const auto zeile = [&](TBedingungsart art, TBefehl befehl) {
        zeilen.push_back({art, befehl, Bedingungsname(art, befehl), Parameter(art)});
    };
    for (TBedingungsart art : Grundbedingungen)
        zeile(art, Pruefbefehl(art));
    for (const TBedingungsquelle& q : Bedingungsquellen)
        for (TBedingungsart art : q.Arten)
            zeile(art, q.Befehl);
    return zeilen;
}

// All or nothing: the first bad pair empties the list and sets Fehler, so a caller never gets half
// of the input.
TEntfernungslesung LiesEntfernungen(std::string_view text)
{
    TEntfernungslesung lesung;
    std::size_t von = 0;
    // Equality is let in for the empty piece after a trailing comma; after the last piece von is
    // size + 1, which ends the loop.
    while (von <= text.size()) {
        const std::size_t bis = std::min(text.find_first_of(",;", von), text.size());
        const std::string_view paar = Getrimmt(text.substr(von, bis - von));
        von = bis + 1;
        // Empty pieces are passed over, so "B 2,,C 3," reads as two pairs.
        if (paar.empty())
            continue;
        // The number begins at the first digit or minus sign, so no space is needed: "B3" splits
        // into "B" and "3".
        const std::size_t zahl = paar.find_first_of("-0123456789");
        const std::string_view name = Getrimmt(paar.substr(0, std::min(zahl, paar.size())));
        std::string_view ohne = name;
        // "B: 3" and "B=3" name B; a node named ":" or "=" keeps its name.
        if (ohne.size() > 1 && (ohne.back() == ':' || ohne.back() == '='))
            ohne = Getrimmt(ohne.substr(0, ohne.size() - 1));
        // A node's name is one byte of the ANSI code page, so the length is tested after
        // converting: "Ä" is two bytes in UTF-8 but one here.
        const std::optional<std::string> ansi = rtl::Utf8ToAnsi(ohne);
        if (!ansi || ansi->size() != 1 || zahl == std::string_view::npos) {
            lesung.Fehler = "„" + std::string(paar) + "“ ist kein Knoten mit Entfernung wie „B 3“.";
            lesung.Entfernungen.clear();
            return lesung;
        }
        const std::string_view ziffern = Getrimmt(paar.substr(zahl));
        const bool negativ = ziffern.starts_with('-');
        // The limit stays below Unendlich, because that value and those above it mean unreachable
        // and are shown as "∞".
        const std::optional<std::int64_t> wert = Ziffern(ziffern.substr(negativ ? 1 : 0), Unendlich - 1);
        if (!wert) {
            lesung.Fehler = "„" + std::string(ziffern) + "“ ist keine Entfernung von 0 bis " +
                            rtl::IntToStr(Unendlich - 1) + ".";
            lesung.Entfernungen.clear();
            return lesung;
        }
        lesung.Entfernungen.emplace_back((*ansi)[0], negativ ? -*wert : *wert);
    }
    if (lesung.Entfernungen.empty())
        lesung.Fehler = "Die Entfernungen nennen keinen Knoten.";
    return lesung;
}

// Writes the form that LiesEntfernungen reads, such as "B 2, C 3".
std::string Entfernungstext(const std::vector<std::pair<char, std::int64_t>>& entfernungen)
{
    std::string text;
    for (const auto& [name, abstand] : entfernungen)
        text += (text.empty() ? "" : ", ") + rtl::AnsiToUtf8(std::string(1, name)) + " " + rtl::IntToStr(abstand);
    return text;
}

// Names that are not in the table are dropped silently, and the tasks behind them move up and get
// other seeds. LiesKonstruktionen refuses such names beforehand.
TKonstruktionsblatt Konstruktionsblatt(const std::vector<std::string>& kurznamen, std::uint32_t startwert)
{
    std::vector<TKonstruktionsaufgabe> aufgaben;
    for (const std::string& name : kurznamen)
        if (const TKonstruktionsaufgabe* a = FertigeKonstruktion(name))
            aufgaben.push_back(*a);
    return KonstruktionsblattAus(std::move(aufgaben), startwert);
}

TKonstruktionsblatt KonstruktionsblattAus(std::vector<TKonstruktionsaufgabe> aufgaben, std::uint32_t startwert)
{
    TKonstruktionsblatt blatt;
    blatt.Startwert = startwert;
    blatt.Aufgaben = std::move(aufgaben);
    // A failed search is stored as an empty entry, which keeps the indices of tasks and solutions
    // equal. Moving a task to another place changes its seed and so possibly its solution;
    // startwert 5 searches with 5, 6, 7.
    for (std::size_t i = 0; i < blatt.Aufgaben.size(); ++i)
        blatt.Loesungen.push_back(
            SucheLoesung(blatt.Aufgaben[i].Bedingungen, startwert + static_cast<std::uint32_t>(i)));
    return blatt;
}

// This short name is not in the table, so LiesKonstruktionen cannot read it back from a footer.
TKonstruktionsaufgabe EigeneKonstruktion(std::vector<TBedingung> bedingungen)
{
    return {"eigene", "Eigene Bedingungen", std::move(bedingungen)};
}

TZeichnung Konstruktionsbild(const TLoesung& loesung)
{
    const TGraph G = GraphAusListen(loesung.Listen);
    return ZeichnungAus(G, Anordnen(Bildgraph(G)), THervorhebung{});
}

std::string Loesungssatz(const TKonstruktionsblatt& blatt, std::size_t i)
{
    // An index past the end counts as no solution. The two arms differ in type, so this is a copy,
    // which the reference keeps alive until the function returns.
    const std::optional<TLoesung>& l = i < blatt.Loesungen.size() ? blatt.Loesungen[i] : std::nullopt;
    if (!l)
        return "Unter " + rtl::IntToStr(Suchgrenze) + " erzeugten Graphen hat das Programm keinen gefunden, der alle "
               "Bedingungen erfüllt.";
    std::string knoten, kanten;
    for (const std::string& z : l->Listen.Knoten)
        knoten += (knoten.empty() ? "" : ", ") + z;
    for (const std::string& z : l->Listen.Kanten)
        kanten += (kanten.empty() ? "" : "  ") + z;
    return std::string(l->Listen.Gerichtet ? "Gerichtet. " : "") + "Knoten: " + knoten + ". Kanten: " +
           (kanten.empty() ? "keine" : kanten) + ".\n" + AndereLoesungen;
}

std::string Konstruktionsfusszeile(const TKonstruktionsblatt& blatt)
{
    std::string namen;
    for (const TKonstruktionsaufgabe& a : blatt.Aufgaben)
        namen += (namen.empty() ? "" : ",") + a.Kurzname;
    return "Konstruktionsaufgaben: " + namen + " · Startwert " + rtl::IntToStr(blatt.Startwert) +
           " · erstellt mit Graphen";
}

// Looks at the first four characters only: "bau-xyz" passes here and is refused by
// LiesKonstruktionen with a message.
bool IstKonstruktionsname(std::string_view name)
{
    return name.size() >= 4 && (name.substr(0, 4) == "bau-" || name.substr(0, 4) == "BAU-");
}

// The first unknown name ends the reading, and its message lists the names there are. An empty
// text or a trailing comma yields an empty name and is refused too. A name given twice is kept
// twice.
TWert<std::vector<std::string>> LiesKonstruktionen(std::string_view text)
{
    std::vector<std::string> namen;
    std::size_t von = 0;
    while (von <= text.size()) {
        const std::size_t bis = std::min(text.find(',', von), text.size());
        std::string name(text.substr(von, bis - von));
        von = bis + 1;
        for (char& c : name)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (!FertigeKonstruktion(name))
            return {std::nullopt, "„" + rtl::AnsiToUtf8(name) + "“ ist keine Konstruktionsaufgabe; es gibt " +
                                      Konstruktionsnamen() + "."};
        namen.push_back(std::move(name));
    }
    return {std::move(namen), {}};
}
