/*
 * Places the drawing window beside the main window and keeps the two apart and on the screen.
 * Nebeneinander and ImBild are pure arithmetic on rectangles that include the window frame;
 * TZeichnungsplatz measures the frames, calls them and sets the result. Stelle does the first
 * placement, and afterwards the event filter reacts to the drawing being shown and the main window
 * being resized. Frame and content have to be kept apart throughout, since setGeometry takes the
 * content without its frame.
 */
#include "ui/zeichnung/Arbeitsplatz.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// The drawing gets what the main window leaves, but at least mindestbreite and at most the whole
// area. With 1920 pixels, a main frame of 600 and a minimum of 700 it is 1320 wide and starts at
// 600; with a main frame of 1400 it is 700 wide and overlaps it by 180.
TArbeitsplatz Nebeneinander(const QRect& platz, const QSize& hauptrahmen, int mindestbreite)
{
    const int breite = std::min(platz.width(), std::max(mindestbreite, platz.width() - hauptrahmen.width()));
    // QRect::right() is the last pixel inside, left + width - 1, hence the + 1 here and below.
    return {platz.topLeft(), QRect(platz.right() + 1 - breite, platz.top(), breite, platz.height())};
}

QRect ImBild(const QRect& rahmen, const QRect& platz)
{
    // Shrinking comes first: a frame larger than the area would give std::clamp an upper bound
    // below the lower one, which is undefined.
    QRect r(rahmen.topLeft(), rahmen.size().boundedTo(platz.size()));
    r.moveLeft(std::clamp(r.left(), platz.left(), platz.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), platz.top(), platz.bottom() + 1 - r.height()));
    return r;
}

// The drawing window is the QObject parent and deletes this object with itself.
TZeichnungsplatz::TZeichnungsplatz(QWidget& fenster, QWidget* neben) : QObject(&fenster), fenster_(fenster), neben_(neben)
{
    fenster_.installEventFilter(this);
    if (neben_)
        neben_->installEventFilter(this);
}

void TZeichnungsplatz::Stelle()
{
    // Only the first call places the windows. Later calls respect where the user has put the
    // drawing and merely bring a visible one back onto the screen.
    if (!platziert_) {
        Platziere();
        platziert_ = true;
    } else if (fenster_.isVisible()) {
        HalteImBild();
    }
}

void TZeichnungsplatz::Platziere()
{
    // The main window to the left edge, the drawing beside it. Until this
    // window is first shown, its frame is taken to be the main window's.
    const QRect platz = neben_->screen()->availableGeometry();
    const QRect haupt = neben_->frameGeometry();
    const QRect innen = neben_->geometry();
    const QMargins rand(innen.left() - haupt.left(), innen.top() - haupt.top(), haupt.right() - innen.right(),
                        haupt.bottom() - innen.bottom());
    // Nebeneinander reckons with frames, so the frame's left and right widths are added to the
    // minimum for the content.
    const TArbeitsplatz a = Nebeneinander(platz, haupt.size(), Mindestbreite + rand.left() + rand.right());
    if (!(neben_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        neben_->move(a.Haupt);
    fenster_.setGeometry(Inneres(a.Zeichnung, rand));
}

bool TZeichnungsplatz::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager's frame is known once the window shows; it may be
    // another than the one it was placed with.
    if (watched == &fenster_ && event->type() == QEvent::Show)
        QTimer::singleShot(100, this, [this] { HalteImBild(); });
    if (watched == neben_ && event->type() == QEvent::Resize)
        Weiche();
    return QObject::eventFilter(watched, event);
}

void TZeichnungsplatz::HalteImBild()
{
    if (fenster_.isMaximized() || fenster_.isFullScreen() || !fenster_.screen())
        return;
    const QRect rahmen = fenster_.frameGeometry();
    const QRect ziel = ImBild(rahmen, fenster_.screen()->availableGeometry());
    if (ziel == rahmen)
        return;
    const QRect innen = fenster_.geometry();
    const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
                        rahmen.bottom() - innen.bottom());
    fenster_.setGeometry(Inneres(ziel, rand));
}

// Enlarges the drawing for picture and step list where the screen allows, and leaves a maximized
// or full-screen window alone.
void TZeichnungsplatz::MacheRaum()
{
    QWidget& f = fenster_;
    if (f.isMaximized() || f.isFullScreen() || !f.screen())
        return;
    const QRect platz = f.screen()->availableGeometry();
    const QRect rahmen = f.frameGeometry();
    const QSize rand = rahmen.size() - f.size();
    // The main window to the left stays in view: the window grows to the
    // right and down, and to the left only up to the main window.
    int links = platz.left();
    // The main window limits growth only if it ends wholly left of the drawing; if they already
    // overlap, the screen's edge counts.
    if (neben_ && neben_->isVisible() && neben_->frameGeometry().right() < rahmen.left())
        links = std::max(links, neben_->frameGeometry().right() + 1);
    const int breit = std::min(std::max(f.width(), Bildbreite + Ablaufbreite), platz.right() + 1 - links - rand.width());
    const int hoch = std::min(std::max(f.height(), Ablaufhoehe), platz.height() - rand.height());
    if (breit <= f.width() && hoch <= f.height())
        return;
    const QSize neu(std::max(breit, f.width()), std::max(hoch, f.height()));
    // The area passed begins at links, so the frame may slide left only that far. With links 600,
    // a right end of 1920 and a new width of 1100, a frame at 1000 moves to 820.
    const QRect ziel = ImBild(QRect(rahmen.topLeft(), neu + rand), QRect(links, platz.top(), platz.right() + 1 - links,
                                                                           platz.height()));
    f.setGeometry(ziel.left() + (f.geometry().left() - rahmen.left()), ziel.top() + (f.geometry().top() - rahmen.top()),
                  ziel.width() - rand.width(), ziel.height() - rand.height());
}

void TZeichnungsplatz::Weiche()
{
    QWidget& f = fenster_;
    constexpr auto ganz = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!f.isVisible() || (f.windowState() & ganz) || (neben_->windowState() & ganz) || !f.screen())
        return;
    const QRect haupt = neben_->frameGeometry();
    const QRect rahmen = f.frameGeometry();
    // Acts only when the grown main window really covers part of the drawing and the drawing does
    // not start further left.
    if (!haupt.intersects(rahmen) || rahmen.left() < haupt.left())
        return;
    const QMargins rand(f.geometry().left() - rahmen.left(), f.geometry().top() - rahmen.top(),
                        rahmen.right() - f.geometry().right(), rahmen.bottom() - f.geometry().bottom());
    const int links = haupt.right() + 1;
    // The right edge stays and the left one gives way: a drawing from 600 to 1299 beside a main
    // window ending at 699 shrinks to 600 pixels. Below the minimum it extends to the right
    // instead, and ImBild pushes it back at the screen's edge, if need be over the main window.
    const int breite = std::max(rahmen.right() + 1 - links, Mindestbreite + rand.left() + rand.right());
    const QRect ziel = ImBild(QRect(links, rahmen.top(), breite, rahmen.height()), f.screen()->availableGeometry());
    f.setGeometry(Inneres(ziel, rand));
}
