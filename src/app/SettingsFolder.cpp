#include "app/SettingsFolder.h"

#include <QStandardPaths>
#include <QTemporaryFile>

namespace vidora {

bool canCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.vidora-write-test-XXXXXX"));
    return probe.open();  // removed again when `probe` goes
}

QString userSettingsFolder() {
    // The application name is "Vidora" and there is no organisation name, so this is
    // $XDG_CONFIG_HOME/Vidora.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString chooseSettingsFolder(const QString& appDir) {
    return canCreateFilesIn(appDir) ? appDir : userSettingsFolder();
}

}  // namespace vidora
