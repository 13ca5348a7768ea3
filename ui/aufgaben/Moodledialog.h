#pragma once

#include "graph/aufgaben/Moodle.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QListWidget;
class QSpinBox;

// "Für Moodle exportieren...": the commands to ask about, ticked in a list,
// the level, the first seed and how many questions each command gets.
class TMoodledialog : public QDialog {
    Q_OBJECT

public:
    TMoodledialog(const TMoodlewahl& wahl, QWidget* owner);

    TMoodlewahl Wahl() const;

private:
    // OK wants a command; the seeds of the last question stay in range.
    void Folge();

    QListWidget* LB_Befehle;
    QComboBox* CB_Stufe;
    QSpinBox* SE_Startwert;
    QSpinBox* SE_Anzahl;
    QDialogButtonBox* knoepfe_;
};
