/*
 * Scales a window's controls, grids, fonts and menus by the factor of the current zoom step.
 * Everything is worked out from sizes stored at construction rather than from the last zoom, so
 * rounding does not add up over many steps. SetStep sets the fonts, calls Fit for the layout and
 * then resizes the window; Fit also shares out room beyond the scaled stored size, by the shares
 * given to Grow.
 */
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

// Controls, grids and menus must be in place and laid out by now: later ones are not scaled. Only
// direct children of the central widget are placed, while grids are found at any depth.
ContentZoom::ContentZoom(QMainWindow& window)
    : window_(window), font_(window.font()), storedSize_(window.size()), unscaledSize_(window.size()),
      givenSize_(window.size())
{
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls_ << std::pair{control, control->geometry()};
    for (QTableView* grid : window.centralWidget()->findChildren<QTableView*>()) {
        // What a grid needs around its cells is kept in pixels and not scaled. A grid 206 wide
        // with four columns of 50 has a frame of 6; at factor 1.5 its cells are 75 and it becomes
        // 306 wide, if no text needs more.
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

// The values are shares of the extra room: with 100 pixels to spare, right 0.5 and wider 0.5 move
// the control by 50 and widen it by 50. They take effect at the next Fit.
void ContentZoom::Grow(QWidget* control, double right, double wider, double higher, double lower)
{
    growth_[control] = {right, wider, higher, lower};
}

namespace {

// Columns as wide as their widest text where the width has room for all of
// them so, else all as wide as the cell; what is left over goes to all alike.
QList<int> Columns(const QTableView& view, int cell, int room)
{
    const int n = view.model()->columnCount();
    QList<int> widths(n, cell);
    // Also keeps the division by n below from meeting zero.
    if (n == 0)
        return widths;
    const QFontMetrics metrics(view.font());
    QList<int> wanted(n, cell);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < view.model()->rowCount(); ++r)
            wanted[c] = std::max(wanted[c], metrics.horizontalAdvance(view.model()->index(r, c).data().toString()) + 8);
    int sum = 0;
    for (const int w : wanted)
        sum += w;
    // Three columns with cell 50 and texts needing 50, 80 and 50 take 180. In a room of 200 each
    // gets 20 / 3 = 6 more: 56, 86, 56. In a room of 170 all start at 50 and end at 56.
    if (sum <= room)
        widths = wanted;
    else
        sum = n * cell;
    const int extra = std::max(0, room - sum) / n;
    for (int& w : widths)
        w += extra;
    return widths;
}

} // namespace

void ContentZoom::Fit()
{
    const double factor = Factor();
    // The room beyond the stored size at this zoom; none where the window is smaller.
    const int dx = std::max(0, window_.width() - qRound(storedSize_.width() * factor));
    const int dy = std::max(0, window_.height() - qRound(storedSize_.height() * factor));
    // Controls come before the grids, because the second loop reads each grid's room from the size
    // it has been given here.
    for (const auto& [control, geometry] : controls_) {
        QRect r = Scaled(geometry, factor);
        if (const auto g = growth_.find(control); g != growth_.end()) {
            r.translate(qRound(g->right * dx), qRound(g->lower * dy));
            r.setWidth(r.width() + qRound(g->wider * dx));
            r.setHeight(r.height() + qRound(g->higher * dy));
        }
        control->setGeometry(r);
        // Labels grow to their text, as at the start.
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
    }
    // Cells of whole pixels, and the grid just around them as stored; a
    // grid given more room shares it among its cells.
    for (const Grid& grid : grids_) {
        const QSize cell(qRound(grid.cell.width() * factor), qRound(grid.cell.height() * factor));
        QHeaderView& columns = *grid.view->horizontalHeader();
        QHeaderView& rows = *grid.view->verticalHeader();
        columns.setDefaultSectionSize(cell.width());
        rows.setDefaultSectionSize(cell.height());
        const QSize room = grid.view->size() - grid.frame;
        const QList<int> widths = Columns(*grid.view, cell.width(), room.width());
        for (int c = 0; c < widths.size(); ++c)
            columns.resizeSection(c, widths[c]);
        const int n = grid.view->model()->rowCount();
        // Rows never get lower than the scaled cell, even where the room is too small for all of
        // them.
        const int height = n > 0 ? std::max(cell.height(), room.height() / n) : cell.height();
        for (int r = 0; r < n; ++r)
            rows.resizeSection(r, height);
        // Whole-pixel division can leave a few pixels over; the grid is drawn in to its cells so
        // that no empty strip shows.
        grid.view->resize(columns.length() + grid.frame.width(), rows.length() + grid.frame.height());
    }
}

void ContentZoom::SetStep(int step)
{
    const double before = Factor();
    step_ = step;
    const double factor = Factor();
    // Zooming in at the last step or out at the first ends here and leaves the window as it is.
    if (factor == before)
        return;

    // Starts from the stored font; scaling the window's current one would multiply the factors.
    QFont font = font_;
    font.setPointSizeF(font_.pointSizeF() * factor);
    window_.setFont(font);
    Fit();
    // Menus are windows of their own and take no font from the main window.
    for (QMenu* menu : menus_) {
        if (step_ == 0) {
            // An empty font takes back the menu's own setting, so it follows the application
            // again.
            menu->setFont(QFont());
        } else {
            QFont menuFont = QApplication::font(menu);
            menuFont.setPointSizeF(menuFont.pointSizeF() * factor);
            menu->setFont(menuFont);
        }
    }

    // A maximized or full-screen window keeps its size; only its contents change.
    if (window_.isMaximized() || window_.isFullScreen())
        return;
    // A size other than the one last given means the window was resized since. At factor 1.25,
    // 1000 by 750 is taken back to 800 by 600, which at 1.5 becomes 1200 by 900.
    if (window_.size() != givenSize_)
        unscaledSize_ = QSizeF(window_.size()) / before;
    givenSize_ = (unscaledSize_ * factor).toSize();
    // Only givenSize_ is cut to the screen, not unscaledSize_: 800 doubled to 1600 may be cut to
    // 1366, yet zooming back gives 800 again.
    if (const QScreen* screen = window_.screen())
        givenSize_ = givenSize_.boundedTo(screen->availableSize());
    window_.resize(givenSize_);
}
