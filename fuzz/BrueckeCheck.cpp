#include "Checks.h"
#include "Require.h"

#include "graph/befehle/Befehle.h"
#include "web/Bruecke.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A strict reader of JSON's grammar, enough to say whether a text is one
// value and nothing after it; the page's JSON.parse takes nothing less.
class TJsonLeser {
public:
    explicit TJsonLeser(std::string_view text) : t_(text) {}

    bool Ganz()
    {
        return Wert() && (Leer(), i_ == t_.size());
    }

private:
    void Leer()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t'))
            ++i_;
    }
    bool Zeichen(char c)
    {
        Leer();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Wort(std::string_view w)
    {
        if (t_.substr(i_, w.size()) != w)
            return false;
        i_ += w.size();
        return true;
    }
    bool Text()
    {
        if (!Zeichen('"'))
            return false;
        while (i_ < t_.size()) {
            const auto c = static_cast<unsigned char>(t_[i_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\')
                continue;
            if (i_ >= t_.size())
                return false;
            const char e = t_[i_++];
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++i_)
                    if (i_ >= t_.size() || std::string_view("0123456789abcdefABCDEF").find(t_[i_]) == std::string_view::npos)
                        return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool Zahl()
    {
        const std::size_t anfang = i_;
        if (i_ < t_.size() && t_[i_] == '-')
            ++i_;
        const std::size_t ziffern = i_;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9')
            ++i_;
        if (i_ == ziffern || (t_[ziffern] == '0' && i_ - ziffern > 1))
            return false;
        if (i_ < t_.size() && t_[i_] == '.') {
            const std::size_t bruch = ++i_;
            while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9')
                ++i_;
            if (i_ == bruch)
                return false;
        }
        return i_ > anfang;
    }
    // The members of an object or the elements of an array, up to the
    // closing bracket.
    bool Folge(char ende, bool objekt)
    {
        if (Zeichen(ende))
            return true;
        for (;;) {
            if ((objekt && (!Text() || !Zeichen(':'))) || !Wert())
                return false;
            if (Zeichen(ende))
                return true;
            if (!Zeichen(','))
                return false;
        }
    }
    bool Wert()
    {
        Leer();
        if (i_ >= t_.size() || ++tiefe_ > 64)
            return false;
        bool gut = false;
        const char c = t_[i_];
        if (c == '{' || c == '[') {
            ++i_;
            gut = Folge(c == '{' ? '}' : ']', c == '{');
        } else if (c == '"') {
            gut = Text();
        } else if (c == 't' || c == 'f') {
            gut = Wort(c == 't' ? "true" : "false");
        } else {
            gut = Zahl();
        }
        --tiefe_;
        return gut;
    }

    std::string_view t_;
    std::size_t i_ = 0;
    int tiefe_ = 0;
};

bool IstJson(const std::string& text) { return TJsonLeser(text).Ganz(); }

bool IstFehler(const std::string& antwort) { return antwort.rfind("{\"fehler\":", 0) == 0; }

// The value of a string field of a JSON text the bridge wrote, escapes
// undone as far as the bridge writes them.
std::string Feld(const std::string& json, std::string_view name)
{
    const std::string schluessel = "\"" + std::string(name) + "\":\"";
    std::size_t i = json.find(schluessel);
    REQUIRE(i != std::string::npos);
    std::string wert;
    for (i += schluessel.size(); json[i] != '"'; ++i) {
        if (json[i] != '\\') {
            wert += json[i];
            continue;
        }
        const char e = json[++i];
        if (e == 'u') {
            wert += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            wert += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        }
    }
    return wert;
}

// The rest of the input read as the page's questions in turn: a byte for
// each, its numbers and text after it.
class TFragen {
public:
    explicit TFragen(std::string_view bytes) : b_(bytes) {}

    bool Da() const { return i_ < b_.size(); }
    std::uint8_t Byte() { return Da() ? static_cast<std::uint8_t>(b_[i_++]) : 0; }
    std::int32_t Klein() { return static_cast<std::int8_t>(Byte()); }
    // Places, now and then beyond the picture or no number at all.
    double Ort()
    {
        static constexpr double Besondere[] = {0, 1000, -1e300, 1e300, std::numeric_limits<double>::quiet_NaN(),
                                               std::numeric_limits<double>::infinity()};
        const std::uint8_t b = Byte();
        return b < 6 ? Besondere[b] : b * 4.0;
    }
    // A text up to the next byte 0.
    std::string_view Text()
    {
        const std::size_t ende = std::min(b_.find('\0', i_), b_.size());
        const std::string_view t = b_.substr(i_, ende - i_);
        i_ = std::min(ende + 1, b_.size());
        return t;
    }

private:
    std::string_view b_;
    std::size_t i_ = 0;
};

std::string Listen(const std::string& antwort)
{
    return Feld(antwort, "knoten") + '\0' + Feld(antwort, "kanten") +
           (antwort.find("\"gerichtet\":true") != std::string::npos ? "G" : "U");
}

// Questions of the page in any order: each answer is JSON, and the history
// goes back and forth to the same lists.
void Sitzung(std::string_view bytes)
{
    TFragen f(bytes);
    // The last answer that gave the lists.
    std::string letzte;
    int aufgaben = 0;
    for (int n = 0; f.Da() && n < 24; ++n) {
        std::string antwort;
        switch (f.Byte() % 12) {
        case 0: {
            const std::string_view knoten = f.Text();
            antwort = bruecke::Merke(knoten, f.Text());
            break;
        }
        case 1:
            antwort = bruecke::Zurueck();
            // Back one step and forth again is where the history stood.
            if (!letzte.empty() && antwort.find("\"vor\":true") != std::string::npos) {
                antwort = bruecke::Vor();
                REQUIRE(Listen(antwort) == Listen(letzte));
            }
            break;
        case 2:
            antwort = bruecke::Vor();
            break;
        case 3: {
            const double x = f.Ort();
            antwort = bruecke::Treffer(x, f.Ort());
            break;
        }
        case 4: {
            const std::int32_t edit = f.Klein() % 10, a = f.Klein(), b = f.Klein();
            const double x = f.Ort(), y = f.Ort();
            antwort = bruecke::Bearbeite(edit, a, b, x, y, f.Text());
            break;
        }
        case 5: {
            const std::int32_t befehl = f.Klein();
            antwort = bruecke::Ablauf(befehl, f.Text());
            break;
        }
        case 6:
            antwort = bruecke::Schritt(static_cast<std::int64_t>(f.Klein()) * 97);
            break;
        case 7:
            antwort = bruecke::Ueben();
            break;
        case 8: {
            const bool ab = f.Byte() % 2 != 0;
            antwort = bruecke::Antworte(f.Text(), ab);
            break;
        }
        case 9: {
            const std::int32_t befehl = f.Klein(), stufe = f.Klein() % 4;
            // A task costs thousands of the other questions: one per input.
            if (aufgaben++ > 0)
                continue;
            antwort = bruecke::Aufgabe(befehl, stufe, f.Klein(), f.Klein());
            break;
        }
        case 10: {
            // A sheet's count beyond two and the refused ones are read alike.
            const std::int32_t stufe = f.Klein() % 4, anzahl = f.Klein() % 8;
            if (aufgaben++ > 0)
                continue;
            antwort = bruecke::Arbeitsblatt(f.Text(), stufe, f.Klein(), anzahl > 2 && anzahl < 7 ? 2 : anzahl);
            break;
        }
        default:
            antwort = bruecke::Export(f.Text());
            break;
        }
        REQUIRE(IstJson(antwort));
        if (!IstFehler(antwort) && antwort.find("\"zurueck\":") != std::string::npos)
            letzte = antwort;
    }
}

} // namespace

void CheckBruecke(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        // A file's bytes: whatever they are, one JSON answer. A file that
        // opens gives lists that save and open again as the same lists.
        const std::string geoeffnet = bruecke::OeffneDatei(rest);
        REQUIRE(IstJson(geoeffnet));
        if (IstFehler(geoeffnet))
            return;
        const std::string knoten = Feld(geoeffnet, "knoten"), kanten = Feld(geoeffnet, "kanten");
        const bool gerichtet = geoeffnet.find("\"gerichtet\":true") != std::string::npos;
        REQUIRE(IstJson(bruecke::Listenbild(knoten, kanten, gerichtet)));
        const std::string gespeichert = bruecke::SpeichereDatei(knoten, kanten, gerichtet);
        REQUIRE(IstJson(gespeichert) && !IstFehler(gespeichert));
        // One code point per byte: the UTF-8 of 0 to 255 back to bytes.
        std::string bytes;
        const std::string text = Feld(gespeichert, "datei");
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            bytes += b < 0x80 ? static_cast<char>(b) : static_cast<char>(((b & 0x03) << 6) | (text[++i] & 0x3F));
        }
        const std::string wieder = bruecke::OeffneDatei(bytes);
        REQUIRE(Feld(wieder, "knoten") == knoten && Feld(wieder, "kanten") == kanten);
        return;
    }
    if (data[0] % 4 == 3)
        return Sitzung(rest);
    // The two text boxes, parted at the first byte 0, and a start typed
    // after a second: the lists' view and a command's answer are JSON.
    const std::size_t teil = rest.find('\0');
    const std::string_view knoten = rest.substr(0, teil);
    std::string_view kanten = teil == std::string_view::npos ? std::string_view{} : rest.substr(teil + 1);
    const std::size_t startteil = kanten.find('\0');
    const std::string_view start = startteil == std::string_view::npos ? "1" : kanten.substr(startteil + 1);
    kanten = kanten.substr(0, startteil);
    // The first byte's top bit is the graph's kind.
    const bool gerichtet = data[0] >= 0x80;
    const std::string bild = bruecke::Listenbild(knoten, kanten, gerichtet);
    REQUIRE(IstJson(bild) && !IstFehler(bild));
    const auto befehl = static_cast<std::int32_t>((data[0] & 0x7F) / 2 % (BefehlAnzahl + 1));
    REQUIRE(IstJson(bruecke::Befehlsergebnis(knoten, kanten, befehl, start, gerichtet)));
}
