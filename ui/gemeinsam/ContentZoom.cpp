#include "ui/gemeinsam/ContentZoom.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>

#include <algorithm>
#include <array>

namespace {

QRect Scaled(const QRect& r, double factor)
{
    return {qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor), qRound(r.height() * factor)};
}

} // namespace

ContentZoom::ContentZoom(QMainWindow& window)
    : window_(window), font_(window.font()), unscaledSize_(window.size()), givenSize_(window.size())
{
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls_ << std::pair{control, control->geometry()};
    for (QTableView* grid : window.centralWidget()->findChildren<QTableView*>()) {
        const QSize cells(grid->horizontalHeader()->length(), grid->verticalHeader()->length());
        grids_ << Grid{grid,
                       {grid->horizontalHeader()->defaultSectionSize(), grid->verticalHeader()->defaultSectionSize()},
                       grid->size() - cells};
    }
    menus_ = window.menuBar()->findChildren<QMenu*>();
}

void ContentZoom::In()
{
    SetStep(std::min(step_ + 1, int(Zoomstufen.size()) - 1));
}

void ContentZoom::Out()
{
    SetStep(std::max(step_ - 1, 0));
}

void ContentZoom::Reset()
{
    SetStep(0);
}

double ContentZoom::Factor() const
{
    return Zoomstufen[std::size_t(step_)];
}

void ContentZoom::SetStep(int step)
{
    const double before = Factor();
    step_ = step;
    const double factor = Factor();
    if (factor == before)
        return;

    QFont font = font_;
    font.setPointSizeF(font_.pointSizeF() * factor);
    window_.setFont(font);
    for (const auto& [control, geometry] : controls_) {
        control->setGeometry(Scaled(geometry, factor));
        // Labels grow to their text, as at the start.
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
    }
    // Cells of whole pixels, and the grid just around them as stored.
    for (const Grid& grid : grids_) {
        grid.view->horizontalHeader()->setDefaultSectionSize(qRound(grid.cell.width() * factor));
        grid.view->verticalHeader()->setDefaultSectionSize(qRound(grid.cell.height() * factor));
        grid.view->resize(grid.view->horizontalHeader()->length() + grid.frame.width(),
                          grid.view->verticalHeader()->length() + grid.frame.height());
    }
    // Menus are windows of their own and take no font from the main window.
    for (QMenu* menu : menus_) {
        if (step_ == 0) {
            menu->setFont(QFont());
        } else {
            QFont menuFont = QApplication::font(menu);
            menuFont.setPointSizeF(menuFont.pointSizeF() * factor);
            menu->setFont(menuFont);
        }
    }

    if (window_.isMaximized() || window_.isFullScreen())
        return;
    if (window_.size() != givenSize_)
        unscaledSize_ = QSizeF(window_.size()) / before;
    givenSize_ = (unscaledSize_ * factor).toSize();
    if (const QScreen* screen = window_.screen())
        givenSize_ = givenSize_.boundedTo(screen->availableSize());
    window_.resize(givenSize_);
}
