#include "ui/Pseudocodeansicht.h"

#include "graph/Ablauftexte.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// The drawing's colour for what the step is at.
const QColor Aktuell(0x00, 0x5A, 0x9C);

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
}

void TPseudocodeansicht::Setze(std::span<const TPseudozeile> code)
{
    clear();
    zeile_ = -1;
    for (const TPseudozeile& z : code) {
        // Em spaces indent alike in every font.
        const QString einzug(2 * z.Tiefe, QChar(0x2003));
        addItem(einzug + QString::fromUtf8(z.Text));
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
    }
    zeile_ = zeile;
    if (QListWidgetItem* jetzt = item(zeile)) {
        jetzt->setBackground(Aktuell);
        jetzt->setForeground(Qt::white);
        QFont fett = font();
        fett.setBold(true);
        jetzt->setFont(fett);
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
    for (int i = 0; i < count(); ++i)
        hoehe += std::max(sizeHintForRow(i),
                          metrik.boundingRect(QRect(0, 0, breite, 100000), Qt::TextWordWrap, item(i)->text()).height() + 2);
    return {QListWidget::sizeHint().width(), std::max(hoehe, 3 * fontMetrics().lineSpacing())};
}

void TPseudocodeansicht::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Another width wraps the lines anew.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}
