#pragma once

#include "graph/bild/Legende.h"

#include <QWidget>

#include <vector>

// The picture's key in a strip below it: each kind of number the picture
// shows, its sign drawn as in the picture and what it is, side by side and
// on as many lines as the width needs.
class TLegendenleiste : public QWidget {
    Q_OBJECT

public:
    explicit TLegendenleiste(QWidget* parent = nullptr);

    void Setze(std::vector<TLegendeneintrag> legende);
    const std::vector<TLegendeneintrag>& Legende() const { return legende_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where each entry starts, and the height, at a width; paints when
    // painter is given.
    int Lege(int breite, QPainter* painter) const;

    std::vector<TLegendeneintrag> legende_;
};
