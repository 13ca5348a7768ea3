/*
 * Keeps the folder used last and a short list of files in the settings: Used writes both, while
 * Folder and Files read them anew at each call.
 */
#include "ui/gemeinsam/FileHistory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FolderKey = QStringLiteral("Dateien/Ordner");
const QString FilesKey = QStringLiteral("Dateien/Zuletzt");

} // namespace

FileHistory::FileHistory() : settings_(QStringLiteral("graphen"), QStringLiteral("graphen")) {}

QString FileHistory::Folder() const
{
    const QString last = settings_.value(FolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return Documents();
}

QString FileHistory::Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList FileHistory::Files() const
{
    return settings_.value(FilesKey).toStringList().mid(0, MaxFiles);
}

void FileHistory::Used(const QString& fileName)
{
    const QFileInfo file(fileName);
    settings_.setValue(FolderKey, file.absolutePath());
    QStringList files = Files();
    // Taken out before it goes to the front, so a file used again moves up instead of standing
    // twice: with A, B, C stored, using C gives C, A, B.
    files.removeAll(file.absoluteFilePath());
    files.prepend(file.absoluteFilePath());
    settings_.setValue(FilesKey, files.mid(0, MaxFiles));
}
