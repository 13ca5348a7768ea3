#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// Where the user keeps graph files, remembered between runs: the folder
// used last and the files opened or saved last, newest first.
class FileHistory {
public:
    static constexpr int MaxFiles = 5;

    FileHistory();

    // The folder a file dialog starts in: the one used last while it
    // exists, else the user's documents folder.
    QString Folder() const;
    // The user's documents folder, else the home folder.
    static QString Documents();
    QStringList Files() const;
    // fileName was opened or saved.
    void Used(const QString& fileName);

private:
    QSettings settings_;
};
