/*
 * Picks the steps of a run that become slides and builds the slides' contents. Folienschritte
 * yields step numbers, at most MaxFolien, with a notice when more were wanted; Folie then turns a
 * single step into title, picture, sentence and working state. Titelfolie draws the same graph
 * without any highlighting.
 */
#include "graph/bild/Folien.h"

#include "graph/befehle/Befehle.h"
#include "graph/bild/Hervorhebung.h"
#include "graph/bild/Schritthervorhebung.h"
#include "graph/modell/Grundtexte.h"
#include "rtl/Convert.h"

#include <algorithm>

namespace {

using rtl::IntToStr;

// A step counts as a change when a cell in its working state is marked; it is not compared with
// the step before.
bool AendertStand(const TGraph& G, const TSchritt& S)
{
    for (const TTafel& t : Arbeitsstand(G, S).Tafeln)
        for (const auto& zeile : t.Zeilen)
            for (const TZelle& z : zeile)
                if (z.Markiert)
                    return true;
    return false;
}

// Takes the count as text, because one caller knows the number and the other only that it is more
// than the limit.
std::string Kappung(const std::string& gewaehlt)
{
    return "Gewählt sind " + gewaehlt + " Schritte; das PDF zeigt höchstens " +
           IntToStr(static_cast<std::int64_t>(MaxFolien)) + " davon, die ersten " +
           IntToStr(static_cast<std::int64_t>(MaxFolien)) + ".";
}

} // namespace

TFolienschritte Folienschritte(const TAblauf& A, const TFolienwahl& wahl)
{
    TFolienschritte F;
    const TSchrittnummer letzter = A.Letzter();
    if (wahl.Art != TFolienart::Aenderungen) {
        // A distance below 1 is raised to 1, or the division below would fail on 0 and the loop
        // would not advance.
        const TSchrittnummer abstand = wahl.Art == TFolienart::Alle ? 1 : std::max<TSchrittnummer>(1, wahl.Abstand);
        // The end too, where the steps miss it.
        const TSchrittnummer gewaehlt = letzter / abstand + 1 + (letzter % abstand != 0);
        // For letzter 10 and abstand 4 this takes 0, 4, 8, and the end 10 is added after it,
        // matching gewaehlt = 2 + 1 + 1. Step 0 must get in here, since back() needs a list that
        // is not empty.
        for (TSchrittnummer k = 0; k <= letzter && F.Schritte.size() < MaxFolien; k += abstand)
            F.Schritte.push_back(k);
        // When the slides are already full the end is left out, and the notice tells of it.
        if (F.Schritte.back() != letzter && F.Schritte.size() < MaxFolien)
            F.Schritte.push_back(letzter);
        if (static_cast<std::size_t>(gewaehlt) > MaxFolien)
            F.Kappung = Kappung(IntToStr(gewaehlt));
        return F;
    }
    // A run may be long: its steps are read in pieces, until the slides
    // are full.
    constexpr TSchrittnummer stueck = 256;
    for (TSchrittnummer von = 0; von <= letzter; von += stueck) {
        const TSchrittnummer bis = std::min(letzter, von + stueck - 1);
        for (const TSchritt& S : A.Schritte(von, bis)) {
            // The first and last step stay in even without a marked cell, so the slides show where
            // the run begins and ends.
            if (S.Nummer != 0 && S.Nummer != letzter && !AendertStand(A.Graph(), S))
                continue;
            // Tested only once a further step is wanted, so exactly MaxFolien chosen steps bring
            // no notice. The search stops here, which is why the total stays unknown.
            if (F.Schritte.size() == MaxFolien) {
                F.Kappung = Kappung("mehr als " + IntToStr(static_cast<std::int64_t>(MaxFolien)));
                return F;
            }
            F.Schritte.push_back(S.Nummer);
        }
    }
    return F;
}

TFolie Titelfolie(const TAblauf& A, const TAnordnung& orte)
{
    TFolie F;
    F.Titel = Befehlsname(A.Befehl());
    F.Bild = ZeichnungAus(A.Graph(), orte, THervorhebung{});
    // The start node is named only for commands that take one.
    F.Satz = std::string(Befehlsname(A.Befehl())) + " auf dem Graphen mit " +
             Anzahl(GenutzteKnoten(A.Graph()), "Knoten", "Knoten") + " und " +
             Anzahl(GenutzteKanten(A.Graph()), "Kante", "Kanten") +
             (Befehlsart(A.Befehl()).MitStart ? ", Start " + Name(A.Graph(), A.Start()) : std::string()) + ": " +
             Anzahl(A.Anzahl(), "Schritt", "Schritte") + ".";
    return F;
}

TFolie Folie(const TAblauf& A, const TAnordnung& orte, const TSchritt& S)
{
    TFolie F;
    F.Titel = std::string(Befehlsname(A.Befehl())) + " – Schritt " + IntToStr(S.Nummer) + " von " + IntToStr(A.Letzter());
    F.Bild = ZeichnungAus(A.Graph(), orte, HervorhebungAus(S, A));
    F.Satz = S.Text;
    F.Stand = Arbeitsstand(A.Graph(), S);
    return F;
}

std::string FolienGespeichert(std::size_t folien, const std::string& datei)
{
    return "Ablauf mit " + Anzahl(static_cast<std::int64_t>(folien), "Folie", "Folien") + " gespeichert: " + datei;
}
