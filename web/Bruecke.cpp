#include "web/Bruecke.h"

#include "graph/befehle/Befehle.h"
#include "graph/befehle/Lesehinweise.h"
#include "graph/befehle/Startknoten.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Palette.h"
#include "graph/bild/Zeichnung.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/datei/Beispiele.h"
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

// A byte as two small hex digits, for colours and JSON escapes alike.
void HexByte(std::string& text, std::uint8_t b)
{
    static constexpr char Ziffern[] = "0123456789abcdef";
    text += Ziffern[b >> 4];
    text += Ziffern[b & 0xF];
}

// A colour as the page writes it: "#rrggbb".
std::string Hex(TFarbe f)
{
    std::string text = "#";
    for (const std::uint8_t teil : {f.R, f.G, f.B})
        HexByte(text, teil);
    return text;
}

// The places of the last opened file: the picture keeps them, as the
// window does, until another file comes.
TAnordnung orte_;
std::string beispielordner_ = "/beispiele";

// A JSON text written in order; strings are UTF-8 and pass as they are,
// only quotes, backslashes and control characters are escaped.
class TJson {
public:
    TJson& Text(std::string_view s)
    {
        Komma();
        Roh(s);
        return *this;
    }
    TJson& Schluessel(std::string_view name)
    {
        Komma();
        Roh(name);
        out_ += ':';
        erstes_ = true;
        return *this;
    }
    TJson& Zahl(std::int64_t z)
    {
        Komma();
        out_ += rtl::IntToStr(z);
        return *this;
    }
    TJson& Wert(double v)
    {
        Komma();
        out_ += Dezimal(v, 2);
        return *this;
    }
    TJson& Wahr(bool b)
    {
        Komma();
        out_ += b ? "true" : "false";
        return *this;
    }
    TJson& Auf(char klammer)
    {
        Komma();
        out_ += klammer;
        erstes_ = true;
        return *this;
    }
    TJson& Zu(char klammer)
    {
        out_ += klammer;
        erstes_ = false;
        return *this;
    }
    std::string Fertig() { return std::move(out_); }

private:
    void Komma()
    {
        if (!erstes_)
            out_ += ',';
        erstes_ = false;
    }
    void Roh(std::string_view s)
    {
        out_ += '"';
        for (const char c : s) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (c == '\n') {
                out_ += "\\n";
            } else if (c == '\r') {
                out_ += "\\r";
            } else if (c == '\t') {
                out_ += "\\t";
            } else if (b < 0x20) {
                out_ += "\\u00";
                HexByte(out_, b);
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool erstes_ = true;
};

Zeilen Zeilenliste(std::string_view text)
{
    Zeilen zeilen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        anfang = ende + 1;
    }
    if (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

std::string Listentext(const Zeilen& ansi)
{
    std::string text;
    for (const std::string& zeile : ansi)
        text += rtl::AnsiToUtf8(zeile) + "\n";
    return text;
}

// The menu's words without the marks of their access keys.
std::string OhneTastenmarke(std::string_view wort)
{
    std::string ohne;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        if (wort[i] == '&' && i + 1 < wort.size())
            ++i;
        ohne += wort[i];
    }
    return ohne;
}

void Punkt(TJson& j, const char* x, const char* y, TPunkt p)
{
    j.Schluessel(x).Wert(p.X).Schluessel(y).Wert(p.Y);
}

void BildJson(TJson& j, const TZeichnung& Z)
{
    j.Schluessel("bild").Auf('{');
    j.Schluessel("seite").Wert(Bildseite).Schluessel("hoehe").Wert(Bildhoehe);
    j.Schluessel("radius").Wert(Knotenradius).Schluessel("schrift").Wert(Z.Schriftmass);
    j.Schluessel("knoten").Auf('[');
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        j.Auf('{').Schluessel("name").Text(k.Anzeige).Schluessel("platzhalter").Wahr(k.Knoten == 0);
        Punkt(j, "x", "y", k.Ort);
        j.Schluessel("zustand").Zahl(static_cast<int>(k.Marke.Zustand)).Schluessel("start").Wahr(k.Marke.Start);
        j.Schluessel("aktuell").Wahr(k.Marke.Aktuell).Schluessel("nummer").Zahl(k.Marke.Nummer);
        j.Schluessel("wert").Text(k.Marke.Wert);
        // A colouring's, a part's or a side's colour, and the name's on it;
        // empty for a plain node.
        const bool farbig = k.Marke.Farbe > 0;
        j.Schluessel("farbe").Text(farbig ? Hex(Palettenfarbe(k.Marke.Farbe)) : "");
        j.Schluessel("schriftfarbe").Text(farbig ? Hex(Schriftfarbe(Palettenfarbe(k.Marke.Farbe))) : "");
        Punkt(j, "wx", "wy", k.WertFeld.Mitte);
        j.Zu('}');
    }
    j.Zu(']').Schluessel("kanten").Auf('[');
    for (const TBildkante& k : Z.Kanten) {
        j.Auf('{').Schluessel("von").Zahl(k.Von).Schluessel("nach").Zahl(k.Nach);
        j.Schluessel("kurve").Auf('[');
        for (const TPunkt& p : {k.Kurve.A, k.Kurve.C1, k.Kurve.C2, k.Kurve.B})
            j.Wert(p.X).Wert(p.Y);
        j.Zu(']').Schluessel("gewicht").Text(k.Gewicht);
        Punkt(j, "ex", "ey", k.Etikett.Mitte);
        j.Schluessel("markiert").Wahr(k.Markiert).Schluessel("aktuell").Wahr(k.Zustand == TKantenzustand::Aktuell);
        j.Schluessel("nummern").Auf('[');
        for (const TNummernschild& n : k.Nummern)
            j.Auf('[').Zahl(n.Nummer).Wert(n.Ort.X).Wert(n.Ort.Y).Zu(']');
        j.Zu(']').Zu('}');
    }
    j.Zu(']').Schluessel("unterschrift").Text(Z.Unterschrift);
    j.Schluessel("knotennummern").Text(Z.Knotennummern).Schluessel("knotenwerte").Text(Z.Knotenwerte);
    j.Zu('}');
}

// Runs a question; an error gives {"fehler": {...}} as the window's message
// box would show it, with the line of the list it is about.
std::string Antwort(const std::function<void(TJson&)>& frage)
{
    TJson j;
    std::string meldung, details;
    std::optional<TListenstelle> stelle;
    try {
        j.Auf('{');
        frage(j);
        j.Zu('}');
        return j.Fertig();
    } catch (const rtl::Exception& e) {
        meldung = e.Message;
        details = e.Details;
        if (const auto* s = dynamic_cast<const TListenstelle*>(&e))
            stelle = *s;
    } catch (const std::bad_alloc&) {
        meldung = KeinArbeitsspeicher;
    } catch (const std::exception& e) {
        meldung = e.what();
    }
    TJson f;
    f.Auf('{').Schluessel("fehler").Auf('{').Schluessel("meldung").Text(meldung).Schluessel("details").Text(details);
    if (stelle)
        f.Schluessel("liste").Text(stelle->Liste == TListe::Knoten ? "knoten" : "kanten").Schluessel("zeile").Zahl(stelle->Zeile);
    return f.Zu('}').Zu('}').Fertig();
}

std::string Geoeffnet(TGraphdatei datei)
{
    orte_ = datei.Orte.value_or(TAnordnung{});
    return Antwort([&](TJson& j) {
        j.Schluessel("knoten").Text(Listentext(KnotenZeilen(datei.Graph)));
        j.Schluessel("kanten").Text(Listentext(KantenZeilen(datei.Graph)));
        // Said only of a directed graph, so an undirected one's answer stays as it was.
        if (datei.Graph.Gerichtet)
            j.Schluessel("gerichtet").Wahr(true);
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
    for (const TBefehlsart& b : Befehle) {
        std::size_t familie = 0;
        while (Familien[familie].Familie != b.Familie)
            ++familie;
        j.Auf('{').Schluessel("name").Text(b.Name).Schluessel("aktion").Text(b.Aktion);
        j.Schluessel("familie").Zahl(static_cast<std::int64_t>(familie)).Schluessel("taste").Text(b.Taste);
        j.Schluessel("mitStart").Wahr(b.MitStart).Schluessel("schrittlauf").Wahr(b.Spiele != nullptr);
        j.Zu('}');
    }
    j.Zu(']').Schluessel("startfrage").Auf('{').Schluessel("titel").Text(Startfrage.Titel);
    j.Schluessel("frage").Text(Startfrage.Frage).Schluessel("vorgabe").Text(Startfrage.Vorgabe).Zu('}');
    j.Schluessel("beispiele").Auf('[');
    for (const TBeispiel& b : Beispiele) {
        j.Auf('{').Schluessel("name").Text(OhneTastenmarke(b.Name));
        j.Schluessel("gruppe").Text(b.Gruppe ? OhneTastenmarke(b.Gruppe) : "");
        j.Schluessel("legende").Text(b.Legende ? b.Legende : "").Zu('}');
    }
    j.Zu(']').Schluessel("listen").Auf('[').Text(ListeDerKnoten).Text(ListeDerKanten).Zu(']');
    return j.Zu('}').Fertig();
}

std::string Listenbild(std::string_view knoten, std::string_view kanten, bool gerichtet)
{
    return Antwort([&](TJson& j) {
        const TGraphstand stand{{Zeilenliste(knoten), Zeilenliste(kanten), gerichtet}, orte_};
        if (gerichtet)
            j.Schluessel("gerichtet").Wahr(true);
        const TListenlesung L = LiesListen(stand.Listen);
        TAdjazenzmatrix M;
        L.G.Adjazenzmatrix(M);
        const std::int32_t n = GenutzteKnoten(L.G);
        j.Schluessel("matrix").Auf('{').Schluessel("namen").Auf('[');
        for (std::int32_t a = 1; a <= n; ++a)
            j.Text(rtl::AnsiToUtf8(std::string(1, L.G.Knoten[a])));
        j.Zu(']').Schluessel("zellen").Auf('[');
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
                            std::string_view start, bool gerichtet)
{
    return Antwort([&](TJson& j) {
        if (befehl < 0 || befehl >= static_cast<std::int32_t>(BefehlAnzahl))
            throw rtl::Exception("Diesen Befehl gibt es nicht.");
        const TBefehlsart& art = Befehle[befehl];
        const TListen listen{Zeilenliste(knoten), Zeilenliste(kanten), gerichtet};
        // As the window runs it: the strict reading, then the start.
        const TGraph G = GraphAusListen(listen);
        std::int32_t s = 1;
        if (art.MitStart) {
            s = Startnummer(G, std::string(start));
            PruefeStartknoten(G, s);
        }
        const TErgebnis E = FuehreAus(art.Befehl, G, s);
        j.Schluessel("text").Text(rtl::AnsiToUtf8(E.Text)).Schluessel("fakten").Text(E.Fakten);
        j.Schluessel("hinweise").Text(Lesehinweise(art.Befehl, LiesListen(listen)));
        BildJson(j, ZeichnungAus(G, orte_, HervorhebungAus(E, G)));
    });
}

std::string OeffneDatei(std::string_view bytes)
{
    rtl::MemorySource quelle(bytes);
    std::optional<TGraphdatei> datei;
    const std::string fehler = Antwort([&](TJson&) {
        rtl::TextReader leser(quelle);
        datei = LiesGraphdatei(leser);
    });
    return datei ? Geoeffnet(std::move(*datei)) : fehler;
}

std::string OeffneBeispiel(std::int32_t beispiel)
{
    std::optional<TGraphdatei> datei;
    const std::string fehler = Antwort([&](TJson&) {
        if (beispiel < 0 || beispiel >= static_cast<std::int32_t>(std::size(Beispiele)))
            throw rtl::Exception("Dieses Beispiel gibt es nicht.");
        datei = LadeGraphdatei(beispielordner_ + "/" + Beispiele[beispiel].Datei);
    });
    return datei ? Geoeffnet(std::move(*datei)) : fehler;
}

std::string SpeichereDatei(std::string_view knoten, std::string_view kanten, bool gerichtet)
{
    return Antwort([&](TJson& j) {
        const TGraph G = GraphAusListen(TListen{Zeilenliste(knoten), Zeilenliste(kanten), gerichtet});
        std::string bytes;
        rtl::MemorySink senke(bytes);
        rtl::TextWriter schreiber(senke);
        SchreibeGraph(G, schreiber);
        for (const std::string& zeile : Ortsblock(G, orte_))
            schreiber.WriteLine(zeile);
        schreiber.Close();
        // One code point per byte: the page makes the file's bytes of them.
        std::string text;
        for (const char c : bytes)
            rtl::AppendUtf8(text, static_cast<unsigned char>(c));
        j.Schluessel("datei").Text(text);
    });
}

void SetzeBeispielordner(std::string ordner) { beispielordner_ = std::move(ordner); }

} // namespace bruecke
