#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>

// The yardstick for the program's start: a main window with the kinds of
// controls the program's has, laid out by hand and with nothing behind them.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Graphen"));
    window.resize(536, 393);

    auto* central = new QWidget(&window);
    auto* knoten = new QPlainTextEdit(QStringLiteral("A\nB\nC\nD\nE\nF"), central);
    knoten->setGeometry(8, 24, 65, 300);
    auto* kanten = new QPlainTextEdit(QStringLiteral("AB,1\nAC,2\nAD,3\nAE,4\nBC,5"), central);
    kanten->setGeometry(80, 24, 89, 300);
    (new QLabel(QStringLiteral("Knoten"), central))->move(8, 4);
    (new QLabel(QStringLiteral("Kanten"), central))->move(80, 4);
    auto* matrix = new QTableWidget(11, 11, central);
    matrix->setGeometry(176, 24, 350, 300);
    window.setCentralWidget(central);

    // Six menus with as many items as the program's: the first with a
    // separator, an empty submenu and one of ready graphs holding one more
    // submenu; the last with a separator.
    const int items[] = {7, 3, 3, 3, 2, 3};
    for (int m = 0; m < 6; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menü &%1").arg(m + 1));
        for (int i = 0; i < items[m]; ++i)
            menu->addAction(QStringLiteral("Eintrag %1").arg(i + 1));
        if (m == 0) {
            menu->addMenu(QStringLiteral("Leer"));
            QMenu* shelf = menu->addMenu(QStringLiteral("Fertige"));
            QMenu* inner = shelf->addMenu(QStringLiteral("Innen"));
            for (int i = 0; i < 8; ++i)
                inner->addAction(QStringLiteral("Innen %1").arg(i + 1));
            for (int i = 0; i < 9; ++i)
                shelf->addAction(QStringLiteral("Fertig %1").arg(i + 1));
            shelf->addSeparator();
            shelf->addAction(QStringLiteral("Noch einer"));
        }
        if (m == 0 || m == 5)
            menu->addSeparator();
    }
    // Keys without a menu item, as the program's zoom and undo.
    for (int i = 0; i < 5; ++i) {
        auto* action = new QAction(QStringLiteral("Taste %1").arg(i + 1), &window);
        action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_F1 + i)));
        window.addAction(action);
    }

    window.show();
    return QApplication::exec();
}
