/*
 * Picks the settings folder by trying to create a throwaway file in the program folder, falling
 * back to the user's configuration folder when that fails.
 */
#include "app/SettingsFolder.h"

#include "platform/BaseFolders.h"

#include <QTemporaryFile>

namespace vidora {

bool canCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.vidora-write-test-XXXXXX"));
    return probe.open();  // removed again when `probe` goes
}

QString userSettingsFolder() {
    return userConfigHome() + QStringLiteral("/Vidora");
}

QString chooseSettingsFolder(const QString& appDir) {
    return canCreateFilesIn(appDir) ? appDir : userSettingsFolder();
}

}  // namespace vidora
