#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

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

// The place of the drawing window on the screen, beside the main window:
// where it first opens, the room it takes for the step panel, and that it
// stays wholly in view (checked again shortly after it shows, once the
// window manager's frame is known).
class TZeichnungsplatz : public QObject {
public:
    // neben is the main window the drawing opens beside.
    TZeichnungsplatz(QWidget& fenster, QWidget* neben);

    // Before each showing: the first places the window, the later ones keep
    // an open window in view.
    void Stelle();
    // Makes room for the panel beside the picture, as far as the screen has
    // it beside the main window.
    void MacheRaum();
    // The main window grew over the drawing to its right: the drawing
    // moves its left edge beside it, down to its least width, and then
    // lies over the main window as little as the screen lets it.
    void Weiche();

    // The width the window takes at least when it first opens, where the
    // screen beside the main window is narrower.
    static constexpr int Mindestbreite = 660;
    // The height the window takes with the step-by-step panel, room allowing,
    // and the width beside the picture that the panel wants at least.
    static constexpr int Ablaufhoehe = 1040;
    static constexpr int Ablaufbreite = 380;
    // The least width of the picture beside the panel.
    static constexpr int Bildbreite = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Platziere();
    // The frame wholly on the screen.
    void HalteImBild();

    QWidget& fenster_;
    QWidget* neben_;
    bool platziert_ = false;
};
