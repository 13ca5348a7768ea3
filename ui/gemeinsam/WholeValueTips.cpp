/*
 * Decides at each tooltip request whether the cell's text is wider than the room the style leaves
 * it, and builds the tip from that text and the view's own tooltip; other help events go to the
 * base class.
 */
#include "ui/gemeinsam/WholeValueTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// The room the style leaves a cell's text, margins taken off as it draws them.
int TextRoom(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget).width() - 2 * margin;
}

} // namespace

bool WholeValueTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    // Fills in the text and font from the index, on which the measuring below depends.
    initStyleOption(&cell, index);
    QStringList tip;
    if (!cell.text.isEmpty() && cell.fontMetrics.horizontalAdvance(cell.text) > TextRoom(cell))
        tip << cell.text;
    if (!view->toolTip().isEmpty())
        tip << view->toolTip();
    // With nothing to tell, a tip still showing from another cell is hidden.
    if (!tip.isEmpty())
        QToolTip::showText(event->globalPos(), tip.join(QStringLiteral("\n\n")), view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
