#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <array>
#include <utility>

class QMainWindow;
class QMenu;
class QTableView;
class QWidget;

// The steps of zooming, against the stored size, for every window: below
// step 0 the stored 8-point font is unreadable.
inline constexpr std::array<double, 6> Zoomstufen = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5};

// Enlarges a window's content in steps, for a projector: the window's font,
// the place and size of every control, the cells of its grids, its menus
// and the window itself grow together, so the arrangement stays the same.
class ContentZoom {
public:
    // Takes the window's present state as the stored one, step 0.
    explicit ContentZoom(QMainWindow& window);

    void In();
    void Out();
    void Reset();
    double Factor() const;

    // What a control takes of the room the window has beyond its stored
    // size (at the zoom): shares of the extra width by which it moves right
    // and grows wider, and of the extra height by which it grows higher and
    // by which it moves down. At the stored size every control stands where
    // it is stored.
    void Grow(QWidget* control, double right, double wider, double higher, double lower = 0);
    // Places the controls again for the window's size, and the grids'
    // columns for what they hold: call after a resize or new cell texts.
    void Fit();

private:
    void SetStep(int step);

    QMainWindow& window_;
    QFont font_;
    QList<std::pair<QWidget*, QRect>> controls_;
    struct Growth {
        double right = 0, wider = 0, higher = 0, lower = 0;
    };
    QHash<QWidget*, Growth> growth_;
    // The window's stored size, from which the room beyond it is counted.
    QSize storedSize_;
    // A grid's stored cell size, and what its frame takes beyond its cells.
    struct Grid {
        QTableView* view;
        QSize cell;
        QSize frame;
    };
    QList<Grid> grids_;
    QList<QMenu*> menus_;
    // The window's size at step 0 as the user left it, and the size the last
    // step gave it: a window resized since is scaled from its new size.
    QSizeF unscaledSize_;
    QSize givenSize_;
    int step_ = 0;
};
