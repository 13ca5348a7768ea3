#pragma once

#include "graph/befehle/Befehle.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;
class QTableWidget;

// A step's working state: each table of it as a table, titled, with the
// cells the step marks in bold on a tint; the counts below, one per line.
class TArbeitsstandansicht : public QWidget {
    Q_OBJECT

public:
    explicit TArbeitsstandansicht(QWidget* parent = nullptr);

    void Zeige(const TArbeitsstand& A);
    void Leere();

    // The table that has the keyboard's focus, as shown; null when none has.
    const TTafel* FokussierteTafel() const;

private:
    // The same tables for every step of a run; new ones for another run.
    void Baue(const TArbeitsstand& A);
    static void Fuelle(QTableWidget& tabelle, const TTafel& tafel);

    QBoxLayout* tafeln_;
    QLabel* L_Angaben;
    std::vector<QLabel*> titel_;
    std::vector<QTableWidget*> tabellen_;
    std::vector<QWidget*> bloecke_;
    TArbeitsstand gezeigt_;
};
