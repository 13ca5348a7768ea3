/*
 * Records the run of the postman method as steps with text and highlighting, and rebuilds the
 * tables that belong to one step. SpieleBrieftraeger lets the method run to its end while a
 * collector stores the events, then replays them into an observer that writes the steps.
 * ArbeitsstandBrieftraeger computes the results again and derives from the step number alone how
 * many rows are already known. Both therefore depend on the same order: checks, odd nodes, paths,
 * pairings, doubled edges, walk, end.
 */
#include "graph/ablauf/AblaufBrieftraeger.h"

#include "graph/modell/Grundtexte.h"
#include "graph/verfahren/Brieftraeger.h"
#include "graph/verfahren/Ergebniskante.h"
#include "rtl/Convert.h"

#include <string>
#include <vector>

namespace {

using rtl::IntToStr;

namespace ZeileBrief {
// These are constants evaluated during compilation, looked up by a piece of the listing's text, so
// a change to the wording of the listing has to be followed here.
constexpr std::int32_t Pruefe = Zeile(BrieftraegerCode, "prüfe"), Ungerade = Zeile(BrieftraegerCode, "U :="),
                       Weg = Zeile(BrieftraegerCode, "für je zwei"), Paarung = Zeile(BrieftraegerCode, "beste Paarung"),
                       Doppelt = Zeile(BrieftraegerCode, "für jeden Weg"), Rundgang = Zeile(BrieftraegerCode, "Rundgang"),
                       Ende = Zeile(BrieftraegerCode, "fertig");
}

// Each event method after Anfang calls Beginne first and then changes S, so whatever it leaves
// alone, such as edges or node phases, carries over from the step before. G and Z are held by
// reference and must outlive the observer.
class TBriefschrittbeobachter : public TBrieftraegerbeobachter, public TStandschrittbeobachter<TBriefschrittbeobachter> {
public:
    TBriefschrittbeobachter(const TGraph& G, const TBrieftraegerzustand& Z, TWiedergabe& W)
        : TStandschrittbeobachter(W), G(G), Z(Z)
    {
        S.Befehl = TBefehl::Brieftraeger;
        S.Knoten.Fill(TKnotenphase::Unbesucht);
    }

    // The checks are done before the first event; their step comes first.
    void Anfang()
    {
        // With Zuviele the checks themselves have passed, so this step says so and the refusal
        // follows in Beende. In the other failing cases the reason already stands here.
        S.Zeile = ZeileBrief::Pruefe;
        S.Text = Z.Lage == TBrieflage::Gefunden || Z.Lage == TBrieflage::Zuviele
                     ? "Alle Gewichte sind 0 oder mehr, und die Kanten hängen zusammen."
                     : KeinBriefweg(G, Z);
    }

    void Ungerade(std::int32_t i, std::int32_t grad)
    {
        Beginne(ZeileBrief::Ungerade);
        S.Knoten[i] = TKnotenphase::Besucht;
        Zeige(i);
        S.Text = Name(G, i) + " hat den ungeraden Grad " + IntToStr(grad) + ".";
    }

    void Abstand(std::int32_t a, std::int32_t b, std::int64_t abstand)
    {
        Beginne(ZeileBrief::Weg);
        // Drops the path of the previous pair, so that the picture shows one path at a time.
        S.Kanten = {};
        rtl::OneBasedArray<std::int32_t, MaxKanten> weg{};
        const std::int32_t n = Wegkanten(G, Z, a, b, weg);
        // Edges hold node names while the step needs node numbers. The ends are taken as the edge
        // stores them, not in the direction of travel from a to b.
        for (std::int32_t s = 1; s <= n; ++s)
            S.Kanten.Anhaengen({weg[s], ErsterKnoten(G, G.Kanten[weg[s]].Von), ErsterKnoten(G, G.Kanten[weg[s]].Nach)});
        Zeige(a);
        S.Text = "Der kürzeste Weg von " + Name(G, a) + " nach " + Name(G, b) + " ist " + Wegwort(G, Z, a, b) +
                 " mit der Länge " + IntToStr(abstand) + ".";
    }

    // All pairings make one step; the table lists them.
    void Paarungen()
    {
        Beginne(ZeileBrief::Paarung);
        // Removes the last path, so the doubled edges that follow collect on an empty picture.
        S.Kanten = {};
        Zeige(0);
        S.Text = Z.Paarungen == 1 ? "Es gibt nur eine Paarung: " + Paarungswort(G, Z, Z.Beste) + " mit " +
                                        IntToStr(Z.BesteKosten) + "."
                                  : "Von den " + IntToStr(Z.Paarungen) + " Paarungen ist " +
                                        Paarungswort(G, Z, Z.Beste) + " mit " + IntToStr(Z.BesteKosten) +
                                        " die günstigste.";
    }

    void Doppelt(std::int32_t k)
    {
        Beginne(ZeileBrief::Doppelt);
        S.Schrittkante = {k, ErsterKnoten(G, G.Kanten[k].Von), ErsterKnoten(G, G.Kanten[k].Nach)};
        S.Kanten.Anhaengen(S.Schrittkante);
        S.Text = "Die Kante " + Kantenpaar(G, k) + " (Gewicht " + IntToStr(G.Kanten[k].Gewicht) +
                 ") wird doppelt gegangen.";
    }

    void Rundgang(std::int32_t i)
    {
        Beginne(ZeileBrief::Rundgang);
        // The first step of the walk clears the doubled edges; from then on the walked edges add
        // up.
        if (i == 1)
            S.Kanten = {};
        S.Schrittkante = Z.Kanten[i];
        S.Kanten.Anhaengen(S.Schrittkante);
        // Zeige only sets back the node that was current before, and the start of the walk was
        // not, so it is marked here. This must come before Zeige, or a loop would lose its current
        // node.
        S.Knoten[Z.Kanten[i].Von] = TKnotenphase::Besucht;
        Zeige(Z.Kanten[i].Nach);
        S.Text = "Schritt " + IntToStr(i) + " des Rundgangs: von " + Name(G, Z.Kanten[i].Von) + " nach " +
                 Name(G, Z.Kanten[i].Nach) + (i == 1 ? ", wie „Finde Eulerkreis“ ihn baut." : ".");
    }

    void Beende()
    {
        Beginne(ZeileBrief::Ende);
        Zeige(0);
        if (Z.Lage == TBrieflage::Gefunden) {
            // Covers nodes that the walk does not touch as well.
            for (std::int32_t i = 1; i <= GenutzteKnoten(G); ++i)
                S.Knoten[i] = TKnotenphase::Fertig;
            S.Text = "Fertig: der Rundgang ist " + IntToStr(Z.Laenge) + " lang.";
        } else {
            S.Kanten = {};
            S.Text = "Fertig: " + KeinBriefweg(G, Z);
        }
        Schluss();
    }

private:
    // Moves the current mark to node k, or takes it away when k is 0. The node before becomes
    // visited only if it still has the current phase, so a phase set in the meantime stays.
    void Zeige(std::int32_t k)
    {
        if (S.Aktuell != 0 && S.Knoten[S.Aktuell] == TKnotenphase::Aktuell)
            S.Knoten[S.Aktuell] = TKnotenphase::Besucht;
        S.Aktuell = k;
        if (k != 0)
            S.Knoten[k] = TKnotenphase::Aktuell;
    }

    const TGraph& G;
    const TBrieftraegerzustand& Z;
};

// The events of the search arrive before the walk is known; they are
// replayed in the order of the listing.
struct TBriefsammler : TBrieftraegerbeobachter {
    void Ungerade(std::int32_t i, std::int32_t grad) { Knoten.push_back({i, grad}); }
    void Abstand(std::int32_t a, std::int32_t b, std::int64_t abstand) { Wege.push_back({a, b, abstand}); }
    void Doppelt(std::int32_t k) { Linien.push_back(k); }

    struct TWeg {
        std::int32_t A, B;
        std::int64_t Abstand;
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> Knoten;
    std::vector<TWeg> Wege;
    std::vector<std::int32_t> Linien;
};

} // namespace

void SpieleBrieftraeger(const TGraph& G, std::int32_t, TWiedergabe& W)
{
    TBrieftraegerzustand Z;
    TBriefsammler C;
    // The run is complete after this call. The texts of the replay need that, since Anfang already
    // reads Z.Lage and Abstand looks up whole paths in Z.
    beobachtet::Brieftraeger(G, Z, C);
    TBriefschrittbeobachter B(G, Z, W);
    B.Anfang();
    W.Liste = TKantenliste{};
    // Without a walk the recording consists of the first and the last step, and W.Liste stays
    // empty.
    if (Z.Lage == TBrieflage::Gefunden) {
        for (const auto& [i, grad] : C.Knoten)
            B.Ungerade(i, grad);
        for (const TBriefsammler::TWeg& w : C.Wege)
            B.Abstand(w.A, w.B, w.Abstand);
        // Without odd nodes nothing has to be paired, and the walk follows the checks directly.
        if (Z.UngeradeAnzahl > 0)
            B.Paarungen();
        for (const std::int32_t k : C.Linien)
            B.Doppelt(k);
        for (std::int32_t i = 1; i <= Z.Liste.Anzahl; ++i)
            B.Rundgang(i);
        W.Liste = Z.Liste;
    }
    B.Beende();
}

void ArbeitsstandBrieftraeger(const TGraph& G, const TSchritt& S, TArbeitsstand& A)
{
    TBrieftraegerzustand Z;
    // Fills Z along with the pairings, so it has to run before Z.Lage is read.
    const std::vector<TPaarung> alle = AllePaarungen(G, Z);
    if (Z.Lage != TBrieflage::Gefunden)
        return;
    const std::int32_t u = Z.UngeradeAnzahl;
    // The checks are step 0, then comes one step per odd node and one per pair. With u = 4 there
    // are 4 * 3 / 2 = 6 pairs: nodes in steps 1 to 4, paths in 5 to 10, pairings in 11.
    const TSchrittnummer paare = u * (u - 1) / 2;
    const TSchrittnummer n = S.Nummer;

    TTafel knoten{"Ungerade Knoten", {"Knoten", "Grad"}, {}};
    for (std::int32_t i = 1; i <= u && i <= n; ++i)
        knoten.Zeilen.push_back({{Name(G, Z.Ungerade[i])}, {IntToStr(Z.Grad[Z.Ungerade[i]])}});
    A.Tafeln.push_back(std::move(knoten));

    TTafel wege{"Kürzeste Wege", {"Paar", "Weg", "Länge"}, {}};
    // Counts the pairs in the order the path steps are expected in. With u = 4, step 7 gives n - u
    // = 3 and so the first three paths.
    TSchrittnummer gezeigt = 0;
    for (std::int32_t i = 1; i <= u; ++i)
        for (std::int32_t j = i + 1; j <= u; ++j)
            if (++gezeigt <= n - u) {
                const std::int32_t a = Z.Ungerade[i], b = Z.Ungerade[j];
                wege.Zeilen.push_back({{Paarwort(G, a, b)}, {Wegwort(G, Z, a, b)}, {IntToStr(Z.Abstand[a][b])}});
            }
    A.Tafeln.push_back(std::move(wege));

    // The test of u matches the replay, which has no pairing step without odd nodes; n > 0 alone
    // would otherwise bring up the table.
    if (u > 0 && n > u + paare) {
        TTafel paarungen{"Paarungen", {"Nr.", "Paarung", "Kosten"}, {}};
        std::int32_t nr = 0;
        for (const auto& [partner, kosten] : alle) {
            ++nr;
            // Compares the partners and not the costs, so another pairing of equal cost is not
            // marked.
            const bool beste = partner == Z.Beste;
            const std::string grund = beste ? "günstigste" : "";
            paarungen.Zeilen.push_back({{IntToStr(nr), beste, false, grund},
                                        {Paarungswort(G, Z, partner), beste, false, grund},
                                        {IntToStr(kosten), beste, false, grund}});
        }
        A.Tafeln.push_back(std::move(paarungen));
    }
    A.Angaben.push_back("Summe der Kantengewichte: " + IntToStr(Z.Kantengewicht));
    // The length is held back until the last step, while the sum of the weights appears from the
    // start.
    if (S.Zeile == ZeileBrief::Ende)
        A.Angaben.push_back("Länge des Rundgangs: " + IntToStr(Z.Laenge));
}
