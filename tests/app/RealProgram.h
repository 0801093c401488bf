#pragma once

#include "TestEnvironment.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "fakes/PlatformFakes.h"
#include "platform/linux/DesktopWallpaper.h"
#include "platform/linux/StorageDiskSpace.h"
#include "platform/player/VlcPlayer.h"
#include "platform/skinhost/QmlSkinMovie.h"
#include "settings/AppSettings.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsFile.h"
#include "skin/DvdBarForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace vidora::test {

// The whole program with its real engine, real skins and real wallpaper setter, in a copy of
// the built program folder. Message boxes, waits, drives, the splash and the instance lock are
// fakes, so that nothing blocks and no real drive is touched; the player is silent.
class RealProgram {
public:
    RealProgram() {
        copyFolder(appDir(), programDir.path());
        QFile::remove(programDir.filePath(QStringLiteral("Config.cfg")));
        folders.desktop = desktopDir.path();
        folders.temp = tempDir.path();
        folders.wallpaper = wallpaperDir.path();
    }
    ~RealProgram() { program.reset(); }

    void writeSettings(std::int16_t snapshotTarget, std::int16_t wallpaperType = 0) {
        AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = snapshotDir.path();
        settings.snapshotTarget = snapshotTarget;
        settings.wallpaperType = wallpaperType;
        writeSettingsFile(programDir.filePath(QStringLiteral("Config.cfg")), settings);
    }

    bool start(const QString& commandLine) {
        Platform platform;
        platform.appDir = programDir.path();
        platform.makePlayer = [] {
            return std::unique_ptr<PlayerControl>(
                std::make_unique<VlcPlayer>(QStringList{"--aout=adummy", "--quiet"}));
        };
        platform.makeSkin = [](QSize size) {
            return std::unique_ptr<SkinMovie>(std::make_unique<QmlSkinMovie>(size));
        };
        platform.splash = &splash;
        platform.messages = &messages;
        platform.waits = &waits;
        platform.drives = &drives;
        platform.tray = &tray;
        platform.folders = &folders;
        platform.wallpaper = &wallpaper;
        platform.diskSpace = &diskSpace;
        platform.instanceLock = &instanceLock;
        platform.endProcess = [this](int) { journal.append(QStringLiteral("endProcess")); };
        program = std::make_unique<Program>(std::move(platform));
        return program->start(commandLine);
    }

    MainForm& main() { return program->mainForm(); }
    dvdBarForm& bar() { return program->bar(); }
    QString gui(const char* name) { return bar().gui->getVariable(QLatin1String(name)); }
    QString skin(const char* name) { return main().player->getVariable(QLatin1String(name)); }

    // Plays the title from the disc's menu and waits until the program shows it playing.
    bool playTitle() {
        PlayerControl& stage = *main().stage;
        // The menu is a short still picture; the title is a minute long.
        if (!waitUntil([&] { return stage.playing() && stage.length() > 0 && stage.length() < 30; },
                       20000))
            return false;
        bar().gui_FSCommand(QStringLiteral("enter"), QString());
        return waitUntil(
            [&] {
                return stage.length() > 30 && stage.time() >= 1 && main().playButton->isEnabled() &&
                       gui("_level0.main.sound.timeElapsed1.text")
                           .endsWith(QStringLiteral("/00:01:00"));
            },
            20000);
    }

    QTemporaryDir programDir, desktopDir, tempDir, wallpaperDir, snapshotDir;
    Journal journal;
    FakeMessageBoxes messages{journal};
    FakeWaits waits{journal};
    FakeSplash splash{journal};
    FakeInstanceLock instanceLock;
    FakeDrives drives;
    FakeTray tray;
    FakeUserFolders folders;
    DesktopWallpaper wallpaper;
    StorageDiskSpace diskSpace;
    std::unique_ptr<Program> program;

private:
    static void copyFolder(const QString& from, const QString& to) {
        QDir source(from);
        QDir().mkpath(to);
        for (const QFileInfo& entry :
             source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            if (entry.isDir())
                copyFolder(entry.filePath(), target);
            else
                QFile::copy(entry.filePath(), target);
        }
    }
};

}  // namespace vidora::test
