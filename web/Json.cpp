/*
 * Turns the core's drawings, colours and lists into what the page reads, and the page's list text
 * back into lines. Antwort frames each question: it opens the outer object, lets the question add
 * its keys through the TJson it is handed, and closes it, or builds an error object instead.
 * BildJson and Punkt write keys into whatever object is open, so they may be called only while one
 * is.
 */
#include "web/Json.h"

#include "graph/bild/Bildgeometrie.h"

#include "graph/modell/Fehlertexte.h"
#include "rtl/AnsiCodePage.h"
#include "rtl/Bytes.h"
#include "rtl/Exceptions.h"

#include <new>
#include <optional>

namespace bruecke {

// A byte as two small hex digits, for colours and JSON escapes alike.
void HexByte(std::string& text, std::uint8_t b)
{
    static constexpr char Ziffern[] = "0123456789abcdef";
    // The high half comes first: 0xAF gives "a" from the shift, then "f" from the mask.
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

// Splits at LF and drops one CR before it. The loop also runs when anfang equals the size, so a
// text ending in LF yields a last empty line, which is then removed: "A\r\nB\n" gives A, B and an
// empty line, and A and B remain. Only one such line goes, so "A\n\n" keeps A and an empty line;
// an empty text gives no lines.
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

// Ends each line with LF, the last one too. Zeilenliste drops just the empty piece after that LF,
// so an empty last line survives the way there and back.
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
        // The mark is skipped and the character after it taken unseen, so "&Neu" gives "Neu" and
        // "&&" gives one "&". A mark at the very end has nothing after it and stays.
        if (wort[i] == '&' && i + 1 < wort.size())
            ++i;
        ohne += wort[i];
    }
    return ohne;
}

// The caller names both keys, so several points can lie side by side in one object, as x/y and
// wx/wy do for a node.
void Punkt(TJson& j, const char* x, const char* y, TPunkt p)
{
    j.Schluessel(x).Wert(p.X).Schluessel(y).Wert(p.Y);
}

void BildJson(TJson& j, const TZeichnung& Z)
{
    j.Schluessel("bild").Auf('{');
    if (Z.Gerichtet)
        j.Schluessel("gerichtet").Wahr(true);
    j.Schluessel("seite").Wert(Bildseite).Schluessel("hoehe").Wert(Bildhoehe);
    j.Schluessel("radius").Wert(Knotenradius).Schluessel("schrift").Wert(Z.Schriftmass);
    j.Schluessel("knoten").Auf('[');
    // Z.Knoten counts from 1 and the JSON array from 0, so drawn node 1 is the array's first
    // element.
    for (std::int32_t i = 1; i <= Z.KnotenAnzahl; ++i) {
        const TBildknoten& k = Z.Knoten[i];
        j.Auf('{').Schluessel("name").Text(k.Anzeige).Schluessel("platzhalter").Wahr(k.Knoten == 0);
        Punkt(j, "x", "y", k.Ort);
        // The state goes out as the enumerator's number, so reordering that enumeration changes
        // what the page receives.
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
        // An arc's line ends under its head, as the window paints it.
        const TKurve kurve = k.Pfeil ? Teilkurve(k.Kurve, 0, k.Pfeil->Ansatz) : k.Kurve;
        j.Schluessel("kurve").Auf('[');
        // Eight numbers in a flat row: start, two control points, end.
        for (const TPunkt& p : {kurve.A, kurve.C1, kurve.C2, kurve.B})
            j.Wert(p.X).Wert(p.Y);
        j.Zu(']');
        // The key is left out for a line without a head; otherwise it holds six numbers, the tip
        // first.
        if (k.Pfeil) {
            j.Schluessel("pfeil").Auf('[');
            for (const TPunkt& p : {k.Pfeil->Spitze, k.Pfeil->Links, k.Pfeil->Rechts})
                j.Wert(p.X).Wert(p.Y);
            j.Zu(']');
        }
        j.Schluessel("gewicht").Text(k.Gewicht);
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
    // If the question throws halfway, this half-written text is abandoned and the error goes into
    // a fresh TJson, so the page never gets a mixture of both.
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
        // The place in the lists is a second base that only some errors have. It is copied,
        // because the exception is gone once the handler ends.
        if (const auto* s = dynamic_cast<const TListenstelle*>(&e))
            stelle = *s;
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, its base, which would
        // otherwise catch the error and show what() instead.
        meldung = KeinArbeitsspeicher;
    } catch (const std::exception& e) {
        meldung = e.what();
    }
    TJson f;
    f.Auf('{').Schluessel("fehler").Auf('{').Schluessel("meldung").Text(meldung).Schluessel("details").Text(details);
    // Only an error with a place names its list and line, so the page must expect both keys to be
    // absent.
    if (stelle)
        f.Schluessel("liste").Text(stelle->Liste == TListe::Knoten ? "knoten" : "kanten").Schluessel("zeile").Zahl(stelle->Zeile);
    return f.Zu('}').Zu('}').Fertig();
}

} // namespace bruecke
