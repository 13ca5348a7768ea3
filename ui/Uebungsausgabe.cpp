#include "ui/Uebungsausgabe.h"

#include "rtl/Exceptions.h"
#include "ui/Arbeitsblattdruck.h"

#include <QFile>
#include <QGuiApplication>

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
            SpeichereAufgabe(aufgabe, std::filesystem::path(auftrag.Ausgabe));
            out << aufgabe.Frage << '\n' << std::flush;
            return 0;
        }
        // Painting needs an application, but no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
