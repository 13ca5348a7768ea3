#include "graph/aufgaben/Arbeitsblatt.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"

#include "ui/bild/Zeichnen.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// Six tasks of the hardest level, new ones each time, written as a PDF.
template <class Schreibe>
void SechsAufgaben(benchmark::State& state, Schreibe schreibe)
{
    const std::vector<TBefehl> befehle{TBefehl::Dijkstra,  TBefehl::BreitensucheMitQueue, TBefehl::FindeEulerkreis,
                                       TBefehl::TSP,       TBefehl::Kruskal,              TBefehl::Tiefensuche};
    std::uint32_t startwert = 0;
    for (auto _ : state) {
        const TArbeitsblatt blatt = Arbeitsblatt(befehle, TStufe::Schwer, startwert += 6, befehle.size());
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(schreibe(pdf, blatt));
    }
}

// A sheet of six tasks of the hardest level with its answer key, from the
// seeds to the PDF's bytes: the tasks, their forms from the step runs, the
// pages laid out twice and painted once. The goal is a second, and at most
// half as long again as BM_ArbeitsblattSchlicht.
void BM_ArbeitsblattSechsAufgaben(benchmark::State& state)
{
    SechsAufgaben(state, [](QBuffer& pdf, const TArbeitsblatt& blatt) { return SchreibeArbeitsblattPdf(pdf, blatt); });
}

QFont Schrift(double pt, bool fett = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pt);
    font.setBold(fett);
    return font;
}

// What the sheet's layout is measured against: the same tasks on as many
// pages, with their pictures, forms and the sheet's type, each text put
// down by Qt's drawText alone, a question wrapped by it, a table's cells in
// a plain grid, nothing measured by us. A long table runs off its page
// rather than onto another, so that the pages are the sheet's twelve.
bool SchlichtesBlatt(QBuffer& pdf, const TArbeitsblatt& blatt)
{
    QPdfWriter schreiber(&pdf);
    RichteBlatt(schreiber);
    QPainter p(&schreiber);
    const QRect seite = p.viewport();
    const double zeile = seite.height() / 80.0;
    const QFont titel = Schrift(15, true), kopf = Schrift(12, true), frage = Schrift(10.5), zelle = Schrift(9.5),
                fett = Schrift(9.5, true);
    // Each task on a page and a page after it, then the same for the key.
    for (const bool loesung : {false, true})
        for (std::size_t i = 0; i < blatt.Aufgaben.size(); ++i) {
            if (loesung || i > 0)
                schreiber.newPage();
            const TAufgabe& aufgabe = blatt.Aufgaben[i];
            double y = 0;
            const auto schreibe = [&](const QFont& font, const std::string& text, double x, double breite, int art) {
                p.setFont(font);
                p.drawText(QRectF(x, y, breite, art & Qt::TextWordWrap ? 3 * zeile : zeile), art, Text(text));
            };
            const auto absatz = [&](const QFont& font, const std::string& text, double hoehe) {
                schreibe(font, text, 0, seite.width(), Qt::AlignLeft | Qt::TextWordWrap);
                y += hoehe * zeile;
            };
            absatz(titel, Blatttitel, 2);
            absatz(kopf, loesung ? Loesungstitel(i + 1, aufgabe) : Aufgabentitel(i + 1, aufgabe), 1.5);
            absatz(frage, aufgabe.Frage, 3);
            ZeichneGraph(p, loesung ? Loesungsbild(aufgabe) : Aufgabenbild(aufgabe),
                         QRectF(0, y, seite.width(), 30 * zeile));
            y += 31 * zeile;
            for (const TFormteil& teil : Formular(aufgabe).Teile) {
                absatz(fett, teil.Titel, 1);
                const double spalte = seite.width() / static_cast<double>(std::max<std::size_t>(1, teil.Kopf.size()));
                for (std::size_t c = 0; c < teil.Kopf.size(); ++c)
                    schreibe(fett, teil.Kopf[c], static_cast<double>(c) * spalte, spalte, Qt::AlignCenter);
                y += zeile;
                for (const auto& reihe : teil.Zeilen) {
                    for (std::size_t c = 0; c < reihe.size(); ++c)
                        schreibe(reihe[c].Markiert ? fett : zelle, reihe[c].Text, static_cast<double>(c) * spalte,
                                 spalte, Qt::AlignCenter);
                    y += zeile;
                }
            }
            y = seite.height() - 2 * zeile;
            absatz(Schrift(7.5), Fusszeile(blatt), 2);
        }
    return p.end();
}

void BM_ArbeitsblattSchlicht(benchmark::State& state)
{
    SechsAufgaben(state, SchlichtesBlatt);
}

} // namespace

BENCHMARK(BM_ArbeitsblattSechsAufgaben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArbeitsblattSchlicht)->Unit(benchmark::kMillisecond);
