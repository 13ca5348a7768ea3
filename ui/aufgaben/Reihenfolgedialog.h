#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class TGraphverlauf;

// "Reihenfolge prüfen...": a pupil types an order of nodes and is told at
// once whether some order of visiting neighbours gives it, on the graph in
// the lists as it stands, and if not where and why it breaks. It stays
// open beside the drawing while the graph changes.
class TReihenfolgedialog : public QDialog {
    Q_OBJECT

public:
    TReihenfolgedialog(const TGraphverlauf& verlauf, QWidget* owner);

    // Checks the order typed on the graph as it stands now.
    void Pruefe();

private:
    void FuelleStarts();

    const TGraphverlauf& verlauf_;
    QComboBox* CB_Algorithmus;
    QComboBox* CB_Start;
    QLabel* L_Start;
    QLineEdit* E_Reihenfolge;
    QLabel* L_Antwort;
};
