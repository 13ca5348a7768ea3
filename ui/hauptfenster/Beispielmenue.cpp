/*
 * Finds the folder of the ready graphs and builds the menu that opens them. Each entry of the
 * table becomes an action, in a submenu when it names a group, and choosing it hands that entry to
 * the caller's function. Beispieldatei joins an entry's file name to the folder, which is looked
 * up anew at each call.
 */
#include "ui/hauptfenster/Beispielmenue.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <map>
#include <string>

QString Beispielordner()
{
    const QString installiert =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(GRAPHEN_BEISPIELE_INSTALLIERT));
    if (QFileInfo(installiert).isDir())
        return QDir::cleanPath(installiert);
    return QStringLiteral(GRAPHEN_BEISPIELE_QUELLE);
}

QString Beispieldatei(const TBeispiel& beispiel)
{
    return QDir(Beispielordner()).filePath(QString::fromLatin1(beispiel.Datei));
}

void FuelleBeispielmenue(QMenu& menue, const std::function<void(const TBeispiel&)>& oeffne,
                         const std::function<void()>& zufall)
{
    std::map<std::string, QMenu*> gruppen;
    for (const TBeispiel& beispiel : Beispiele) {
        QMenu* ziel = &menue;
        if (beispiel.Gruppe) {
            // A reference into the map: null when a group is first met, so the assignment below
            // keeps the new submenu for later entries of that group.
            QMenu*& gruppe = gruppen[beispiel.Gruppe];
            if (!gruppe)
                gruppe = menue.addMenu(Text(beispiel.Gruppe));
            ziel = gruppe;
        }
        QAction* eintrag = ziel->addAction(Text(beispiel.Name));
        eintrag->setObjectName(QStringLiteral("MI_Beispiel_") + QFileInfo(QString::fromLatin1(beispiel.Datei)).baseName());
        if (beispiel.Legende)
            eintrag->setToolTip(Text(beispiel.Legende));
        // oeffne is copied because the action outlives this call; beispiel refers to the table's
        // own element, not to a copy made by the loop.
        QObject::connect(eintrag, &QAction::triggered, &menue, [oeffne, &beispiel] { oeffne(beispiel); });
    }
    // Tooltips of menu items show only where the menu asks for them.
    menue.setToolTipsVisible(true);
    menue.addSeparator();
    QAction* zufallsgraph = menue.addAction(Text(Zufallsbefehl));
    zufallsgraph->setObjectName(QStringLiteral("MI_Zufallsgraph"));
    QObject::connect(zufallsgraph, &QAction::triggered, &menue, zufall);
}
