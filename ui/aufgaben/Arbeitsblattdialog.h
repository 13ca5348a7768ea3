#pragma once

#include "graph/aufgaben/Arbeitsblatt.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Arbeitsblatt...": the title, class and date, and up to six tasks, each its
// command, its graph (a level, or the current graph) with its seed, its
// start, and whether a graph made from the seed is directed; then the sheet
// goes to a PDF file or to the printer.
class TArbeitsblattdialog : public QDialog {
    Q_OBJECT

public:
    TArbeitsblattdialog(const TBlattwahl& wahl, QWidget* owner);

    TBlattwahl Wahl() const;

private:
    struct TZeile {
        QComboBox* Befehl;
        QComboBox* Graph;
        QSpinBox* Startwert;
        QPushButton* Wuerfeln;
        QComboBox* Start;
        QCheckBox* Gerichtet;
    };

    // Rows beyond the count hide; a row's seed and start follow its graph.
    void Folge();
    void Ende(bool drucken);

    TBlattwahl wahl_;
    QLineEdit* E_Titel;
    QLineEdit* E_Klasse;
    QLineEdit* E_Datum;
    QSpinBox* SE_Anzahl;
    QSpinBox* SE_Fassungen;
    std::array<TZeile, MaxAufgaben> zeilen_{};
};
