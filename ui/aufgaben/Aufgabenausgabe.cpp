#include "ui/aufgaben/Aufgabenausgabe.h"

#include "graph/datei/Dateifehler.h"
#include "rtl/Exceptions.h"
#include "rtl/FileBytes.h"
#include "graph/aufgaben/Fassung.h"
#include "graph/aufgaben/Moodle.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"
#include "ui/aufgaben/Konstruktionsblatt.h"
#include "ui/aufgaben/Moodleausgabe.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

// SOURCE_DATE_EPOCH, as reproducible builds set it: decimal seconds since
// 1970 up to the last second of the year 9999, or nothing.
std::optional<std::chrono::sys_seconds> FesterZeitpunkt()
{
    const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
    if (const auto sekunden = Ziffern(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                      253402300799))
        return std::chrono::sys_seconds(std::chrono::seconds(*sekunden));
    return std::nullopt;
}

// QPdfWriter has no setter for the creation date, so the written one is
// replaced in place: the new value, in UTC, is never longer than Qt's, and
// spaces after it keep every offset of the cross-reference table.
void SetzeErstellungsdatum(QByteArray& pdf, std::chrono::sys_seconds zeit)
{
    const QByteArray schluessel = "/CreationDate (";
    const qsizetype anfang = pdf.indexOf(schluessel);
    if (anfang < 0)
        return;
    const qsizetype wert = anfang + schluessel.size() - 1;
    const qsizetype ende = pdf.indexOf(')', wert);
    if (ende < 0)
        return;
    const auto tag = std::chrono::floor<std::chrono::days>(zeit);
    const std::chrono::year_month_day datum(tag);
    const std::chrono::hh_mm_ss uhr(zeit - tag);
    const QByteArray neu = QByteArrayLiteral("(D:") +
                           QByteArray::number(static_cast<int>(datum.year())).rightJustified(4, '0') +
                           QByteArray::number(static_cast<unsigned>(datum.month())).rightJustified(2, '0') +
                           QByteArray::number(static_cast<unsigned>(datum.day())).rightJustified(2, '0') +
                           QByteArray::number(uhr.hours().count()).rightJustified(2, '0') +
                           QByteArray::number(uhr.minutes().count()).rightJustified(2, '0') +
                           QByteArray::number(uhr.seconds().count()).rightJustified(2, '0') + "Z)";
    const qsizetype laenge = ende + 1 - wert;
    if (neu.size() > laenge)
        return;
    pdf.replace(wert, laenge, neu.leftJustified(laenge, ' '));
}

// Both files are written the graph file's way, so that one name gets one
// answer: a device such as /dev/null takes the bytes in place, a file is
// replaced only once all of it is written, a failure is said in the same
// words.
void SchreibeBlatt(const std::function<bool(QIODevice&)>& male, const std::filesystem::path& datei)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    if (!male(puffer))
        throw rtl::Exception("Das Arbeitsblatt ließ sich nicht als PDF malen.");
    if (const auto zeit = FesterZeitpunkt())
        SetzeErstellungsdatum(pdf, *zeit);
    rtl::FileSink ziel(datei);
    ziel.Write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    ziel.Close();
}

} // namespace

int FuehreAufgabenAus(const TAufgabenauftrag& auftrag, int& argc, char** argv, std::ostream& out, std::ostream& err,
                      std::string_view version)
{
    try {
        if (!auftrag.Arbeitsblatt && !auftrag.Moodle) {
            TAufgabenwahl wahl;
            wahl.Befehl = auftrag.Befehle.front();
            wahl.Stufe = auftrag.Stufe;
            wahl.Startwert = auftrag.Startwert;
            wahl.Gerichtet = auftrag.Gerichtet;
            const TAufgabe aufgabe = Aufgabe(wahl);
            SpeichereAufgabe(aufgabe, std::filesystem::path(auftrag.Ausgabe));
            out << aufgabe.Frage << '\n' << std::flush;
            return 0;
        }
        // Painting needs an application, but no display. Qt's notes about
        // the session (such as a missing runtime folder) are no concern of a
        // sheet; what goes wrong is said in German below.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static const QtMessageHandler qt = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& ort, const QString& text) {
            if (art == QtCriticalMsg || art == QtFatalMsg)
                qt(art, ort, text);
        });
        // The PDF's fonts come in the order of a hash; a fixed seed makes
        // the same command line give the same bytes, but for the date.
        QHashSeed::setDeterministicGlobalSeed();
        // With a fixed date Qt writes its own in UTC too, so that the date's
        // length, and with it the file, is the same in every time zone.
        if (FesterZeitpunkt())
            qputenv("TZ", "UTC");
        QGuiApplication app(argc, argv);
        const std::filesystem::path datei(auftrag.Ausgabe);
        if (auftrag.Moodle) {
            const std::string xml =
                MoodleXml(Moodleaufgaben(auftrag.Befehle, auftrag.Stufe, auftrag.Startwert, auftrag.Anzahl), version, Moodlepng);
            rtl::FileSink ziel{datei};
            ziel.Write(xml);
            ziel.Close();
            return 0;
        }
        if (!auftrag.Konstruktionen.empty()) {
            const TKonstruktionsblatt blatt = Konstruktionsblatt(auftrag.Konstruktionen, auftrag.Startwert);
            SchreibeBlatt([&blatt](QIODevice& ziel) { return SchreibeKonstruktionsblattPdf(ziel, blatt); }, datei);
            return 0;
        }
        const std::vector<TArbeitsblatt> fassungen = Fassungen(
            Arbeitsblatt(auftrag.Befehle, auftrag.Stufe, auftrag.Startwert, auftrag.Anzahl, auftrag.Gerichtet),
            auftrag.Fassungen);
        SchreibeBlatt([&fassungen](QIODevice& ziel) { return SchreibeArbeitsblaetterPdf(ziel, fassungen); }, datei);
        return 0;
    } catch (const rtl::EInOutError& e) {
        // The runtime's words are English; the German line says it all, as
        // the window's line below them does.
        err << "graphen: "
            << (e.Details.empty() ? Dateifehlererklaerung(e, auftrag.Ausgabe, TDateizugriff::Speichern) : e.Details)
            << '\n' << std::flush;
        return 1;
    } catch (const rtl::Exception& e) {
        err << "graphen: " << e.Message << '\n';
        if (!e.Details.empty())
            err << e.Details << '\n';
        err << std::flush;
        return 1;
    }
}
