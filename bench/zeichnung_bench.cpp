#include "K10Bild.h"

#include "graph/bild/Anordnen.h"
#include "graph/bild/Zeichnung.h"
#include "graph/befehle/Ablauf.h"
#include "graph/befehle/Befehle.h"
#include "ui/schritte/Ablaufansicht.h"
#include "ui/hauptfenster/QtDialogs.h"
#include "ui/hauptfenster/Unit1.h"
#include "ui/bild/Zeichenflaeche.h"
#include "ui/bild/Zeichnen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// Painting the picture, as the window does on every repaint.
void Male(benchmark::State& state, const TGraph& G)
{
    const TZeichnung Z = ZeichnungAus(G, {}, TSP());
    QImage bild(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&bild);
        ZeichneGraph(painter, Z, QRectF(0, 0, 1280, 900));
        painter.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Building the picture, as the window does when the lists change or a node is dragged.
void Baue(benchmark::State& state, const TGraph& G)
{
    for (auto _ : state) {
        TZeichnung Z = ZeichnungAus(G, {}, TSP());
        benchmark::DoNotOptimize(Z);
    }
}

void BM_MaleK10MitTSP(benchmark::State& state)
{
    Male(state, K10());
}

void BM_BaueK10MitTSP(benchmark::State& state)
{
    Baue(state, K10());
}

// The K10's edges as arcs both ways, each pair two bent arrows with their
// heads, the round trip still marked on the first of each pair.
const TGraph& K10Gerichtet()
{
    static const TGraph G = [] {
        TGraph D = K10();
        D.Gerichtet = true;
        const std::int32_t kanten = GenutzteKanten(D);
        for (std::int32_t k = 1; k <= kanten; ++k)
            D.Kanten[kanten + k] = {D.Kanten[k].Nach, D.Kanten[k].Von, D.Kanten[k].Gewicht};
        D.KantenAnzahl = 2 * kanten;
        return D;
    }();
    return G;
}

void BM_MaleK10Gerichtet(benchmark::State& state)
{
    Male(state, K10Gerichtet());
}

void BM_BaueK10Gerichtet(benchmark::State& state)
{
    Baue(state, K10Gerichtet());
}

void BM_AnordnenK10(benchmark::State& state)
{
    const TZeichnung Z = ZeichnungAus(K10(), {}, {});
    for (auto _ : state) {
        TAnordnung A = Anordnen(Z);
        benchmark::DoNotOptimize(A);
    }
}

// From choosing "Zeichnung" to the painted window, in a fresh main window.
// The first repetition is the first opening in the program's life.
void BM_ErstesOeffnen(benchmark::State& state)
{
    QtDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>(dialogs);
        form->show();
        QApplication::processEvents();
        auto* item = form->findChild<QAction*>(QStringLiteral("MI_Zeichnung"));
        state.ResumeTiming();
        item->trigger();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The drawing window with its step panel open on the K10, painted as on screen.
struct TSchrittfenster {
    QtDialogs dialogs;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(dialogs);
    QWidget* fenster = nullptr;
    TAblaufansicht* panel = nullptr;
    QComboBox* wahl = nullptr;

    TSchrittfenster()
    {
        form->GraphInMemos(K10());
        form->show();
        form->findChild<QAction*>(QStringLiteral("MI_Zeichnung"))->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Zeichnung"))
                fenster = w;
        fenster->findChild<QAction*>(QStringLiteral("MI_Schritte"))->setChecked(true);
        panel = fenster->findChild<TAblaufansicht*>(QStringLiteral("P_Ablauf"));
        wahl = panel->findChild<QComboBox*>(QStringLiteral("CB_Algorithmus"));
        QApplication::processEvents();
    }

    void Waehle(TBefehl befehl)
    {
        const int i = wahl->findData(static_cast<int>(befehl));
        wahl->setCurrentIndex(i);
        emit wahl->activated(i);
        fenster->repaint();
    }

    void Gehe(TSchrittnummer k)
    {
        panel->Gehe(k);
        fenster->repaint();
    }
};

// Choosing TSP in the panel: the run, the result, step 0 with its tables, painted.
void BM_TSPBereitImFenster(benchmark::State& state)
{
    TSchrittfenster F;
    for (auto _ : state)
        F.Waehle(TBefehl::TSP);
}

// A jump to a step not kept, at the given per mille of the K10 TSP run
// (1000: the step before the last), from the start, as the slider asks.
void BM_SprungImFenster(benchmark::State& state)
{
    TSchrittfenster F;
    F.Waehle(TBefehl::TSP);
    const TAblauf A(TBefehl::TSP, K10());
    const TSchrittnummer k = std::min(A.Letzter() - 1, A.Letzter() * state.range(0) / 1000);
    for (auto _ : state) {
        state.PauseTiming();
        F.Gehe(0);
        state.ResumeTiming();
        F.Gehe(k);
    }
    state.counters["Schritte"] = static_cast<double>(A.Anzahl());
}

// One step on, as Right or playing does, mostly from the steps kept.
void BM_WeiterImFenster(benchmark::State& state)
{
    TSchrittfenster F;
    F.Waehle(TBefehl::TSP);
    TSchrittnummer k = 0;
    for (auto _ : state)
        F.Gehe(++k);
}

// A key in the edge list of 100 edges until the picture shows the changed
// weight, painted: a digit at the end of the last line, then Backspace.
void BM_TasteBisBild(benchmark::State& state)
{
    QtDialogs dialogs;
    TForm1 form(dialogs);
    QString knoten;
    QString kanten;
    for (int i = 0; i < 10; ++i)
        knoten += QString(QChar(u'A' + i)) + u'\n';
    constexpr int Kanten = 100;
    for (int i = 0; i < Kanten; ++i)
        kanten += QString(QChar(u'A' + i % 10)) + QChar(u'A' + (i % 10 + 1 + i / 10 % 9) % 10) + QStringLiteral(",1\n");
    kanten.chop(1);
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"));
    form.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))->setPlainText(knoten);
    memo->setPlainText(kanten);
    form.show();
    form.findChild<QAction*>(QStringLiteral("MI_Zeichnung"))->trigger();
    TZeichenflaeche* flaeche = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Zeichnung"))
            flaeche = w->findChild<TZeichenflaeche*>(QStringLiteral("PB_Zeichnung"));
    QApplication::processEvents();
    memo->moveCursor(QTextCursor::End);
    const auto gewicht = [&] {
        for (const TBildkante& k : flaeche->Zeichnung().Kanten)
            if (k.Kante == Kanten)
                return k.Gewicht;
        return std::string();
    };
    bool ziffer = true;
    for (auto _ : state) {
        QKeyEvent taste(QEvent::KeyPress, ziffer ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
                        ziffer ? QStringLiteral("7") : QString());
        QApplication::sendEvent(memo, &taste);
        const std::string soll = ziffer ? "17" : "1";
        while (gewicht() != soll)
            QApplication::processEvents();
        flaeche->repaint();
        ziffer = !ziffer;
    }
}

} // namespace

BENCHMARK(BM_MaleK10MitTSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaueK10MitTSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnordnenK10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaleK10Gerichtet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaueK10Gerichtet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSPBereitImFenster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SprungImFenster)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeiterImFenster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasteBisBild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErstesOeffnen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char** argv)
{
    // Fonts need the application; without a display it paints offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
