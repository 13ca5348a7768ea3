#include "ui/QtDialogs.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    TForm1 Form1(dialogs);
    Form1.show();
    return QApplication::exec();
}
