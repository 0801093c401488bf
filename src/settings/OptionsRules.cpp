#include "settings/OptionsRules.h"

#include <QDir>

namespace vidora {

bool restartNeeded(const AppSettings& current, const AppSettings& chosen) {
    return chosen.useOverlay != current.useOverlay;
}

QStringList languagePackFiles(const QString& langFolder) {
    // Case matters: the dialog adds ".ini" to the display name to get the file back.
    QStringList packs = QDir(langFolder, QStringLiteral("*.ini"), QDir::Name | QDir::IgnoreCase,
                             QDir::Files | QDir::CaseSensitive)
                            .entryList();
    // A name with a line break could not be stored as the language line.
    packs.removeIf([](const QString& name) {
        return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
    });
    return packs;
}

bool overlayShownTicked(int stored) {
    return stored != 0;
}

bool screenSaverShownTicked(int stored) {
    return stored == 1;
}

bool autoPlayShownTicked(int stored) {
    return stored != 0;
}

int wallpaperShownIndex(int stored) {
    return stored == 1 || stored == 2 ? stored : 0;
}

}  // namespace vidora
