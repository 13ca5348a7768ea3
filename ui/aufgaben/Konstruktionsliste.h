#pragma once

#include "graph/konstruktion/Konstruktion.h"

#include <QDockWidget>

#include <vector>

class QLabel;
class QListWidget;
class TZeichnungsfenster;

// The checklist of a construction task in the drawing window's right
// column: each condition ticked or, where it is not met, why not in the
// command's words, checked afresh each time the picture reads the lists. A
// screen reader hears each line by its accessible text and the state line
// as it changes.
class TKonstruktionsliste : public QDockWidget {
    Q_OBJECT

public:
    explicit TKonstruktionsliste(TZeichnungsfenster& fenster);

    // The task's conditions, checked at once on the picture's lists.
    void Setze(std::vector<TBedingung> bedingungen);
    const std::vector<TBedingung>& Bedingungen() const { return bedingungen_; }
    // Checks the conditions on G, as the picture shows it.
    void Pruefe(const TGraph& G);
    // UTF-8: "Alle Bedingungen erfüllt." or how many are still open.
    const std::string& Stand() const { return stand_; }

signals:
    // "Als Arbeitsblatt...": the task with a found solution as a sheet.
    void Arbeitsblatt();

private:
    TZeichnungsfenster& fenster_;
    std::vector<TBedingung> bedingungen_;
    QLabel* L_Aufgabe;
    QListWidget* LB_Bedingungen;
    QLabel* L_Stand;
    std::string stand_;
};
