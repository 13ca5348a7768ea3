#include "ui/schritte/Pseudocodeansicht.h"

#include "graph/ablauf/Ablauftexte.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The drawing's colour for what the step is at.
const QColor Aktuell(0x00, 0x5A, 0x9C);

constexpr int TiefeRolle = Qt::UserRole + 1;

// Two em per level, so that indents are alike in every font.
int Einzug(const QFontMetrics& metrik, int tiefe)
{
    return 2 * tiefe * metrik.horizontalAdvance(QChar(0x2003));
}

// A line indented by its depth; a wrapped line goes on under its own start,
// as code is written, while the mark of the current line spans the row.
class TEinzugDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        QStyle* stil = o.widget ? o.widget->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, painter, o.widget);
        o.rect.setLeft(o.rect.left() + Einzug(o.fontMetrics, index.data(TiefeRolle).toInt()));
        o.backgroundBrush = Qt::NoBrush;
        stil->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const int einzug = Einzug(o.fontMetrics, index.data(TiefeRolle).toInt());
        o.rect.setWidth(std::max(1, o.rect.width() - einzug));
        return QStyledItemDelegate::sizeHint(o, index) + QSize(einzug, 0);
    }
};

} // namespace

TPseudocodeansicht::TPseudocodeansicht(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("LB_Pseudocode"));
    setAccessibleName(QString::fromUtf8(Pseudocodetitel));
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setItemDelegate(new TEinzugDelegate(this));
}

void TPseudocodeansicht::Setze(std::span<const TPseudozeile> code)
{
    clear();
    zeile_ = -1;
    for (const TPseudozeile& z : code) {
        auto* zeile = new QListWidgetItem(QString::fromUtf8(z.Text), this);
        zeile->setData(TiefeRolle, z.Tiefe);
    }
    updateGeometry();
}

void TPseudocodeansicht::Zeige(int zeile)
{
    if (zeile == zeile_)
        return;
    if (QListWidgetItem* vorher = item(zeile_)) {
        vorher->setData(Qt::BackgroundRole, {});
        vorher->setData(Qt::ForegroundRole, {});
        vorher->setData(Qt::FontRole, {});
        vorher->setData(Qt::AccessibleDescriptionRole, {});
    }
    zeile_ = zeile;
    if (QListWidgetItem* jetzt = item(zeile)) {
        jetzt->setBackground(Aktuell);
        jetzt->setForeground(Qt::white);
        // Bold at whatever size the list has.
        QFont fett;
        fett.setBold(true);
        jetzt->setFont(fett);
        jetzt->setData(Qt::AccessibleDescriptionRole, QString::fromUtf8(AktuelleZeile));
        // Screen readers follow the current item.
        setCurrentItem(jetzt);
        scrollToItem(jetzt);
    }
}

QSize TPseudocodeansicht::sizeHint() const
{
    // Every line in view where the room allows, wrapped as the width wraps
    // it; bold, as the current line is.
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics metrik(fett);
    const int breite = std::max(viewport()->width() - 2 * spacing() - 8, metrik.averageCharWidth() * 12);
    int hoehe = 2 * frameWidth();
    for (int i = 0; i < count(); ++i) {
        const int rest = std::max(breite - Einzug(metrik, item(i)->data(TiefeRolle).toInt()), metrik.averageCharWidth() * 8);
        hoehe += std::max(sizeHintForRow(i),
                          metrik.boundingRect(QRect(0, 0, rest, 100000), Qt::TextWordWrap, item(i)->text()).height() + 2);
    }
    return {QListWidget::sizeHint().width(), std::max(hoehe, 3 * fontMetrics().lineSpacing())};
}

void TPseudocodeansicht::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

void TPseudocodeansicht::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Another width wraps the lines anew.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
    // The step's line stays in view as the room changes.
    if (QListWidgetItem* jetzt = item(zeile_))
        scrollToItem(jetzt);
}
