#pragma once

#include "graph/bild/Folien.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;

// "Ablauf als PDF...": which steps get a slide, and the page's format.
class TFoliendialog : public QDialog {
    Q_OBJECT

public:
    TFoliendialog(const TFolienwahl& wahl, QWidget* owner);

    TFolienwahl Wahl() const;

private:
    QRadioButton* RB_Alle;
    QRadioButton* RB_Aenderungen;
    QRadioButton* RB_JederKte;
    QSpinBox* SE_Abstand;
    QComboBox* CB_Format;
};
