#pragma once

#include <QSettings>
#include <QString>

// Points every user setting that Qt and the program keep, the file dialogs'
// history of folders included, into folder instead of the user's own.
inline void UseSettingsFolder(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
