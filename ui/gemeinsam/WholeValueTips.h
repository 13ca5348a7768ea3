#pragma once

#include <QStyledItemDelegate>

// Draws cells as usual; a cell whose text does not fit, and so shows an
// ellipsis, shows its whole text as a tooltip, and the view's own tooltip
// below it where the view has one.
class WholeValueTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
