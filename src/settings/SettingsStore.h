#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

struct AppSettings;
class UserFolders;

// The settings file of the running program and what the player takes from it: loading
// Config.cfg into the settings in memory, writing it, and the player option list (with the
// staging folder of snapshots for the clipboard and the wallpaper) built from the settings.
class SettingsStore {
public:
    // `settingsDir` holds Config.cfg; `settings` and `playerOptions` are the program's.
    SettingsStore(QString settingsDir, AppSettings& settings, QStringList& playerOptions,
                  UserFolders& folders);

    QString configFile() const;
    // The capture settings file beside Config.cfg (capture/CaptureSettingsFile.h).
    QString captureFile() const;
    // Reads Config.cfg into the settings in memory; throws SettingsLoadError.
    void load();
    // Replaces Config.cfg with `settings`; throws SettingsWriteError.
    void write(const AppSettings& settings) const;
    // Rebuilds the player options from the settings in memory, and clears the snapshots staged
    // for the clipboard or the wallpaper.
    void applyPlayerOptions();

private:
    QString settingsDir_;
    AppSettings& settings_;
    QStringList& playerOptions_;
    UserFolders& folders_;
};

}  // namespace vidora
