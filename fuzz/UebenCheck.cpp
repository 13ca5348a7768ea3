#include "Checks.h"
#include "Listenbytes.h"
#include "Require.h"

#include "graph/befehle/Befehle.h"
#include "graph/modell/Zeilenlisten.h"
#include "graph/ueben/Uebung.h"
#include "rtl/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Parts split at c.
std::vector<std::string> Teile(std::string_view text, char c)
{
    std::vector<std::string> teile;
    for (std::size_t ende; (ende = text.find(c)) != std::string_view::npos; text.remove_prefix(ende + 1))
        teile.emplace_back(text.substr(0, ende));
    // The rest goes in even when empty, so the result has at least one part and teile[0] below
    // exists: "a;" gives "a" and "", an empty text gives "".
    teile.emplace_back(text);
    return teile;
}

} // namespace

void CheckUeben(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return;
    // Three bytes: the command among those with a step run, its start, how
    // many of the lines are node lines. Then the lists' lines up to a NUL;
    // after it one answer per line, its first byte saying what it is.
    const TBefehl befehl = SchrittweiseBefehle[data[0] % SchrittweiseBefehle.size()];
    const std::size_t knotenzeilen = data[2] % (MaxKnoten + 2);
    std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::size_t nul = rest.find('\0');
    const std::string_view antworten = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
    const TListen L = ListenAus(rest.substr(0, nul), knotenzeilen);
    const TGraph G = LiesListen(L.Knoten, L.Kanten).G;
    // The round trips' searches grow fast; seven nodes keep a run short.
    if ((befehl == TBefehl::Hamilton || befehl == TBefehl::TSP) && G.KnotenAnzahl > 7)
        return;
    std::shared_ptr<const TAblauf> A;
    try {
        A = std::make_shared<const TAblauf>(befehl, G, 1 + data[1] % std::max(1, GenutzteKnoten(G)));
    } catch (const rtl::Exception&) {
        return;
    }

    TUebung U(A);
    for (const std::string_view zeile : Zeilenteile(antworten)) {
        const std::size_t nummer = U.Nummer();
        const int versuch = U.Versuch();
        const TFrage* F = U.Frage();
        const std::string_view inhalt = zeile.empty() ? zeile : zeile.substr(1);
        TAntwortfolge folge = TAntwortfolge::Offen;
        switch (zeile.empty() ? ' ' : zeile.front()) {
        case 'r':
            if (F) {
                folge = U.Antworte(RichtigeAntwort(*F));
                REQUIRE(folge == TAntwortfolge::Richtig);
            }
            break;
        case 'k': {
            TAntwort a;
            for (const char c : inhalt)
                a.Knoten.push_back(static_cast<unsigned char>(c) % (MaxKnoten + 2));
            a.Kante = inhalt.empty() ? 0 : static_cast<unsigned char>(inhalt.front()) % (MaxKanten + 2);
            folge = U.Antworte(a);
            break;
        }
        case 'w': {
            TAntwort a;
            a.Wahl = inhalt.empty() ? -1 : static_cast<unsigned char>(inhalt.front()) % 4 - 1;
            folge = U.Antworte(a);
            break;
        }
        case 'z': {
            std::vector<std::pair<std::int32_t, std::string>> zellen;
            std::int32_t i = 0;
            for (std::string& text : Teile(inhalt, ';'))
                zellen.emplace_back(++i, std::move(text));
            folge = U.Trage(zellen);
            break;
        }
        case 'n':
            U.NochEinmal();
            REQUIRE(U.Nummer() == 0 && U.Richtige() == 0 && U.Falsche().empty() && U.Ablauf() == A);
            continue;
        case 'j':
            // Any valid order, or the rule again: either starts over.
            U.JedeReihenfolge(!U.JedeReihenfolge());
            REQUIRE(U.Nummer() == 0 && U.Richtige() == 0 && U.Ablauf() == A);
            continue;
        default: {
            const std::vector<std::string> teile = Teile(inhalt, '\t');
            const bool abgeschickt = zeile.starts_with("t!");
            folge = U.Tippe(teile[0], abgeschickt, teile.size() > 1 ? teile[1] : std::string());
            // Typing is read once Enter confirms it.
            REQUIRE(abgeschickt || folge == TAntwortfolge::Offen);
            break;
        }
        }
        // What an answer did, and nothing else.
        switch (folge) {
        case TAntwortfolge::Offen:
            REQUIRE(U.Nummer() == nummer && U.Versuch() == versuch);
            break;
        case TAntwortfolge::Unlesbar:
            REQUIRE(U.Nummer() == nummer && U.Versuch() == versuch && !U.Rueckmeldung().empty());
            break;
        case TAntwortfolge::NochEinmal:
            REQUIRE(U.Nummer() == nummer && versuch == 1 && U.Versuch() == 2);
            break;
        case TAntwortfolge::Richtig:
        case TAntwortfolge::Aufgeloest:
            REQUIRE(U.Nummer() == nummer + 1 && U.Versuch() == 1 && !U.Rueckmeldung().empty());
            break;
        }
        REQUIRE(U.Richtige() + U.Falsche().size() == U.Nummer());
        REQUIRE(U.Zweite() <= U.Falsche().size());
        REQUIRE(U.Nummer() <= U.Fragen().size());
        // Only in the mode of any valid order does the run follow the answers.
        REQUIRE(U.JedeReihenfolge() || U.Ablauf() == A);
        REQUIRE(U.Schritt() >= 0 && U.Schritt() <= U.Ablauf()->Letzter());
        REQUIRE(!U.Fragetext().empty() && U.Anleitung().empty() == U.Fertig());
    }
}
