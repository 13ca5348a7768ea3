#include "K10Bild.h"
#include "window/FakeDialogs.h"

#include "graph/bild/Bildgeometrie.h"
#include "ui/hauptfenster/Unit1.h"
#include "ui/bild/Zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window with the K10 in its lists and the drawing open, painted as on screen.
struct TBearbeitungsfenster {
    FakeDialogs dialogs;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(dialogs);
    QWidget* fenster = nullptr;
    TZeichenflaeche* flaeche = nullptr;

    TBearbeitungsfenster()
    {
        form->GraphInMemos(K10());
        form->show();
        Befehl("MI_Zeichnung");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Zeichnung"))
                fenster = w;
        flaeche = fenster->findChild<TZeichenflaeche*>(QStringLiteral("PB_Zeichnung"));
        fenster->resize(900, 900);
        QApplication::processEvents();
    }

    void Befehl(const char* name) { form->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    void Zeichnungsbefehl(const char* name) { fenster->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    void Maus(QEvent::Type art, QPointF ort, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QMouseEvent e(art, ort, flaeche->mapToGlobal(ort), art == QEvent::MouseMove ? Qt::NoButton : knopf,
                      art == QEvent::MouseButtonRelease ? Qt::NoButton : knopf, {});
        QApplication::sendEvent(flaeche, &e);
    }

    // A double click on the weight of the first edge opens its field.
    QLineEdit* OeffneGewicht()
    {
        const QPointF ort = flaeche->Widgetpunkt(flaeche->Zeichnung().Kanten.front().Etikett.Mitte);
        Maus(QEvent::MouseButtonPress, ort);
        Maus(QEvent::MouseButtonRelease, ort);
        Maus(QEvent::MouseButtonDblClick, ort);
        Maus(QEvent::MouseButtonRelease, ort);
        return flaeche->findChild<QLineEdit*>(QStringLiteral("E_Bearbeitung"));
    }

    // What was typed is taken with Enter, and the picture painted anew.
    void Uebernimm(QLineEdit* feld, const QString& gewicht)
    {
        feld->setText(gewicht);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
        QApplication::sendEvent(feld, &enter);
        fenster->repaint();
    }
};

// A weight typed in the picture of the K10 with its shortest round trip
// shown, to the picture painted anew (the round trip goes with the change).
void BM_GewichtImBildK10MitTSP(benchmark::State& state)
{
    TBearbeitungsfenster F;
    int gewicht = 0;
    for (auto _ : state) {
        state.PauseTiming();
        F.Befehl("MI_TSP");
        QLineEdit* feld = F.OeffneGewicht();
        state.ResumeTiming();
        F.Uebernimm(feld, QString::number(17 + gewicht++ % 2));
    }
}

// A node dragged a little and let go, the round trip still shown: the move,
// its step of the history and the painting of each position.
void BM_ZiehenK10MitTSP(benchmark::State& state)
{
    TBearbeitungsfenster F;
    F.Befehl("MI_TSP");
    int n = 0;
    for (auto _ : state) {
        const QPointF von = F.flaeche->Widgetpunkt(F.flaeche->Zeichnung().Knoten[1].Ort);
        const QPointF bis = von + QPointF(n++ % 2 == 0 ? 30 : -30, 0);
        F.Maus(QEvent::MouseButtonPress, von);
        F.Maus(QEvent::MouseMove, bis);
        F.Maus(QEvent::MouseButtonRelease, bis);
        F.fenster->repaint();
    }
}

// Undo and redo of a changed weight of the K10, each to the painted picture.
void BM_RueckgaengigWiederholenK10(benchmark::State& state)
{
    TBearbeitungsfenster F;
    F.Uebernimm(F.OeffneGewicht(), QStringLiteral("23"));
    bool zurueck = true;
    for (auto _ : state) {
        F.Zeichnungsbefehl(zurueck ? "MI_Rueckgaengig" : "MI_Wiederholen");
        zurueck = !zurueck;
        F.fenster->repaint();
    }
}

} // namespace

BENCHMARK(BM_GewichtImBildK10MitTSP)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ZiehenK10MitTSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RueckgaengigWiederholenK10)->Unit(benchmark::kMillisecond);
