/*
 * Shows a drawing and turns mouse drags into callbacks. Press picks the node, moves report its new
 * place, release ends the drag as a drop or a last move. The widget never shifts a node itself:
 * the picture changes only when a new drawing comes in through Setze.
 */
#include "ui/bild/Zeichenflaeche.h"

#include "graph/bild/Bildgeometrie.h"
#include "ui/bild/Zeichnen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

// verschiebe is called without a check for empty, unlike the other callbacks, so it has to be set.
TZeichenflaeche::TZeichenflaeche(Verschieben verschiebe, QWidget* parent)
    : QWidget(parent), verschiebe_(std::move(verschiebe))
{
    setMouseTracking(true);
    setMinimumSize(200, 200);
    // Qt need not clear the background, because ZeichneGraph fills the whole rectangle first.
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
    if (darueber_)
        darueber_(painter);
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const TPunkt p = Bildpunkt(event->position());
    gezogen_ = KnotenBei(zeichnung_, p);
    druck_ = event->position();
    bewegt_ = false;
    if (gezogen_ != 0) {
        // Grabbed at (110, 100), a node at (100, 100) keeps the offset (10, 0); the pointer at
        // (150, 100) then puts it at (140, 100), without a jump to the pointer.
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
    // Once passed, the threshold no longer counts, so a node can be dragged back close to its
    // start.
    if (!bewegt_ && (event->position() - druck_).manhattanLength() < QApplication::startDragDistance())
        return;
    bewegt_ = true;
    verschiebe_(gezogen_, p - griff_);
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || gezogen_ == 0)
        return QWidget::mouseReleaseEvent(event);
    // The drag is over before any callback runs.
    const std::int32_t knoten = std::exchange(gezogen_, 0);
    setCursor(Qt::OpenHandCursor);
    if (!bewegt_)
        return;
    const TPunkt p = Bildpunkt(event->position());
    std::int32_t auf = 0;
    // The dragged node is skipped as it lies under the pointer itself. Where circles overlap the
    // highest index wins, which is also painted last.
    for (std::int32_t i = 1; i <= zeichnung_.KnotenAnzahl; ++i)
        if (i != knoten && Laenge(zeichnung_.Knoten[i].Ort - p) <= zeichnung_.Kreisradius())
            auf = i;
    // An accepted drop ends here, without a final move or losgelassen_; a refused one counts as an
    // ordinary move.
    if (auf != 0 && ablegen_ && ablegen_(knoten, auf))
        return;
    verschiebe_(knoten, p - griff_);
    if (losgelassen_)
        losgelassen_();
}
