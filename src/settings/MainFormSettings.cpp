// The main window's side of the settings: loading them and turning them into player options.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/UserFolders.h"
#include "playback/PlayerOptions.h"
#include "settings/SettingsFile.h"

namespace vidora {

void MainForm::LoadConfigurations() {
    readSettingsFile(program_.settingsDir() + QStringLiteral("/Config.cfg"), program_.appSettings,
                     [this] { configOpened_ = true; });
}

void MainForm::WriteConfiguration(const AppSettings& settings) {
    writeSettingsFile(program_.settingsDir() + QStringLiteral("/Config.cfg"), settings);
}

void MainForm::SaveOptions() {
    const AppSettings& settings = program_.appSettings;
    const QString temp = program_.platform().folders->tempFolder();
    // Looking the wallpaper folder up creates it: only when snapshots go there.
    const QString wallpaper =
        settings.snapshotTarget == SnapshotTarget::Wallpaper ? GetWallpaperFolder() : QString();
    program_.playerOptions = buildPlayerOptions(settings, temp, wallpaper);
    // Snapshots for the clipboard and the wallpaper are only staged: clear what an earlier one
    // left behind.
    if (settings.snapshotTarget == SnapshotTarget::Clipboard)
        deleteStagedSnapshots(temp);
    else if (settings.snapshotTarget == SnapshotTarget::Wallpaper)
        deleteStagedSnapshots(wallpaper);
}

}  // namespace vidora
