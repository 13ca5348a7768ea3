#pragma once

#include "graph/modell/Zufallsgraph.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSpinBox;

// "Zufallsgraph...": the settings of a graph drawn by chance, its seed in
// view, so that the same graph can be made again.
class TZufallsdialog : public QDialog {
    Q_OBJECT

public:
    TZufallsdialog(const TZufallsvorgabe& vorgabe, QWidget* owner);

    TZufallsvorgabe Vorgabe() const;

private:
    // The edges' range follows the nodes and whether the graph is to be connected.
    void Grenzen();

    QSpinBox* SE_Knoten;
    QRadioButton* RB_Anzahl;
    QRadioButton* RB_Dichte;
    QSpinBox* SE_Kanten;
    QSpinBox* SE_Dichte;
    QSpinBox* SE_GewichtVon;
    QSpinBox* SE_GewichtBis;
    QCheckBox* CB_Zusammenhaengend;
    QCheckBox* CB_Gerichtet;
    QSpinBox* SE_Startwert;
};
