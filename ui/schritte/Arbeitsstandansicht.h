#pragma once

#include "graph/befehle/Befehle.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;
class QTableWidget;

// A step's working state: each table of it as a table, titled, side by
// side, with the cells the step marks in bold on a tint and a finished
// node's entries faint; the counts below, one per line. Every table shows
// whole where the room allows: fitted, its type gets smaller, down to a
// limit, until the widest state of the run fits the width.
class TArbeitsstandansicht : public QWidget {
    Q_OBJECT

public:
    explicit TArbeitsstandansicht(QWidget* parent = nullptr);

    void Zeige(const TArbeitsstand& A);
    void Leere();
    // The widest state of the run, that the tables are fitted for.
    void Miss(const TArbeitsstand& weitester);
    // Whether the tables are fitted to the width; else they keep the type of
    // the window and scroll.
    void Einpassen(bool einpassen);

    // The height that shows every row of the widest state, and the type's
    // size against the widget's own, as fitted now.
    int GanzeHoehe() const;
    double Schriftmass() const { return mass_; }

    // The table shown for the state's table i; nullptr when there is none.
    QTableWidget* Tabelle(std::size_t i) const { return i < tabellen_.size() ? tabellen_[i] : nullptr; }

    // The smallest size the type is fitted down to.
    static constexpr double KleinstesMass = 0.7;

    // The table that has the keyboard's focus, as shown; null when none has.
    const TTafel* FokussierteTafel() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The same tables for every step of a run; new ones for another run.
    void Baue(const TArbeitsstand& A);
    void Fuelle(QTableWidget& tabelle, const TTafel& tafel) const;
    // Fits the type to the width and shows the last state again.
    void Passe();
    // How wide the tables of the widest state are at the widget's type.
    int GanzeBreite() const;

    QBoxLayout* tafeln_;
    QLabel* L_Angaben;
    std::vector<QLabel*> titel_;
    std::vector<QTableWidget*> tabellen_;
    std::vector<QWidget*> bloecke_;
    TArbeitsstand letzter_;
    TArbeitsstand weitester_;
    bool einpassen_ = true;
    double mass_ = 1;
};
