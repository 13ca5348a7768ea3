#include "window/FakeDialogs.h"

#include "ui/hauptfenster/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// Of this process, in MiB: what it holds now, and the most since the last
// ZaehleSpitzeNeu (Linux keeps both in /proc/self/status).
double Speicher(const char* feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(static_cast<qsizetype>(std::strlen(feld))).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

void ZaehleSpitzeNeu()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Five MiB of edge lines, a million of them, pasted into the main window's
// list of the edges, which can use a hundred: refused, the list as it was.
// The text stands in the clipboard before, as it does once copied.
void BM_RiesigesEinfuegenAbgelehnt(benchmark::State& state)
{
    FakeDialogs dialogs;
    auto form = std::make_unique<TForm1>(dialogs);
    form->show();
    QApplication::processEvents();
    auto* kanten = form->findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"));
    kanten->moveCursor(QTextCursor::End);
    const double ohneText = Speicher("VmRSS:");
    const QString text = QStringLiteral("\nAB,1").repeated(1 << 20);
    QApplication::clipboard()->setText(text);
    const double vorher = Speicher("VmRSS:");
    ZaehleSpitzeNeu();
    for (auto _ : state) {
        kanten->paste();
        QApplication::processEvents();
    }
    state.counters["MiB ohne Text"] = ohneText;
    state.counters["MiB vorher"] = vorher;
    state.counters["MiB Spitze"] = Speicher("VmHWM:");
    state.counters["Spitze/vorher"] = Speicher("VmHWM:") / vorher;
    state.counters["Zeilen danach"] = kanten->blockCount();
    state.counters["abgelehnt"] = static_cast<double>(dialogs.errors.size());
}

// One line of state.range(0) characters pasted at the end of the list of
// the edges, then a key typed: refused, the paste costs no layout of it and
// the key goes in as ever. Before the line was refused, 100 000 characters
// took seconds to paste and over a second for every key after.
void BM_LangeZeileAbgelehnt(benchmark::State& state)
{
    FakeDialogs dialogs;
    auto form = std::make_unique<TForm1>(dialogs);
    form->show();
    QApplication::processEvents();
    auto* kanten = form->findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"));
    QApplication::clipboard()->setText(QString(state.range(0), u'7'));
    for (auto _ : state) {
        kanten->moveCursor(QTextCursor::End);
        kanten->paste();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        QApplication::sendEvent(kanten, &taste);
        QApplication::processEvents();
    }
    state.counters["Zeichen der letzten Zeile"] = static_cast<double>(kanten->document()->lastBlock().text().size());
    state.counters["abgelehnt"] = static_cast<double>(dialogs.errors.size());
}

} // namespace

BENCHMARK(BM_LangeZeileAbgelehnt)->Unit(benchmark::kMillisecond)->Arg(100'000)->Arg(300'000)->Iterations(5);

// One run of the function, so that the memory it finds is not what a run before left.
BENCHMARK(BM_RiesigesEinfuegenAbgelehnt)->Unit(benchmark::kMillisecond)->Iterations(20);
