#pragma once

#include "graph/konstruktion/Konstruktion.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Konstruktionsaufgabe...": a ready task from the list, or conditions
// ticked one by one, each with its number, order or distances; below, the
// task they make, or why a parameter does not read.
class TKonstruktionsdialog : public QDialog {
    Q_OBJECT

public:
    TKonstruktionsdialog(const std::vector<TBedingung>& wahl, QWidget* owner);

    // The conditions ticked, in the rows' order.
    std::vector<TBedingung> Wahl() const;

private:
    struct TZeile {
        TBedingungszeile Art;
        QCheckBox* Gewaehlt = nullptr;
        QComboBox* Vergleich = nullptr;
        QSpinBox* Zahl = nullptr;
        QLineEdit* Start = nullptr;
        QLineEdit* Text = nullptr;
    };

    void Setze(const std::vector<TBedingung>& bedingungen);
    void Fertige(int index);
    // The task's text, or why not, and OK with it.
    void Folge();
    // Empty when the row reads.
    std::string Fehler(const TZeile& z) const;

    QComboBox* CB_Fertige;
    std::vector<TZeile> zeilen_;
    QLabel* L_Aufgabe;
    QDialogButtonBox* knoepfe_;
};
