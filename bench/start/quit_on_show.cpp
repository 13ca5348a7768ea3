#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

// Loaded into a program with LD_PRELOAD, this ends it right after its first
// window is on screen and painted, so that a run measures the start alone;
// the program itself carries no hook.

namespace {

class QuitOnExpose : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The expose event paints the window; the quit comes after it.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

void InstallQuitOnExpose()
{
    QCoreApplication::instance()->installEventFilter(new QuitOnExpose);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitOnExpose)
