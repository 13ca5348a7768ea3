#pragma once

#include "ZeichnungTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

// The desk on a projector's screen and on a large one: two screens side by
// side, 1366 × 768 and 1920 × 1080, without a window manager's frames.
namespace window {

inline QScreen* Bildschirm(int breite)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().width() == breite)
            return s;
    return nullptr;
}

// The main window shown on the screen of that width.
inline void ZeigeAuf(TForm1& form, int breite)
{
    QScreen* s = Bildschirm(breite);
    QVERIFY(s);
    form.move(s->geometry().topLeft() + QPoint(200, 120));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), s);
}

// The complete graph on ten nodes: Dijkstra's tables at their widest.
inline void Vollstaendig(TForm1& form)
{
    const TGraph G = VollstaendigerGraph();
    SetGraph(form, MemoText(KnotenZeilen(G)), MemoText(KantenZeilen(G)));
}

// Runs the test on the two screens.
template <class Test>
int AufZweiBildschirmen(int argc, char* argv[])
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("bildschirme.json")));
    if (!datei.open(QIODevice::WriteOnly))
        return 1;
    datei.write(R"({"screens": [
        {"name": "Beamer", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Gross", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    datei.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei.fileName()));
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace window
