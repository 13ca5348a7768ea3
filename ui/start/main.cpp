#include "rtl/FileBytes.h"
#include "ui/start/CommandLine.h"
#include "ui/gemeinsam/ProgramIcon.h"
#include "ui/hauptfenster/QtDialogs.h"
#include "ui/aufgaben/Aufgabenausgabe.h"
#include "ui/hauptfenster/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <iostream>

int main(int argc, char* argv[])
{
    rtl::IgnoreFileSizeSignal();
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const StartRequest start = ReadCommandLine(args, GRAPHEN_VERSION);
    if (start.exitCode) {
        std::cout << start.out << std::flush;
        std::cerr << start.err << std::flush;
        return *start.exitCode;
    }
    if (start.uebung)
        return FuehreAufgabenAus(*start.uebung, argc, argv, std::cout, std::cerr, GRAPHEN_VERSION);

    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry, whose icon the theme
    // gives; the window's own comes with the program.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRAPHEN_ID));
    QApplication::setWindowIcon(ProgramIcon());
    // The interface is German whatever the system's language, Qt's own
    // dialog buttons included.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    QtDialogs dialogs;
    TForm1 Form1(dialogs);
    Form1.show();
    if (!start.fileName.empty())
        Form1.OpenFile(QFile::decodeName(QByteArray::fromStdString(start.fileName)));
    return QApplication::exec();
}
