#pragma once

#include "graph/bild/Palette.h"
#include "graph/datei/Austauschgraph.h"
#include "graph/bild/Zeichnung.h"
#include "graph/modell/Zeilenlisten.h"
#include "rtl/Convert.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The bridge's writing of JSON and the readings every question shares.
namespace bruecke {

// A byte as two small hex digits, for colours and JSON escapes alike.
void HexByte(std::string& text, std::uint8_t b);
// A colour as the page writes it: "#rrggbb".
std::string Hex(TFarbe f);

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

// The lines of a text box: LF parts them, a CR before it goes, a last empty
// line is no line, as a memo counts.
Zeilen Zeilenliste(std::string_view text);
// ANSI lines as the page's text box holds them, in UTF-8, each with its LF.
std::string Listentext(const Zeilen& ansi);
// The menu's words without the marks of their access keys.
std::string OhneTastenmarke(std::string_view wort);
void Punkt(TJson& j, const char* x, const char* y, TPunkt p);
// The core's picture model as the page paints it, under the key "bild".
void BildJson(TJson& j, const TZeichnung& Z);
// Runs a question; an error gives {"fehler": {...}} as the window's message
// box would show it, with the line of the list it is about.
std::string Antwort(const std::function<void(TJson&)>& frage);

} // namespace bruecke
