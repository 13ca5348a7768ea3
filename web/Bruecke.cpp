/*
 * Answers the page's questions on graph lists, files and examples with JSON texts. Typed lists
 * pass through Getippt into a TGraphstand, which is read leniently for the live view and strictly
 * for commands and saving. Files and examples are first read into a whole graph, which Geoeffnet
 * hands to the session before it replies with the new lists. These readings run inside Antwort, so
 * what they throw comes back as an error text. The examples' folder is state shared by all calls
 * and is read anew at each OeffneBeispiel.
 */
#include "web/Bruecke.h"
#include "web/Json.h"
#include "web/Sitzung.h"

#include "graph/aufgaben/Aufgabe.h"
#include "graph/befehle/Befehle.h"
#include "graph/handbuch/Hilfetexte.h"
#include "graph/befehle/Lesehinweise.h"
#include "graph/befehle/Startknoten.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Palette.h"
#include "graph/bild/Zeichnung.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Beispiele.h"
#include "graph/datei/Fremdformate.h"
#include "graph/datei/Graphdatei.h"
#include "graph/datei/Ortsblock.h"
#include "graph/dokument/Graphstand.h"
#include "graph/modell/Fehlertexte.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Bytes.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "rtl/Textdatei.h"

#include <functional>
#include <new>
#include <optional>


namespace bruecke {

namespace {

// OeffneBeispiel puts a slash and the table's file name behind it, so the folder is given without
// a slash at its end.
std::string beispielordner_ = "/beispiele";

// A graph that comes whole replaces the lists: the next state of the history.
std::string Geoeffnet(const TGraph& G, const std::optional<TAnordnung>& orte, const std::string& meldung = {})
{
    // Both texts serve twice: split again for the session and sent to the page. The session's
    // lines therefore come from the same UTF-8 text that the page shows.
    const std::string knoten = Listentext(KnotenZeilen(G)), kanten = Listentext(KantenZeilen(G));
    TListen listen{Zeilenliste(knoten), Zeilenliste(kanten)};
    listen.Gerichtet = G.Gerichtet;
    // A graph without places gets a default arrangement, not that of the graph before it. The
    // lists are moved away here, so the answer below works from the two texts and G.
    Uebernimm({std::move(listen), orte.value_or(TAnordnung{})});
    return Antwort([&](TJson& j) {
        j.Schluessel("knoten").Text(knoten).Schluessel("kanten").Text(kanten);
        // Said only where there is something to say, so an undirected graph's
        // answer stays as it was.
        if (G.Gerichtet)
            j.Schluessel("gerichtet").Wahr(true);
        if (!meldung.empty())
            j.Schluessel("meldung").Text(meldung);
    });
}

} // namespace

std::string Befehlstabelle()
{
    TJson j;
    j.Auf('{').Schluessel("familien").Auf('[');
    for (const TFamilienart& f : Familien)
        j.Auf('{').Schluessel("name").Text(f.Name).Schluessel("menue").Text(f.Menue).Zu('}');
    j.Zu(']').Schluessel("befehle").Auf('[');
    // A command's place in this array is the number the page sends back as befehl, and
    // Befehlsergebnis indexes the same table with it. The rows must therefore go out in table
    // order with none left out.
    for (const TBefehlsart& b : Befehle) {
        std::size_t familie = 0;
        // The family goes out as its row number. The search has no bound of its own and relies on
        // the command's family having a row in Familien.
        while (Familien[familie].Familie != b.Familie)
            ++familie;
        j.Auf('{').Schluessel("name").Text(b.Name).Schluessel("aktion").Text(b.Aktion);
        j.Schluessel("familie").Zahl(static_cast<std::int64_t>(familie)).Schluessel("taste").Text(b.Taste);
        j.Schluessel("mitStart").Wahr(b.MitStart).Schluessel("schrittlauf").Wahr(b.Spiele != nullptr);
        j.Schluessel("aufgaben").Wahr(HatAufgaben(b.Befehl)).Schluessel("seite").Text(Seitenname(b.Befehl));
        j.Zu('}');
    }
    j.Zu(']').Schluessel("startfrage").Auf('{').Schluessel("titel").Text(Startfrage.Titel);
    j.Schluessel("frage").Text(Startfrage.Frage).Schluessel("vorgabe").Text(Startfrage.Vorgabe).Zu('}');
    j.Schluessel("beispiele").Auf('[');
    for (const TBeispiel& b : Beispiele) {
        j.Auf('{').Schluessel("name").Text(OhneTastenmarke(b.Name));
        // A null group or legend goes out as an empty text, so each example carries the same keys.
        j.Schluessel("gruppe").Text(b.Gruppe ? OhneTastenmarke(b.Gruppe) : "");
        j.Schluessel("legende").Text(b.Legende ? b.Legende : "").Zu('}');
    }
    j.Zu(']').Schluessel("listen").Auf('[').Text(ListeDerKnoten).Text(ListeDerKanten).Zu(']');
    j.Schluessel("stufen").Auf('[');
    for (const TStufe stufe : Stufen)
        j.Text(Stufenname(stufe));
    j.Zu(']');
    return j.Zu('}').Fertig();
}

std::string Listenbild(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet)
{
    return Antwort([&](TJson& j) {
        const TGraphstand stand = Getippt(knoten, kanten, gerichtet);
        if (stand.Listen.Gerichtet)
            j.Schluessel("gerichtet").Wahr(true);
        const TListenlesung L = LiesListen(stand.Listen);
        TAdjazenzmatrix M;
        L.G.Adjazenzmatrix(M);
        const std::int32_t n = GenutzteKnoten(L.G);
        j.Schluessel("matrix").Auf('{').Schluessel("namen").Auf('[');
        for (std::int32_t a = 1; a <= n; ++a)
            j.Text(rtl::AnsiToUtf8(std::string(1, L.G.Knoten[a])));
        j.Zu(']').Schluessel("zellen").Auf('[');
        // Nodes count from 1 in the core but cells from 0 in the JSON: M[1][3] lands in row 0,
        // column 2. Cells are texts, not numbers, because Unendlich is shown as "---".
        for (std::int32_t a = 1; a <= n; ++a) {
            j.Auf('[');
            for (std::int32_t b = 1; b <= n; ++b)
                j.Text(M[a][b] == Unendlich ? "---" : rtl::IntToStr(M[a][b]));
            j.Zu(']');
        }
        j.Zu(']').Zu('}');
        j.Schluessel("nichtGelesen").Text(NichtGelesen(L));
        BildJson(j, ::Bild(stand));
    });
}

std::string Befehlsergebnis(std::string_view knoten, std::string_view kanten, std::int32_t befehl,
                            std::string_view start, std::optional<bool> gerichtet)
{
    return Antwort([&](TJson& j) {
        // The row is checked before it indexes the table; -1 and BefehlAnzahl itself are both
        // refused.
        if (befehl < 0 || befehl >= static_cast<std::int32_t>(BefehlAnzahl))
            throw rtl::Exception("Diesen Befehl gibt es nicht.");
        const TBefehlsart& art = Befehle[befehl];
        const TGraphstand stand = Getippt(knoten, kanten, gerichtet);
        // As the window runs it: the strict reading, then the start.
        const TGraph G = GraphAusListen(stand.Listen);
        // Commands that ask for no start run with 1 and ignore the typed text. For the others the
        // number is checked against G before FuehreAus gets it.
        std::int32_t s = 1;
        if (art.MitStart) {
            s = Startnummer(G, std::string(start));
            PruefeStartknoten(G, s);
        }
        const TErgebnis E = FuehreAus(art.Befehl, G, s);
        j.Schluessel("text").Text(rtl::AnsiToUtf8(E.Text)).Schluessel("fakten").Text(E.Fakten);
        // The hints are drawn from the lenient reading, so the same lists are read a second time;
        // the result itself rests on the strict graph G.
        j.Schluessel("hinweise").Text(Lesehinweise(art.Befehl, LiesListen(stand.Listen)));
        BildJson(j, ZeichnungAus(G, stand.Orte, HervorhebungAus(E, G)));
    });
}

std::string OeffneDatei(std::string_view bytes)
{
    // A graph file, DOT or GraphML, told apart by what they hold.
    std::optional<TEingelesen> datei;
    // The lambda writes nothing into the JSON. If LiesEingabe throws, datei stays empty and fehler
    // holds the finished error text; otherwise fehler is just "{}" and is dropped.
    const std::string fehler = Antwort([&](TJson&) { datei = LiesEingabe(bytes); });
    return datei ? Geoeffnet(datei->Graph, datei->Orte, Umbenennungsmeldung(*datei)) : fehler;
}

std::string OeffneBeispiel(std::int32_t beispiel)
{
    std::optional<TGraphdatei> datei;
    const std::string fehler = Antwort([&](TJson&) {
        // Rows count from 0 in the order in which Befehlstabelle lists the examples. A wrong one
        // throws inside Antwort, so datei stays empty and the error text is returned.
        if (beispiel < 0 || beispiel >= static_cast<std::int32_t>(std::size(Beispiele)))
            throw rtl::Exception("Dieses Beispiel gibt es nicht.");
        datei = LadeGraphdatei(beispielordner_ + "/" + Beispiele[beispiel].Datei);
    });
    return datei ? Geoeffnet(datei->Graph, datei->Orte) : fehler;
}

std::string SpeichereDatei(std::string_view knoten, std::string_view kanten, std::optional<bool> gerichtet)
{
    return Antwort([&](TJson& j) {
        const TGraphstand stand = Getippt(knoten, kanten, gerichtet);
        const TGraph G = GraphAusListen(stand.Listen);
        std::string bytes;
        rtl::MemorySink senke(bytes);
        rtl::TextWriter schreiber(senke);
        SchreibeGraph(G, schreiber);
        for (const std::string& zeile : Ortsblock(G, stand.Orte))
            schreiber.WriteLine(zeile);
        // Closed before bytes is read, so that the loop below sees the whole file.
        schreiber.Close();
        // One code point per byte: the page makes the file's bytes of them.
        std::string text;
        // The cast keeps bytes from 128 up positive where char is signed: 0xE4 becomes code point
        // 228 and travels as the two UTF-8 bytes C3 A4, while 0x41 stays one byte.
        for (const char c : bytes)
            rtl::AppendUtf8(text, static_cast<unsigned char>(c));
        j.Schluessel("datei").Text(text);
    });
}

void SetzeBeispielordner(std::string ordner) { beispielordner_ = std::move(ordner); }

} // namespace bruecke
