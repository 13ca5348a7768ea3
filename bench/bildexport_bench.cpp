#include "K10Bild.h"

#include "graph/bild/Zeichnung.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/ausgabe/Palettenbild.h"
#include "ui/ausgabe/Pngdatei.h"

#include <QBuffer>
#include <QMimeData>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window shows the picture this many pixels across; the PNG is twice that.
constexpr double Gezeigt = 900;

// One export of the K10 with its round trip, from the command to the file
// in its place.
void BM_ExportiereK10MitTSP(benchmark::State& state)
{
    const auto format = static_cast<TBildformat>(state.range(0));
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    QTemporaryDir dir;
    const QString datei = dir.filePath(QString::fromStdString(VorgeschlagenerName(format)));
    for (auto _ : state)
        Exportiere(datei, format, Z, Gezeigt);
}

// The largest PNG there is, from a window as wide as a large screen.
void BM_ExportiereGroesstesPng(benchmark::State& state)
{
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("gross.png"));
    for (auto _ : state)
        Exportiere(datei, TBildformat::Png, Z, Hoechstbreite / 2.0);
}

// Its three parts: painting, the colour table, and writing the PNG.
void BM_GroesstesPngMalen(benchmark::State& state)
{
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    for (auto _ : state)
        benchmark::DoNotOptimize(Rasterbild(Z, Hoechstbreite / 2.0));
}

void BM_GroesstesPngFarbtabelle(benchmark::State& state)
{
    const QImage bild = Rasterbild(ZeichnungAus(K10(), {}, TSP()), Hoechstbreite / 2.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Palettenbild(bild));
}

void BM_GroesstesPngSchreiben(benchmark::State& state)
{
    const QImage bild = Palettenbild(Rasterbild(ZeichnungAus(K10(), {}, TSP()), Hoechstbreite / 2.0));
    QBuffer ziel;
    for (auto _ : state) {
        ziel.setData(QByteArray());
        ziel.open(QIODevice::WriteOnly);
        SchreibePng(ziel, bild);
        ziel.close();
    }
    state.counters["MB"] = static_cast<double>(ziel.data().size()) / (1 << 20);
}

void BM_KopiereK10MitTSP(benchmark::State& state)
{
    const TZeichnung Z = ZeichnungAus(K10(), {}, TSP());
    for (auto _ : state) {
        std::unique_ptr<QMimeData> daten(Zwischenablagedaten(Z, Gezeigt));
        benchmark::DoNotOptimize(daten.get());
    }
}

} // namespace

BENCHMARK(BM_ExportiereK10MitTSP)
    ->ArgName("png_svg_pdf")
    ->Arg(static_cast<int>(TBildformat::Png))
    ->Arg(static_cast<int>(TBildformat::Svg))
    ->Arg(static_cast<int>(TBildformat::Pdf))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportiereGroesstesPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroesstesPngMalen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroesstesPngFarbtabelle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroesstesPngSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopiereK10MitTSP)->Unit(benchmark::kMillisecond);
