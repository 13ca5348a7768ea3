/*
 * Answers the page's questions about one graph: each question reads or changes the single session
 * object and comes back as JSON text. The session holds the history of states, the run of a
 * command and the exercise on that run. An edit that enters the history drops run and exercise,
 * since both were made from the older graph. So the order of calls matters: Ablauf must come
 * before Schritt and Ueben, and Ueben before Antworte, Waehle, Klicke and Trage. Checks throw
 * rtl::Exception, which Antwort turns into an error answer when they run inside its lambda.
 */
#include "web/Sitzung.h"

#include "graph/aufgaben/Arbeitsblatt.h"
#include "graph/aufgaben/Aufgabe.h"
#include "graph/aufgaben/Formular.h"
#include "graph/befehle/Befehle.h"
#include "graph/befehle/Startknoten.h"
#include "graph/bild/Bildauswahl.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/datei/Bildformat.h"
#include "graph/datei/Fremdformate.h"
#include "rtl/Exceptions.h"
#include "web/Bruecke.h"
#include "web/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bruecke {

// The session is built at the first call and lives until the program ends, so references to it
// stay good between questions.
TSitzung& Sitzung()
{
    static TSitzung sitzung;
    return sitzung;
}

// Starts from a copy of the current state and swaps only the lists, so the places of the nodes are
// kept. Without a kind given, the current one stays. Nothing enters the history here; that is up
// to the caller.
TGraphstand Getippt(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet)
{
    TGraphstand stand = Sitzung().Verlauf.Stand();
    stand.Listen = {Zeilenliste(knoten), Zeilenliste(kanten), gerichtet.value_or(stand.Listen.Gerichtet)};
    return stand;
}

// Drops run and exercise whatever the history answers, unlike Merke, which does so only when the
// history returns true.
void Uebernimm(TGraphstand stand)
{
    TSitzung& s = Sitzung();
    s.Verlauf.Merke(std::move(stand));
    s.Uebung.reset();
    s.Ablauf.reset();
}

namespace {

// Puts an LF after the last line too. Zeilenliste counts a last empty line as none, so lists
// written here and read back keep their number of lines.
std::string Text(const Zeilen& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen)
        text += z + "\n";
    return text;
}

// The lists as the page's boxes take them, and where the history can go.
void Listen(TJson& j)
{
    // Read afresh from the session, so callers must change the history first and call this
    // afterwards. The keys go into an object the caller has open.
    const TVerlauf& v = Sitzung().Verlauf;
    const TListen& L = v.Stand().Listen;
    j.Schluessel("knoten").Text(Text(L.Knoten)).Schluessel("kanten").Text(Text(L.Kanten));
    j.Schluessel("gerichtet").Wahr(L.Gerichtet);
    j.Schluessel("zurueck").Wahr(v.KannZurueck()).Schluessel("vor").Wahr(v.KannVor());
}

// The shared end of Zurueck and Vor: the current state may be another one now, and a run on the
// former graph must not be shown with it.
std::string Gegangen()
{
    Sitzung().Uebung.reset();
    Sitzung().Ablauf.reset();
    return Antwort(Listen);
}

// Writes two keys into the caller's open object: the tables, each with title, head and rows of
// cells, and then the plain lines of "angaben". Lists without entries still appear as empty
// arrays.
void Tafeln(TJson& j, const TArbeitsstand& A)
{
    j.Schluessel("tafeln").Auf('[');
    for (const TTafel& t : A.Tafeln) {
        j.Auf('{').Schluessel("titel").Text(t.Titel).Schluessel("kopf").Auf('[');
        for (const std::string& k : t.Kopf)
            j.Text(k);
        j.Zu(']').Schluessel("zeilen").Auf('[');
        for (const auto& zeile : t.Zeilen) {
            j.Auf('[');
            for (const TZelle& z : zeile)
                j.Auf('{').Schluessel("text").Text(z.Text).Schluessel("markiert").Wahr(z.Markiert)
                    .Schluessel("fertig").Wahr(z.Fertig).Schluessel("grund").Text(z.Grund).Zu('}');
            j.Zu(']');
        }
        j.Zu(']').Zu('}');
    }
    j.Zu(']').Schluessel("angaben").Auf('[');
    for (const std::string& a : A.Angaben)
        j.Text(a);
    j.Zu(']');
}

// The reference points into the session's run and must not be kept past a reset or a new run.
const TAblauf& LaufendeAblauf()
{
    if (!Sitzung().Ablauf)
        throw rtl::Exception("Es läuft kein Ablauf.");
    return *Sitzung().Ablauf;
}

// Writes one step whole: number, text, line of the pseudocode, tables and picture. It throws if no
// run is there.
void SchrittJson(TJson& j, TSchrittnummer k)
{
    const TAblauf& A = LaufendeAblauf();
    // Steps count from 0 to Letzter(). With a last step of 5, a wish for 9 shows 5 and one for -3
    // shows 0; the page learns the step really shown from "schritt".
    k = std::clamp<TSchrittnummer>(k, 0, A.Letzter());
    const TSchritt S = A.Schritt(k);
    j.Schluessel("schritt").Zahl(k).Schluessel("anzahl").Zahl(A.Anzahl());
    j.Schluessel("text").Text(S.Text).Schluessel("zeile").Zahl(S.Zeile);
    Tafeln(j, Arbeitsstand(A.Graph(), S));
    // The graph is the run's own, but the places come from the current state of the history. The
    // two fit together only because a new state in the history ends the run.
    BildJson(j, ZeichnungAus(A.Graph(), Sitzung().Verlauf.Stand().Orte, HervorhebungAus(S, A)));
}

// Needs an exercise in the session, as it is dereferenced unasked: callers create it or pass
// through Geuebt() first.
void UebungJson(TJson& j)
{
    const TUebung& u = *Sitzung().Uebung;
    j.Schluessel("frage").Text(u.Fragetext()).Schluessel("anleitung").Text(u.Anleitung());
    j.Schluessel("rueckmeldung").Text(u.Rueckmeldung()).Schluessel("stand").Text(u.Stand());
    j.Schluessel("folge").Zahl(static_cast<std::int32_t>(u.LetzteFolge())).Schluessel("fertig").Wahr(u.Fertig());
    j.Schluessel("falsche").Auf('[');
    for (const std::string& f : u.Falsche())
        j.Text(f);
    j.Zu(']');
    // How the open question is answered: by a node or an edge (clicked or
    // typed), numbers in cells of the first table, a choice, a round trip.
    const TFrage* F = u.Frage();
    // With no question open the kind is -1 and the column 0. "zellen" and "wahlen" are written in
    // any case and stay empty unless the question is of their kind, so the page finds the same
    // keys each time.
    j.Schluessel("art").Zahl(F ? static_cast<std::int32_t>(F->Art) : -1);
    j.Schluessel("spalte").Zahl(F ? F->Spalte : 0).Schluessel("zellen").Auf('[');
    if (F && F->Art == TAntwortart::Zahlen)
        for (const std::int32_t k : F->Zellen)
            j.Zahl(k);
    j.Zu(']').Schluessel("wahlen").Auf('[');
    if (F && F->Art == TAntwortart::Wahl)
        for (const std::string& w : F->Wahlen)
            j.Text(w);
    j.Zu(']');
    // The step is drawn from the session's run, not from the exercise's pointer. Both are the same
    // run, because Ueben hands the session's one over and Ablauf drops the exercise before it sets
    // another.
    SchrittJson(j, u.Schritt());
}

// One form serves both sheets. For the pupil's, hints are left out, cells not given beforehand
// become empty text and marks are withheld; rows and columns stay, so the blank table has the
// shape of the solved one.
void Formularteile(TJson& j, const TFormular& F, bool loesung)
{
    j.Auf('[');
    for (const TFormteil& t : F.Teile) {
        if (t.Art == TFormteilart::Hinweis && !loesung)
            continue;
        // Indexed by the value of TFormteilart, so the words must stand in the order of that
        // enumeration, and a new kind needs a word here.
        static constexpr const char* Arten[] = {"tabelle", "kaestchen", "antwort", "hinweis"};
        j.Auf('{').Schluessel("art").Text(Arten[static_cast<int>(t.Art)]).Schluessel("titel").Text(t.Titel);
        j.Schluessel("kopf").Auf('[');
        for (const std::string& k : t.Kopf)
            j.Text(k);
        j.Zu(']').Schluessel("zeilen").Auf('[');
        for (const auto& zeile : t.Zeilen) {
            j.Auf('[');
            for (const TFormzelle& z : zeile)
                j.Auf('{').Schluessel("text").Text(loesung || z.Vorgegeben ? z.Text : "")
                    .Schluessel("markiert").Wahr(loesung && z.Markiert).Zu('}');
            j.Zu(']');
        }
        j.Zu(']').Zu('}');
    }
    j.Zu(']');
}

// A point of the picture, within its square, as a drag in the window keeps it.
TPunkt Im(double x, double y)
{
    // A coordinate of -5 becomes 0. A NaN would pass through std::clamp unchanged, which is why
    // callers test with std::isfinite before.
    return {std::clamp(x, 0.0, Bildseite), std::clamp(y, 0.0, Bildseite)};
}

TStufe Stufe(std::int32_t stufe)
{
    // The number is an index into Stufen, so both ends are tested before the array is read.
    if (stufe < 0 || stufe >= static_cast<std::int32_t>(std::size(Stufen)))
        throw rtl::Exception("Diese Stufe gibt es nicht.");
    return Stufen[stufe];
}

std::uint32_t Startwert(std::int64_t startwert)
{
    // Tested while still 64 bits wide: narrowed first, 4294967297 would turn into 1 and pass as a
    // valid start value.
    if (startwert < 0 || startwert > GroessterStartwert)
        throw rtl::Exception("Der Startwert muss zwischen 0 und " + rtl::IntToStr(GroessterStartwert) + " liegen.");
    return static_cast<std::uint32_t>(startwert);
}

// The gate for answers: it throws when no exercise is under way, so what follows may use the
// reference without asking.
TUebung& Geuebt()
{
    if (!Sitzung().Uebung)
        throw rtl::Exception("Es wird nicht geübt.");
    return *Sitzung().Uebung;
}

TBefehl Aufgabenbefehl(std::int32_t befehl)
{
    // The order counts: the range is settled before Befehle is read at that index, and only then
    // is the command asked whether it has tasks.
    if (befehl < 0 || befehl >= static_cast<std::int32_t>(BefehlAnzahl) || !HatAufgaben(Befehle[befehl].Befehl))
        throw rtl::Exception("Zu diesem Befehl gibt es keine Aufgaben.");
    return Befehle[befehl].Befehl;
}

} // namespace

std::string Merke(std::string_view knoten, std::string_view kanten)
{
    TSitzung& s = Sitzung();
    // Run and exercise go only when the history returns true; otherwise sending the lists leaves
    // them going.
    if (s.Verlauf.Merke(Getippt(knoten, kanten))) {
        s.Uebung.reset();
        s.Ablauf.reset();
    }
    return Antwort(Listen);
}

std::string Zurueck()
{
    Sitzung().Verlauf.Zurueck();
    return Gegangen();
}

std::string Vor()
{
    Sitzung().Verlauf.Vor();
    return Gegangen();
}

std::string Treffer(double x, double y)
{
    return Antwort([&](TJson& j) {
        // Looks in the picture of the current state. A point that hits neither node nor edge gives
        // an empty "art", and the index then says nothing to the page.
        const TAuswahl a = AuswahlBei(Bild(Sitzung().Verlauf.Stand()), {x, y});
        j.Schluessel("art").Text(a.Art == TAuswahl::TArt::Knoten  ? "knoten"
                                 : a.Art == TAuswahl::TArt::Kante ? "kante"
                                                                  : "");
        j.Schluessel("index").Zahl(a.Index);
    });
}

// What the arguments mean depends on the edit: a and b are picture indices of nodes, a alone may
// also be that of an edge or, for Gerichtet, a flag where 0 means undirected. Only a new node and
// a move read x and y; only renaming and weights read the text.
std::string Bearbeite(std::int32_t edit, std::int32_t a, std::int32_t b, double x, double y, std::string_view text)
{
    return Antwort([&](TJson& j) {
        TSitzung& s = Sitzung();
        const TGraphstand& stand = s.Verlauf.Stand();
        const TListen& L = stand.Listen;
        const TListenlesung lesung = LiesListen(L);
        const TZeichnung Z = Bild(stand);
        // Nodes of the picture count from 1, edges from 0. These indices are not the graph's own
        // numbers, which stand in the entry's field Knoten or Kante, and the edits want neither
        // but the line in the list.
        const auto knoten = [&](std::int32_t i) -> const TBildknoten& {
            if (i < 1 || i > Z.KnotenAnzahl)
                throw rtl::Exception("Diesen Knoten gibt es im Bild nicht.");
            return Z.Knoten[i];
        };
        const auto linie = [&](std::int32_t i) {
            if (i < 0 || static_cast<std::size_t>(i) >= Z.Kanten.size())
                throw rtl::Exception("Diese Kante gibt es im Bild nicht.");
            return lesung.KantenZeile[Z.Kanten[static_cast<std::size_t>(i)].Kante];
        };
        // A picture node may carry the graph number 0; then the line is 0 too and the table of
        // lines is not consulted.
        const auto knotenzeile = [&](std::int32_t i) {
            const std::int32_t k = knoten(i).Knoten;
            return k == 0 ? 0 : lesung.KnotenZeile[k];
        };
        TBearbeitung bearbeitung;
        std::optional<TPunkt> ort;
        // Begins as a copy of the current state. Moving and the change of kind alter it directly
        // and leave bearbeitung empty; the other edits only describe their changes, which are
        // applied after the switch.
        TGraphstand nachher = stand;
        switch (static_cast<TEdit>(edit)) {
        case TEdit::NeuerKnoten:
            bearbeitung = NeuerKnoten(L);
            // Without a point, as by a key, at a free place.
            if (std::isfinite(x) && std::isfinite(y))
                ort = Im(x, y);
            break;
        case TEdit::NeueKante:
            bearbeitung = NeueKante(L, knoten(a).Name, knoten(b).Name);
            break;
        case TEdit::EntferneKnoten:
            bearbeitung = EntferneKnoten(L, knotenzeile(a));
            break;
        case TEdit::EntferneKante:
            bearbeitung = EntferneKante(L, linie(a));
            break;
        case TEdit::BenenneUm:
            bearbeitung = BenenneUm(L, knotenzeile(a), std::string(text));
            break;
        case TEdit::Gewicht:
            bearbeitung = AendereGewicht(L, linie(a), std::string(text));
            break;
        case TEdit::Verschiebe:
            if (!std::isfinite(x) || !std::isfinite(y))
                throw rtl::Exception("Der Ort ist keine Zahl.");
            // Places are kept by graph number, so a picture node with number 0 has nowhere to
            // store one; the state then stays as it was, without an error.
            if (knoten(a).Knoten != 0)
                nachher.Orte.Setze(knoten(a).Knoten, Im(x, y));
            break;
        case TEdit::Gerichtet:
            nachher.Listen.Gerichtet = a != 0;
            break;
        default:
            throw rtl::Exception("Diese Bearbeitung gibt es nicht.");
        }
        // Must come before the history is touched: a refused edit leaves state, run and exercise
        // as they were.
        if (bearbeitung.Abgelehnt())
            throw rtl::Exception(bearbeitung.Fehler);
        if (!bearbeitung.Aenderungen.empty())
            nachher = Bearbeitet(stand, bearbeitung, ort);
        // From here on stand and L are no longer used, as they refer to the state before the edit;
        // Listen(j) fetches the current one itself.
        if (s.Verlauf.Merke(std::move(nachher))) {
            s.Uebung.reset();
            s.Ablauf.reset();
        }
        Listen(j);
        j.Schluessel("meldung").Text(bearbeitung.Meldung);
    });
}

std::string Ablauf(std::int32_t befehl, std::string_view start)
{
    return Antwort([&](TJson& j) {
        if (befehl < 0 || befehl >= static_cast<std::int32_t>(BefehlAnzahl))
            throw rtl::Exception("Diesen Befehl gibt es nicht.");
        const TBefehlsart& art = Befehle[befehl];
        const TGraph G = GraphAusListen(Sitzung().Verlauf.Stand().Listen);
        // Commands without a start node get 1, and the text in start is then not looked at.
        std::int32_t s = 1;
        if (art.MitStart)
            s = Startnummer(G, std::string(start));
        // Reached only once command, graph and start node have been read, so a mistake in them
        // keeps the former run and exercise. The exercise must go, since it belongs to the run
        // being replaced.
        Sitzung().Uebung.reset();
        Sitzung().Ablauf = std::make_shared<const TAblauf>(art.Befehl, G, s);
        j.Schluessel("titel").Text(art.Name).Schluessel("code").Auf('[');
        for (const TPseudozeile& z : art.Pseudocode)
            j.Auf('{').Schluessel("tiefe").Zahl(z.Tiefe).Schluessel("text").Text(z.Text).Zu('}');
        j.Zu(']');
        SchrittJson(j, 0);
    });
}

std::string Schritt(std::int64_t k)
{
    return Antwort([&](TJson& j) {
        // While a question is open, its step is as far as the pupil may look.
        if (const auto& u = Sitzung().Uebung)
            k = std::min(k, u->Schritt());
        SchrittJson(j, k);
    });
}

std::string Ueben()
{
    return Antwort([&](TJson& j) {
        // Shares the session's run with the exercise. Asked again, it replaces the exercise by a
        // fresh one on the same run.
        Sitzung().Uebung.emplace(Sitzung().Ablauf ? Sitzung().Ablauf : throw rtl::Exception("Es läuft kein Ablauf."));
        UebungJson(j);
    });
}

std::string Antworte(std::string_view text, bool abgeschickt)
{
    return Antwort([&](TJson& j) {
        Geuebt().Tippe(text, abgeschickt);
        UebungJson(j);
    });
}

std::string Waehle(std::int32_t wahl)
{
    return Antwort([&](TJson& j) {
        TAntwort a;
        a.Wahl = wahl;
        Geuebt().Antworte(a);
        UebungJson(j);
    });
}

std::string Klicke(std::int32_t art, std::int32_t index)
{
    return Antwort([&](TJson& j) {
        TUebung& u = Geuebt();
        // The same graph and places as in the picture SchrittJson sends, so a clicked index means
        // the same node or edge here. Highlighting changes no index and is left out.
        const TZeichnung Z = ZeichnungAus(u.Ablauf()->Graph(), Sitzung().Verlauf.Stand().Orte, {});
        TAntwort a;
        // Kind 1 is a node, counted from 1, and kind 2 an edge, counted from 0. The range is
        // tested before the entry is read, and a node with graph number 0 is no answer.
        if (art == 1 && index >= 1 && index <= Z.KnotenAnzahl && Z.Knoten[index].Knoten != 0)
            a.Knoten = {Z.Knoten[index].Knoten};
        else if (art == 2 && index >= 0 && static_cast<std::size_t>(index) < Z.Kanten.size())
            a.Kante = Z.Kanten[static_cast<std::size_t>(index)].Kante;
        else
            throw rtl::Exception("Hier ist nichts, das eine Antwort gibt.");
        u.Antworte(a);
        UebungJson(j);
    });
}

std::string Trage(std::string_view zellen)
{
    return Antwort([&](TJson& j) {
        // "knoten=text" per open cell, the cells parted by LF.
        std::vector<std::pair<std::int32_t, std::string>> werte;
        for (const std::string& zeile : Zeilenliste(zellen)) {
            const std::size_t gleich = zeile.find('=');
            std::int32_t k = 0;
            const auto [rest, fehler] = std::from_chars(zeile.data(), zeile.data() + std::min(gleich, zeile.size()), k);
            // "3=12" gives cell 3 the text "12". "=5" fails for want of digits and "3 =5" because
            // reading stops at the blank. The missing sign is tested first, as gleich is then no
            // offset that could be added to the pointer.
            if (gleich == std::string::npos || fehler != std::errc{} || rest != zeile.data() + gleich)
                throw rtl::Exception("Eine Zelle ist „Knoten=Wert“.");
            werte.emplace_back(k, zeile.substr(gleich + 1));
        }
        // Handed over only after all lines have been read, so one bad line enters no cell at all.
        Geuebt().Trage(werte);
        UebungJson(j);
    });
}

std::string Aufgabe(std::int32_t befehl, std::int32_t stufe, std::int64_t startwert, std::int32_t start)
{
    return Antwort([&](TJson& j) {
        // The leading :: is needed, as this function's own name hides the global one that makes
        // the task.
        const TAufgabe aufgabe = ::Aufgabe(TAufgabenwahl{Aufgabenbefehl(befehl), Stufe(stufe), Startwert(startwert), start});
        Uebernimm({aufgabe.Listen, aufgabe.Orte});
        Listen(j);
        j.Schluessel("frage").Text(aufgabe.Frage).Schluessel("meldung").Text(Aufgabenmeldung(aufgabe));
    });
}

// Builds its answer from the arguments alone; the session's history, run and exercise are neither
// read nor changed.
std::string Arbeitsblatt(std::string_view befehle, std::int32_t stufe, std::int64_t startwert, std::int32_t anzahl)
{
    return Antwort([&](TJson& j) {
        std::vector<TBefehl> gewaehlt;
        // The <= lets the part after the last comma be read: "0,3" gives 0, then 3, and ends with
        // anfang at 4. An empty text or a comma at the end thus yields an empty part, which is
        // refused. A number named twice is taken twice.
        for (std::size_t anfang = 0; anfang <= befehle.size();) {
            const std::size_t ende = std::min(befehle.find(',', anfang), befehle.size());
            std::int32_t nr = -1;
            const auto [rest, fehler] = std::from_chars(befehle.data() + anfang, befehle.data() + ende, nr);
            if (fehler != std::errc{} || rest != befehle.data() + ende)
                throw rtl::Exception("Die Befehle des Blatts sind Nummern, durch Kommas getrennt.");
            gewaehlt.push_back(Aufgabenbefehl(nr));
            anfang = ende + 1;
        }
        // Tested before the cast to std::size_t below, where a negative number would become a huge
        // one.
        if (anzahl < 1 || anzahl > static_cast<std::int32_t>(MaxAufgaben))
            throw rtl::Exception("Ein Blatt hat 1 bis " + rtl::IntToStr(MaxAufgaben) + " Aufgaben.");
        const TArbeitsblatt blatt =
            ::Arbeitsblatt(gewaehlt, Stufe(stufe), Startwert(startwert), static_cast<std::size_t>(anzahl));
        j.Schluessel("titel").Text(blatt.Titel).Schluessel("loesungstitel").Text(Loesungsblatttitel(blatt));
        j.Schluessel("fusszeile").Text(Fusszeile(blatt));
        j.Schluessel("namensfeld").Text(Namensfeld).Schluessel("klassenfeld").Text(Klassenfeld);
        j.Schluessel("datumsfeld").Text(Datumsfeld).Schluessel("aufgaben").Auf('[');
        for (std::size_t i = 0; i < blatt.Aufgaben.size(); ++i) {
            const TAufgabe& a = blatt.Aufgaben[i];
            const TFormular F = Formular(a);
            j.Auf('{').Schluessel("titel").Text(Aufgabentitel(i + 1, a));
            j.Schluessel("loesungstitel").Text(Loesungstitel(i + 1, a)).Schluessel("frage").Text(a.Frage);
            // Task and solution each get an object of their own, because both hold the keys "bild"
            // and "teile".
            j.Schluessel("aufgabe").Auf('{');
            BildJson(j, Aufgabenbild(a));
            j.Schluessel("teile");
            Formularteile(j, F, false);
            j.Zu('}').Schluessel("loesung").Auf('{');
            BildJson(j, Loesungsbild(a));
            j.Schluessel("teile");
            Formularteile(j, F, true);
            j.Zu('}').Zu('}');
        }
        j.Zu(']');
    });
}

std::string Export(std::string_view format)
{
    return Antwort([&](TJson& j) {
        // An unknown format throws here, before the lists are read. The text shows the current
        // state without highlighting, even while a run is on.
        const TExportformat f = format == "tikz"  ? TExportformat::Tikz
                                : format == "dot" ? TExportformat::Dot
                                : format == "graphml"
                                    ? TExportformat::Graphml
                                    : throw rtl::Exception("Dieses Format gibt es nicht.");
        const TGraphstand& stand = Sitzung().Verlauf.Stand();
        const TGraph G = GraphAusListen(stand.Listen);
        j.Schluessel("text").Text(Exporttext(f, G, ZeichnungAus(G, stand.Orte, {})));
    });
}

} // namespace bruecke
