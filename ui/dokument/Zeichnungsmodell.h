#pragma once

#include "graph/dokument/Zeichnungsstand.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

// What happened to what the drawing shows. Each reader shows what it shows
// of it; so typing, which only forgets, repaints nothing until the drawing
// reads the lists.
enum class TZeichnungsaenderung {
    // The result, its error, its run and the message went: the lists
    // changed, or the picture is to show the bare graph.
    Vergessen,
    // A command of the main window came to a result, or failed.
    Ergebnis,
    Fehler,
    // The step panel took a run or dropped it, or went to another step; it
    // has the picture show the step itself.
    Ablauf,
    Schritt,
    // Nodes moved in the picture.
    Verschoben,
    // The places came with new lists; who replaced the lists has the
    // drawing read them.
    NeuerGraph,
    Meldung,
    Graphdatei,
    Aufgabe,
};

// The one owner of what the drawing shows besides the lists. It belongs to
// the main window, so it is there before the drawing window is first opened
// and stays when that window is closed. The windows read it and change it
// only by what happens to it, and learn of every change by Geaendert.
class TZeichnungsmodell : public QObject {
    Q_OBJECT

public:
    explicit TZeichnungsmodell(QObject* parent = nullptr);

    const TZeichnungsstand& Stand() const { return stand_; }

    // A result belongs to the lists it was computed from.
    void Vergiss();
    void ZeigeErgebnis(TErgebnis ergebnis);
    void ZeigeFehler(std::string meldung);
    // A run chosen in the step panel, with its command's result, from its
    // first step.
    void ZeigeAblauf(TErgebnis ergebnis, std::shared_ptr<const TAblauf> ablauf);
    // The run of the result shown, made once the panel shows it.
    void ZeigeAblauf(std::shared_ptr<const TAblauf> ablauf);
    void ZeigeSchritt(TSchrittnummer k);
    void SchliesseAblauf();

    void Verschiebe(std::int32_t knoten, TPunkt ort);
    void OrdneImKreis();
    void Ordne(TAnordnung orte);
    // The lists were replaced; the nodes stand at orte.
    void ErsetzeOrte(TAnordnung orte);
    // The same for a ready graph, which has meldung to say about itself.
    void ErsetzeOrte(TAnordnung orte, std::string meldung);

    // A line above the findings until the lists change.
    void Melde(std::string text, bool fehler);
    // The graph file last opened or saved; empty for none.
    void NenneGraphdatei(std::string datei);
    // The question of the task on the lists, its start and its status
    // line; empty and 0 for none.
    void StelleAufgabe(std::string frage, std::int32_t start = 0, std::string zeile = {});

signals:
    void Geaendert(TZeichnungsaenderung was);

private:
    TZeichnungsstand stand_;
};
