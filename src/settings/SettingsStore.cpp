#include "settings/SettingsStore.h"

#include "capture/CaptureSettingsFile.h"
#include "platform/UserFolders.h"
#include "playback/PlayerOptions.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"

namespace vidora {

SettingsStore::SettingsStore(QString settingsDir, AppSettings& settings, QStringList& playerOptions,
                             UserFolders& folders)
    : settingsDir_(std::move(settingsDir)),
      settings_(settings),
      playerOptions_(playerOptions),
      folders_(folders) {}

QString SettingsStore::configFile() const {
    return settingsDir_ + QStringLiteral("/Config.cfg");
}

QString SettingsStore::captureFile() const {
    return settingsDir_ + u'/' + QLatin1String(kCaptureSettingsFileName);
}

void SettingsStore::load() {
    readSettingsFile(configFile(), settings_, [] {});
}

void SettingsStore::write(const AppSettings& settings) const {
    writeSettingsFile(configFile(), settings);
}

void SettingsStore::applyPlayerOptions() {
    const QString temp = folders_.tempFolder();
    // Looking the wallpaper folder up creates it: only when snapshots go there.
    const QString wallpaper = settings_.snapshotTarget == SnapshotTarget::Wallpaper
                                  ? folders_.wallpaperFolder()
                                  : QString();
    playerOptions_ = buildPlayerOptions(settings_, temp, wallpaper);
    // Snapshots for the clipboard and the wallpaper are only staged: clear what an earlier one
    // left behind.
    if (settings_.snapshotTarget == SnapshotTarget::Clipboard)
        deleteStagedSnapshots(temp);
    else if (settings_.snapshotTarget == SnapshotTarget::Wallpaper)
        deleteStagedSnapshots(wallpaper);
}

}  // namespace vidora
