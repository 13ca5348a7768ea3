#pragma once

#include "graph/bild/Zeichnung.h"

#include <QWidget>

#include <functional>

class QPainter;

// The picture of the graph, scaled to the widget; nodes can be dragged.
class TZeichenflaeche : public QWidget {
    Q_OBJECT

public:
    // verschiebe is told where a dragged node is to stand, in the drawing's units.
    using Verschieben = std::function<void(std::int32_t knoten, TPunkt ort)>;

    explicit TZeichenflaeche(Verschieben verschiebe, QWidget* parent = nullptr);

    void Setze(TZeichnung zeichnung);
    // Paints over the picture, in the widget's pixels: what an edit shows.
    void Darueber(std::function<void(QPainter&)> male) { darueber_ = std::move(male); }
    // Told when a drag of a node that moved it ends.
    void BeiLoslassen(std::function<void()> losgelassen) { losgelassen_ = std::move(losgelassen); }
    // Asked when a dragged node is let go over another node (auf); true when
    // it took the drop, which then is no move.
    using Ablegen = std::function<bool(std::int32_t knoten, std::int32_t auf)>;
    void BeiAblegen(Ablegen ablegen) { ablegen_ = std::move(ablegen); }
    const TZeichnung& Zeichnung() const { return zeichnung_; }

    // The point of the drawing under a point of the widget.
    TPunkt Bildpunkt(const QPointF& widgetpunkt) const;
    // The point of the widget where a point of the drawing is shown.
    QPointF Widgetpunkt(TPunkt bildpunkt) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TZeichnung zeichnung_;
    Verschieben verschiebe_;
    // The node being dragged, 0 for none, and where it was grabbed.
    std::int32_t gezogen_ = 0;
    TPunkt griff_;
    // A press that the mouse has not yet moved away from is a click, which moves nothing.
    QPointF druck_;
    bool bewegt_ = false;
    std::function<void(QPainter&)> darueber_;
    std::function<void()> losgelassen_;
    Ablegen ablegen_;
};
