/*
 * Paints the graph's drawing scaled to the widget and turns mouse drags into new node positions.
 * Mouse points are converted to the drawing's units before nodes are looked up or moved. A drag
 * does not change zeichnung_ itself: it reports each position through verschiebe_, and the picture
 * changes when Setze is called with a new drawing.
 */
#include "ui/Zeichenflaeche.h"

#include "ui/Zeichnen.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

TZeichenflaeche::TZeichenflaeche(Verschieben verschiebe, QWidget* parent)
    : QWidget(parent), verschiebe_(std::move(verschiebe))
{
    // Without tracking, Qt sends move events only while a button is held, and the open hand over a
    // node would not appear.
    setMouseTracking(true);
    setMinimumSize(200, 200);
    // Qt no longer clears the background, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZeichenflaeche::Setze(TZeichnung zeichnung)
{
    zeichnung_ = std::move(zeichnung);
    update();
}

TPunkt TZeichenflaeche::Bildpunkt(const QPointF& widgetpunkt) const
{
    const QPointF p = Bildabbildung(rect()).inverted().map(widgetpunkt);
    return {p.x(), p.y()};
}

QPointF TZeichenflaeche::Widgetpunkt(TPunkt bildpunkt) const
{
    return Bildabbildung(rect()).map(QPointF(bildpunkt.X, bildpunkt.Y));
}

QSize TZeichenflaeche::sizeHint() const
{
    return {640, 680};
}

void TZeichenflaeche::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ZeichneGraph(painter, zeichnung_, rect());
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const TPunkt p = Bildpunkt(event->position());
    gezogen_ = KnotenBei(zeichnung_, p);
    if (gezogen_ != 0) {
        // The offset keeps the node from jumping to the pointer: grabbed at x = 103 with its place
        // at 100, it goes to 147 when the pointer reaches 150.
        griff_ = p - zeichnung_.Knoten[gezogen_].Ort;
        setCursor(Qt::ClosedHandCursor);
    }
}

void TZeichenflaeche::mouseMoveEvent(QMouseEvent* event)
{
    const TPunkt p = Bildpunkt(event->position());
    if (gezogen_ == 0) {
        setCursor(KnotenBei(zeichnung_, p) != 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    verschiebe_(gezogen_, p - griff_);
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || gezogen_ == 0)
        return QWidget::mouseReleaseEvent(event);
    // Reports the final point too, as the release may lie beyond the last move event.
    verschiebe_(gezogen_, Bildpunkt(event->position()) - griff_);
    gezogen_ = 0;
    setCursor(Qt::OpenHandCursor);
}
