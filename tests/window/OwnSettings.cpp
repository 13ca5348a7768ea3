#include "OwnSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Runs as the test's application starts, before any window reads a setting,
// and gives each test program a settings folder of its own, removed at its end.
void UseTemporarySettings()
{
    static QTemporaryDir folder;
    UseSettingsFolder(folder.path());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTemporarySettings)
