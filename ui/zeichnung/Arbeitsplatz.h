#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window and the drawing stand when the drawing first opens,
// as frames (the window with what the window manager puts around it): side
// by side on the free area of the screen, the main window at its left edge
// and the drawing taking the rest of its width and its whole height. Where
// the rest is narrower than the drawing can be, the drawing takes that
// width at the right edge and lies over the main window as little as it can.
struct TArbeitsplatz {
    QPoint Haupt;
    QRect Zeichnung;
};

TArbeitsplatz Nebeneinander(const QRect& platz, const QSize& hauptrahmen, int mindestbreite);

// A frame moved, and made smaller where it must, so that it lies wholly on
// the free area; one that does is left as it is.
QRect ImBild(const QRect& rahmen, const QRect& platz);

// The window's contents for a frame with the given margins around them.
inline QRect Inneres(const QRect& rahmen, const QMargins& rand)
{
    return rahmen.marginsRemoved(rand);
}
