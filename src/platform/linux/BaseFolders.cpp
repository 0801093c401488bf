/*
 * Finds the user's configuration and data folders from XDG_CONFIG_HOME and XDG_DATA_HOME, falling
 * back to folders below the home folder.
 */
#include "platform/BaseFolders.h"

#include <QDir>

namespace vidora {

namespace {

QString baseFolder(const char* variable, const QString& belowHome) {
    const QString value = qEnvironmentVariable(variable);
    // A relative or empty value is ignored and the home fallback is used.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::homePath() + belowHome;
}

}  // namespace

QString userConfigHome() {
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString userDataHome() {
    return baseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

}  // namespace vidora
