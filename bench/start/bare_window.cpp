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

    // Six menus with as many items as the program's.
    const int items[] = {6, 3, 3, 3, 2, 1};
    for (int m = 0; m < 6; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menü &%1").arg(m + 1));
        for (int i = 0; i < items[m]; ++i)
            menu->addAction(QStringLiteral("Eintrag %1").arg(i + 1));
    }

    window.show();
    return QApplication::exec();
}
