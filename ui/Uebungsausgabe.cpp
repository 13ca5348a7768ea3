#include "ui/Uebungsausgabe.h"

#include "graph/datei/Dateifehler.h"
#include "rtl/Exceptions.h"
#include "ui/Arbeitsblattdruck.h"

#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

#include <filesystem>
#include <ostream>

int FuehreUebungAus(const TUebungsauftrag& auftrag, int& argc, char** argv, std::ostream& out, std::ostream& err)
{
    try {
        if (!auftrag.Arbeitsblatt) {
            TAufgabenwahl wahl;
            wahl.Befehl = auftrag.Befehle.front();
            wahl.Stufe = auftrag.Stufe;
            wahl.Startwert = auftrag.Startwert;
            const TAufgabe aufgabe = Aufgabe(wahl);
            try {
                SpeichereAufgabe(aufgabe, std::filesystem::path(auftrag.Ausgabe));
            } catch (rtl::Exception& e) {
                // As the window says it: which file, and what the runtime's words mean.
                if (e.Details.empty())
                    e.Details = Dateifehlererklaerung(e, auftrag.Ausgabe, TDateizugriff::Speichern);
                throw;
            }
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
        SpeichereArbeitsblatt(QFile::decodeName(QByteArray::fromStdString(auftrag.Ausgabe)), blatt);
        return 0;
    } catch (const rtl::Exception& e) {
        err << "graphen: " << e.Message << '\n';
        if (!e.Details.empty())
            err << e.Details << '\n';
        err << std::flush;
        return 1;
    }
}
