#include "ui/aufgaben/Aufgabenausgabe.h"

#include "graph/datei/Dateifehler.h"
#include "rtl/Exceptions.h"
#include "rtl/FileBytes.h"
#include "ui/aufgaben/Arbeitsblattdruck.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <filesystem>
#include <ostream>
#include <string_view>

namespace {

// Both files are written the graph file's way, so that one name gets one
// answer: a device such as /dev/null takes the bytes in place, a file is
// replaced only once all of it is written, a failure is said in the same
// words.
void SchreibeBlatt(const TArbeitsblatt& blatt, const std::filesystem::path& datei)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    if (!SchreibeArbeitsblattPdf(puffer, blatt))
        throw rtl::Exception("Das Arbeitsblatt ließ sich nicht als PDF malen.");
    rtl::FileSink ziel(datei);
    ziel.Write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    ziel.Close();
}

} // namespace

int FuehreAufgabenAus(const TAufgabenauftrag& auftrag, int& argc, char** argv, std::ostream& out, std::ostream& err)
{
    try {
        if (!auftrag.Arbeitsblatt) {
            TAufgabenwahl wahl;
            wahl.Befehl = auftrag.Befehle.front();
            wahl.Stufe = auftrag.Stufe;
            wahl.Startwert = auftrag.Startwert;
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
        QGuiApplication app(argc, argv);
        const TArbeitsblatt blatt = Arbeitsblatt(auftrag.Befehle, auftrag.Stufe, auftrag.Startwert, auftrag.Anzahl);
        SchreibeBlatt(blatt, std::filesystem::path(auftrag.Ausgabe));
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
