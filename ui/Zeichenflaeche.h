#pragma once

#include "graph/bild/Zeichnung.h"

#include <QWidget>

#include <functional>

// The picture of the graph, scaled to the widget; nodes can be dragged.
class TZeichenflaeche : public QWidget {
    Q_OBJECT

public:
    // verschiebe is told where a dragged node is to stand, in the drawing's units.
    using Verschieben = std::function<void(std::int32_t knoten, TPunkt ort)>;

    explicit TZeichenflaeche(Verschieben verschiebe, QWidget* parent = nullptr);

    void Setze(TZeichnung zeichnung);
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
};
