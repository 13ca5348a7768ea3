#include "rtl/FileBytes.h"
#include "ui/QtDialogs.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    rtl::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // The interface is German whatever the system's language, Qt's own
    // dialog buttons included.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    QtDialogs dialogs;
    TForm1 Form1(dialogs);
    Form1.show();
    return QApplication::exec();
}
