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

} // extern "C"
