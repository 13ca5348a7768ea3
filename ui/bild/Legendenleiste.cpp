/*
 * Lays out the key's entries left to right with line breaks. Measuring and painting go through the
 * same walk, Lege, so the height reported to the layout matches what is drawn. Changes of entries,
 * font or width ask the layout for the height anew.
 */
#include "ui/bild/Legendenleiste.h"

#include "ui/gemeinsam/AnsiText.h"
#include "ui/bild/Zeichnen.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

constexpr int Rand = 6;

} // namespace

TLegendenleiste::TLegendenleiste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("P_Legende"));
    setAccessibleName(Text(Legendentitel));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TLegendenleiste::Setze(std::vector<TLegendeneintrag> legende)
{
    // An equal key costs neither a new layout nor a repaint.
    if (legende == legende_)
        return;
    legende_ = std::move(legende);
    setAccessibleDescription(Text(Legendentext(legende_)));
    updateGeometry();
    // Needed as well as updateGeometry, since new entries may fill the same height and then no
    // resize would repaint them.
    update();
}

int TLegendenleiste::Lege(int breite, QPainter* painter) const
{
    if (legende_.empty())
        return 0;
    const QFontMetrics metrik(font());
    // The signs a little taller than the text, so that they read as the
    // picture's.
    const int zeichen = metrik.height() * 4 / 3;
    // With a font 15 pixels high a sign gets 20 and a row 26, so a single row makes the strip 6 +
    // 26 + 6 = 38 high.
    const int zeile = zeichen + 6;
    const int luecke = metrik.horizontalAdvance(QStringLiteral("MM"));
    int x = Rand, y = Rand;
    for (const TLegendeneintrag& e : legende_) {
        const QString text = Text(e.Text);
        const int weite = qCeil(Legendenzeichenbreite(e, zeichen));
        const int noetig = weite + 6 + metrik.horizontalAdvance(text);
        // The first entry of a row never wraps, so one wider than the strip leaves no empty row
        // above it and simply runs past the edge.
        if (x > Rand && x + noetig > breite - Rand) {
            x = Rand;
            y += zeile;
        }
        if (painter) {
            ZeichneLegendenzeichen(*painter, e, x, y + zeile / 2.0, zeichen);
            painter->setPen(palette().color(QPalette::WindowText));
            painter->setFont(font());
            painter->drawText(QRect(x + weite + 6, y, breite, zeile), Qt::AlignVCenter, text);
        }
        x += noetig + luecke;
    }
    return y + zeile + Rand;
}

int TLegendenleiste::heightForWidth(int breite) const
{
    return Lege(breite, nullptr);
}

QSize TLegendenleiste::sizeHint() const
{
    // Height depends on width, so 400 is assumed while the widget has none.
    return {400, heightForWidth(width() > 0 ? width() : 400)};
}

QSize TLegendenleiste::minimumSizeHint() const
{
    return {0, heightForWidth(width() > 0 ? width() : 400)};
}

void TLegendenleiste::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    Lege(width(), &painter);
}

void TLegendenleiste::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

void TLegendenleiste::resizeEvent(QResizeEvent* event)
{
    // Asking only when the height is off ends the cycle: once the layout grants the wanted height,
    // the next resize stays quiet.
    QWidget::resizeEvent(event);
    // The height it asks for follows the width it got.
    if (heightForWidth(width()) != height())
        updateGeometry();
}
