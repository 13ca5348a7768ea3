#pragma once

#include "graph/ablauf/Pseudocode.h"

#include <QListWidget>

#include <span>

// An algorithm's pseudocode, one line per row, the line of the step shown
// picked out.
class TPseudocodeansicht : public QListWidget {
    Q_OBJECT

public:
    explicit TPseudocodeansicht(QWidget* parent = nullptr);

    void Setze(std::span<const TPseudozeile> code);
    // The step is at line zeile, from 0; -1 for none.
    void Zeige(int zeile);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int zeile_ = -1;
};
