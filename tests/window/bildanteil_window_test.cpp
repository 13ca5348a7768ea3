#include "FakeDialogs.h"
#include "ZweiBildschirme.h"

#include "graph/befehle/Befehle.h"
#include "ui/gemeinsam/ContentZoom.h"
#include "ui/schritte/Ablaufansicht.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QSplitter>

using namespace window;

// The picture first: on a projector's screen and on a large one the graph
// takes the largest share of the drawing window, zoom makes it no smaller,
// and any way of zooming, maximising and reopening comes back to the same
// layout for the same size.
namespace {

void Zoom(Qt::Key taste)
{
    QTest::keyClick(Flaeche(), taste, Qt::ControlModifier);
}

// The picture's widget against the window's client area.
double Anteil()
{
    const QSize f = Flaeche()->size();
    const QSize w = Fenster()[0]->size();
    return double(f.width()) * f.height() / (double(w.width()) * w.height());
}

// The drawn square: the picture's scale, as the painter maps it.
double Bildmass()
{
    return Bildabbildung(Flaeche()->rect()).m11();
}

// Everything that makes the layout: each part's place in the window.
QList<QRect> Geometrie()
{
    QList<QRect> teile{Fenster()[0]->geometry()};
    for (const char* name : {"PB_Zeichnung", "SB_Ablauf", "P_Arbeitsstand", "P_Legende"})
        if (QWidget* w = Teil(name); w && w->isVisible())
            teile << QRect(w->mapTo(Fenster()[0], QPoint(0, 0)), w->size());
    return teile;
}

enum class TAnsicht { Schlicht, Schritte, Ueben };

void Ansicht(TForm1& form, TAnsicht ansicht)
{
    Oeffne(form);
    if (ansicht == TAnsicht::Schritte) {
        Teil<QAction>("MI_Schritte")->setChecked(true);
        auto* cb = Teil<QComboBox>("CB_Algorithmus");
        const int i = cb->findData(static_cast<int>(TBefehl::Dijkstra));
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    } else if (ansicht == TAnsicht::Ueben) {
        Teil<QAction>("MI_Ueben")->setChecked(true);
    }
    QTest::qWait(150);
}

} // namespace

class BildanteilWindowTest : public QObject {
    Q_OBJECT

private slots:
    void takesMostOfTheWindow_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<double>("mindestens");
        for (const int breite : {1366, 1920}) {
            QTest::addRow("%d schlicht", breite) << breite << int(TAnsicht::Schlicht) << 0.6;
            QTest::addRow("%d schritte", breite) << breite << int(TAnsicht::Schritte) << 0.5;
            QTest::addRow("%d ueben", breite) << breite << int(TAnsicht::Ueben) << 0.5;
        }
    }

    // The share of the window the picture takes, and that zooming makes
    // it no smaller while the labels grow.
    void takesMostOfTheWindow()
    {
        QFETCH(int, breite);
        QFETCH(int, ansicht);
        QFETCH(double, mindestens);
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, breite);
        Vollstaendig(form);
        Ansicht(form, TAnsicht(ansicht));
        const double anteil = Anteil();
        const double mass = Bildmass();
        Zoom(Qt::Key_Plus);
        Zoom(Qt::Key_Plus);
        QTest::qWait(50);
        qInfo("%d view %d: window %dx%d picture %dx%d share %.2f, zoomed twice %.2f", breite, ansicht,
              Fenster()[0]->width(), Fenster()[0]->height(), Flaeche()->width(), Flaeche()->height(), anteil, Anteil());
        QVERIFY2(anteil >= mindestens, qPrintable(QString::number(anteil)));
        QVERIFY2(Bildmass() >= mass - 1e-9, qPrintable(QStringLiteral("%1 < %2").arg(Bildmass()).arg(mass)));
        QCOMPARE(Bild().Schriftmass, Zoomstufen[2]);
    }

    // F11 gives the picture the screen with the controls, the step's
    // sentence and the tables beside it; the arrow keys and Space step,
    // and Esc gives back the window as it was.
    void presentsOnTheWholeScreen()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1366);
        Vollstaendig(form);
        Ansicht(form, TAnsicht::Schritte);
        Panel()->Gehe(0);
        const QList<QRect> vorher = Geometrie();
        QTest::keyClick(Flaeche(), Qt::Key_F11);
        QTRY_VERIFY(Fenster()[0]->isFullScreen());
        QTRY_COMPARE(Fenster()[0]->size(), Bildschirm(1366)->size());
        QTest::qWait(50);
        QVERIFY(!Fenster()[0]->menuBar()->isVisible());
        QVERIFY(!Teil("LB_Pseudocode")->isVisible());
        QVERIFY(!Teil("CB_Algorithmus")->isVisible());
        for (const char* teil : {"P_Schrittleiste", "L_Schrittext", "P_Arbeitsstand", "P_Legende"})
            QVERIFY2(Teil(teil)->isVisible(), teil);
        // The picture as high as the screen, as wide as its square wants.
        QCOMPARE(Flaeche()->height(), 768);
        QVERIFY2(Anteil() >= 0.45, qPrintable(QString::number(Anteil())));
        QVERIFY(Flaeche()->hasFocus());
        const QString anfang = Teil<QLabel>("L_Schrittext")->text();
        QTest::keyClick(Flaeche(), Qt::Key_Right);
        QVERIFY(Teil<QLabel>("L_Schrittext")->text() != anfang);
        QTest::keyClick(Flaeche(), Qt::Key_Left);
        QCOMPARE(Teil<QLabel>("L_Schrittext")->text(), anfang);
        QTest::keyClick(Flaeche(), Qt::Key_Escape);
        QTRY_VERIFY(!Fenster()[0]->isFullScreen());
        QTRY_COMPARE(Geometrie(), vorher);
        QVERIFY(Fenster()[0]->menuBar()->isVisible());
        QVERIFY(Teil("LB_Pseudocode")->isVisible());
    }

    // The main window made larger: the lists and the grid grow, the grid's
    // columns take the city map's widest weight whole; back at its stored
    // size everything stands where it is stored.
    void theMainWindowGrowsWithTheCityMap()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1920);
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"));
        QWidget* knoten = form.findChild<QWidget*>(QStringLiteral("M_Knoten"));
        const QSize gespeichert = form.size();
        const QRect gridVorher = grid->geometry();
        const QRect knotenVorher = knoten->geometry();
        Choose(form, "MI_Beispiel_deutschlandkarte");
        Choose(form, "MI_Adjazenzmatrix");
        const auto ganz = [&] {
            for (int r = 1; r < grid->rowCount(); ++r)
                for (int c = 1; c < grid->columnCount(); ++c) {
                    const QString text = grid->item(r, c)->text();
                    if (grid->fontMetrics().horizontalAdvance(text) + 4 > grid->columnWidth(c))
                        return false;
                }
            return true;
        };
        // At the stored size three digits do not fit.
        QVERIFY(!ganz());
        QCOMPARE(grid->geometry(), gridVorher);
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        QTRY_VERIFY(grid->width() > 2 * gridVorher.width());
        QVERIFY(grid->height() > gridVorher.height());
        QVERIFY(knoten->height() > knotenVorher.height());
        QVERIFY(ganz());
        QVERIFY(grid->geometry().right() < form.centralWidget()->width());
        QVERIFY(grid->geometry().bottom() < form.centralWidget()->height());
        form.showNormal();
        QTRY_COMPARE(form.size(), gespeichert);
        QTRY_COMPARE(grid->geometry(), gridVorher);
        QCOMPARE(knoten->geometry(), knotenVorher);
    }

    // Zooming the main window beside the drawing moves the drawing aside.
    void theMainWindowsZoomMakesTheDeskGiveWay()
    {
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, 1920);
        Oeffne(form);
        TZeichnungsfenster* f = Fenster()[0];
        QTRY_VERIFY(!form.frameGeometry().intersects(f->frameGeometry()));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (int i = 0; i < 3; ++i) {
            const int breite = form.width();
            QTest::keyClick(form.findChild<QWidget*>(QStringLiteral("M_Knoten")), Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY(form.width() > breite);
            QTRY_VERIFY2(!form.frameGeometry().intersects(f->frameGeometry()),
                         qPrintable(QStringLiteral("%1 %2").arg(form.frameGeometry().right()).arg(f->frameGeometry().left())));
            QVERIFY(Bildschirm(1920)->availableGeometry().contains(f->frameGeometry()));
        }
    }

    void comesBackToTheSameLayout_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QString>("folge");
        // +, - and 0 zoom; M maximises, N restores; F and E go into and
        // out of presentation; C closes the window and F12's command opens it.
        for (const int breite : {1366, 1920})
            for (const int ansicht : {int(TAnsicht::Schlicht), int(TAnsicht::Schritte), int(TAnsicht::Ueben)})
                for (const char* folge : {"++++M0N", "++M--N", "+M+FE-N0", "M++C0N", "F+EC-", "++C0", "MFEN", "+F0E"})
                    QTest::addRow("%d %d %s", breite, ansicht, folge) << breite << ansicht << QString::fromLatin1(folge);
    }

    // Whatever the order, the same size and zoom give the same layout.
    void comesBackToTheSameLayout()
    {
        QFETCH(int, breite);
        QFETCH(int, ansicht);
        QFETCH(QString, folge);
        FakeDialogs d;
        TForm1 form(d);
        ZeigeAuf(form, breite);
        Vollstaendig(form);
        Ansicht(form, TAnsicht(ansicht));
        const QList<QRect> vorher = Geometrie();
        for (const QChar schritt : folge) {
            TZeichnungsfenster* f = Fenster()[0];
            switch (schritt.toLatin1()) {
            case '+': Zoom(Qt::Key_Plus); break;
            case '-': Zoom(Qt::Key_Minus); break;
            case '0': Zoom(Qt::Key_0); break;
            case 'M':
                f->showMaximized();
                QTRY_VERIFY(f->isMaximized());
                break;
            case 'N':
                f->showNormal();
                QTRY_VERIFY(!f->isMaximized());
                break;
            case 'F':
                QTest::keyClick(Flaeche(), Qt::Key_F11);
                QTRY_VERIFY(f->isFullScreen());
                break;
            case 'E':
                QTest::keyClick(Flaeche(), Qt::Key_Escape);
                QTRY_VERIFY(!f->isFullScreen());
                break;
            case 'C':
                f->close();
                Oeffne(form);
                break;
            }
            QTest::qWait(20);
        }
        QTRY_COMPARE(Geometrie(), vorher);
    }
};

int main(int argc, char* argv[])
{
    return AufZweiBildschirmen<BildanteilWindowTest>(argc, argv);
}

#include "bildanteil_window_test.moc"
