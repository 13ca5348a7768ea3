// The bridge's functions for the page's JavaScript: plain C functions of
// UTF-8 strings, so the module needs no binding library. Each answer stays
// valid until the next call.
#include "web/Bruecke.h"

#include <emscripten/emscripten.h>

namespace {

std::string antwort_;

const char* Gib(std::string text)
{
    antwort_ = std::move(text);
    return antwort_.c_str();
}

// A number from JavaScript as a whole one: NaN and what lies beyond the
// 53 bits a double holds exactly become -1, a value every question refuses,
// for the cast itself would be undefined there.
std::int64_t Ganz(double zahl)
{
    constexpr double Grenze = 9007199254740992.0;
    return zahl == zahl && zahl >= -Grenze && zahl <= Grenze ? static_cast<std::int64_t>(zahl) : -1;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* graphen_befehle() { return Gib(bruecke::Befehlstabelle()); }

EMSCRIPTEN_KEEPALIVE const char* graphen_listen(const char* knoten, const char* kanten)
{
    return Gib(bruecke::Listenbild(knoten, kanten));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_befehl(const char* knoten, const char* kanten, int befehl, const char* start)
{
    return Gib(bruecke::Befehlsergebnis(knoten, kanten, befehl, start));
}

// The file's bytes may hold NUL, so they come with their length.
EMSCRIPTEN_KEEPALIVE const char* graphen_oeffnen(const char* bytes, int laenge)
{
    return Gib(bruecke::OeffneDatei(std::string_view(bytes, laenge < 0 ? 0 : static_cast<std::size_t>(laenge))));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_beispiel(int beispiel) { return Gib(bruecke::OeffneBeispiel(beispiel)); }

EMSCRIPTEN_KEEPALIVE const char* graphen_speichern(const char* knoten, const char* kanten)
{
    return Gib(bruecke::SpeichereDatei(knoten, kanten));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_merke(const char* knoten, const char* kanten)
{
    return Gib(bruecke::Merke(knoten, kanten));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_zurueck() { return Gib(bruecke::Zurueck()); }
EMSCRIPTEN_KEEPALIVE const char* graphen_vor() { return Gib(bruecke::Vor()); }
EMSCRIPTEN_KEEPALIVE const char* graphen_treffer(double x, double y) { return Gib(bruecke::Treffer(x, y)); }

EMSCRIPTEN_KEEPALIVE const char* graphen_bearbeite(int edit, int a, int b, double x, double y, const char* text)
{
    return Gib(bruecke::Bearbeite(edit, a, b, x, y, text));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_ablauf(int befehl, const char* start) { return Gib(bruecke::Ablauf(befehl, start)); }
EMSCRIPTEN_KEEPALIVE const char* graphen_schritt(double k) { return Gib(bruecke::Schritt(Ganz(k))); }
EMSCRIPTEN_KEEPALIVE const char* graphen_ueben() { return Gib(bruecke::Ueben()); }

EMSCRIPTEN_KEEPALIVE const char* graphen_antworte(const char* text, int abgeschickt)
{
    return Gib(bruecke::Antworte(text, abgeschickt != 0));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_waehle(int wahl) { return Gib(bruecke::Waehle(wahl)); }
EMSCRIPTEN_KEEPALIVE const char* graphen_klicke(int art, int index) { return Gib(bruecke::Klicke(art, index)); }
EMSCRIPTEN_KEEPALIVE const char* graphen_trage(const char* zellen) { return Gib(bruecke::Trage(zellen)); }

EMSCRIPTEN_KEEPALIVE const char* graphen_aufgabe(int befehl, int stufe, double startwert, int start)
{
    return Gib(bruecke::Aufgabe(befehl, stufe, Ganz(startwert), start));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_arbeitsblatt(const char* befehle, int stufe, double startwert, int anzahl)
{
    return Gib(bruecke::Arbeitsblatt(befehle, stufe, Ganz(startwert), anzahl));
}

EMSCRIPTEN_KEEPALIVE const char* graphen_export(const char* format) { return Gib(bruecke::Export(format)); }

} // extern "C"
