#include "window/FakeDialogs.h"

#include "ui/hauptfenster/Unit1.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// A file of 1 GiB of zero bytes opened in the main window, as a drop or
// the command line opens it: every byte is read once, passed over as the
// blanks before the number of nodes, and the graph is empty. The file is
// sparse, so the disk holds none of it.
void BM_OeffneGigabyteNullbytes(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("null.txt"));
    { std::ofstream(datei.toStdString()); }
    std::filesystem::resize_file(datei.toStdString(), std::uintmax_t{1} << 30);
    FakeDialogs dialogs;
    auto form = std::make_unique<TForm1>(dialogs);
    // The first read of a new sparse file has the system fill its pages
    // with zeros, seconds whatever program reads it; measured is the reading.
    form->OpenFile(datei);
    for (auto _ : state)
        form->OpenFile(datei);
    state.counters["Fehler"] = static_cast<double>(dialogs.errors.size());
}

} // namespace

BENCHMARK(BM_OeffneGigabyteNullbytes)->Unit(benchmark::kMillisecond)->Iterations(5);
