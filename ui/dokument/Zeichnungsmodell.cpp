/*
 * Keeps one stand_ and announces every change of it by Geaendert. The state is complete before the
 * signal goes out, so a listener called at once reads the new values. A new result, error or run
 * with its result first clears the old ones, so they never stand side by side. Apart from
 * StelleAufgabe, the methods signal even when the value is the same.
 */
#include "ui/dokument/Zeichnungsmodell.h"

#include <utility>

TZeichnungsmodell::TZeichnungsmodell(QObject* parent) : QObject(parent) {}

void TZeichnungsmodell::Vergiss()
{
    stand_.Vergiss();
    emit Geaendert(TZeichnungsaenderung::Vergessen);
}

void TZeichnungsmodell::ZeigeErgebnis(TErgebnis ergebnis)
{
    stand_.Vergiss();
    stand_.Ergebnis = std::move(ergebnis);
    emit Geaendert(TZeichnungsaenderung::Ergebnis);
}

void TZeichnungsmodell::ZeigeFehler(std::string meldung)
{
    stand_.Vergiss();
    stand_.Fehler = std::move(meldung);
    emit Geaendert(TZeichnungsaenderung::Fehler);
}

void TZeichnungsmodell::ZeigeAblauf(TErgebnis ergebnis, std::shared_ptr<const TAblauf> ablauf)
{
    stand_.Vergiss();
    stand_.Ergebnis = std::move(ergebnis);
    stand_.Ablauf = std::move(ablauf);
    emit Geaendert(TZeichnungsaenderung::Ablauf);
}

// Clears nothing, unlike the form with a result: the run joins the result already shown, and the
// current step stays.
void TZeichnungsmodell::ZeigeAblauf(std::shared_ptr<const TAblauf> ablauf)
{
    stand_.Ablauf = std::move(ablauf);
    emit Geaendert(TZeichnungsaenderung::Ablauf);
}

void TZeichnungsmodell::ZeigeSchritt(TSchrittnummer k)
{
    stand_.Schritt = k;
    emit Geaendert(TZeichnungsaenderung::Schritt);
}

// The step goes back to 0 along with the run, so that no step number outlives the run it counted
// in.
void TZeichnungsmodell::SchliesseAblauf()
{
    stand_.Ablauf.reset();
    stand_.Schritt = 0;
    emit Geaendert(TZeichnungsaenderung::Ablauf);
}

void TZeichnungsmodell::Verschiebe(std::int32_t knoten, TPunkt ort)
{
    stand_.Orte.Setze(knoten, ort);
    emit Geaendert(TZeichnungsaenderung::Verschoben);
}

void TZeichnungsmodell::OrdneImKreis()
{
    stand_.Orte.Kreis();
    emit Geaendert(TZeichnungsaenderung::Verschoben);
}

// Places for the same graph, hence Verschoben; ErsetzeOrte stores them alike but tells listeners
// that the lists are new.
void TZeichnungsmodell::Ordne(TAnordnung orte)
{
    stand_.Orte = std::move(orte);
    emit Geaendert(TZeichnungsaenderung::Verschoben);
}

void TZeichnungsmodell::ErsetzeOrte(TAnordnung orte)
{
    stand_.Orte = std::move(orte);
    emit Geaendert(TZeichnungsaenderung::NeuerGraph);
}

// The message is set before the one signal, so a listener to NeuerGraph finds places and message
// together and no separate Meldung follows.
void TZeichnungsmodell::ErsetzeOrte(TAnordnung orte, std::string meldung)
{
    stand_.Orte = std::move(orte);
    stand_.Meldung = std::move(meldung);
    stand_.MeldungIstFehler = false;
    emit Geaendert(TZeichnungsaenderung::NeuerGraph);
}

void TZeichnungsmodell::Melde(std::string text, bool fehler)
{
    stand_.Meldung = std::move(text);
    stand_.MeldungIstFehler = fehler;
    emit Geaendert(TZeichnungsaenderung::Meldung);
}

void TZeichnungsmodell::NenneGraphdatei(std::string datei)
{
    stand_.Graphdatei = std::move(datei);
    emit Geaendert(TZeichnungsaenderung::Graphdatei);
}

// All three values are compared, so a new status line for the same question is still announced.
void TZeichnungsmodell::StelleAufgabe(std::string frage, std::int32_t start, std::string zeile)
{
    // Asked at every reading of the lists: only a change is news.
    if (frage == stand_.Aufgabe && start == stand_.Aufgabenstart && zeile == stand_.Aufgabenzeile)
        return;
    stand_.Aufgabe = std::move(frage);
    stand_.Aufgabenstart = start;
    stand_.Aufgabenzeile = std::move(zeile);
    emit Geaendert(TZeichnungsaenderung::Aufgabe);
}
