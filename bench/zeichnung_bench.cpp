#include "K10Bild.h"

#include "graph/Zeichnung.h"
#include "ui/QtDialogs.h"
#include "ui/Unit1.h"
#include "ui/Zeichnen.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Painting the picture, as the window does on every repaint.
void BM_MaleK10MitTSP(benchmark::State& state)
{
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    QImage bild(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&bild);
        ZeichneGraph(painter, Z, QRectF(0, 0, 1280, 900));
        painter.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Building the picture, as the window does when the lists change or a node is dragged.
void BM_BaueK10MitTSP(benchmark::State& state)
{
    for (auto _ : state) {
        TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
        benchmark::DoNotOptimize(Z);
    }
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

} // namespace

BENCHMARK(BM_MaleK10MitTSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaueK10MitTSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnordnenK10)->Unit(benchmark::kMillisecond);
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
