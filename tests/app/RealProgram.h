#pragma once

#include "Controls.h"
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "platform/linux/DesktopWallpaper.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "platform/linux/StorageDiskSpace.h"
#include "player/VlcPlayer.h"
#include "settings/SettingsFile.h"
#include "skinhost/QmlSkinMovie.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace vidora::test {

// The whole program with its real engine, real skins, real wallpaper setter and real disk
// space, in a copy of the built program folder. Message boxes, waits, drives, the splash and
// the instance lock stay fakes, so that nothing blocks and no real drive is touched; the
// player is silent.
class RealProgram : public ProgramHarness {
public:
    RealProgram() {
        copyFolder(test::appDir(), appDir.path());
        QFile::remove(configPath());
    }
    // The program goes before the real services below, which its windows use.
    ~RealProgram() override { program.reset(); }

    void writeSettings(std::int16_t snapshotTarget, std::int16_t wallpaperType = 0) {
        AppSettings settings = validSettings();
        settings.snapshotPath = snapshotDir.path();
        settings.snapshotTarget = snapshotTarget;
        settings.wallpaperType = wallpaperType;
        writeConfig(settings);
    }

    bool start(const QString& commandLine) {
        Platform platform = fakePlatform();
        platform.makePlayer = [this] {
            return std::unique_ptr<PlayerControl>(
                std::make_unique<VlcPlayer>(realDiscDevices, engineArguments));
        };
        platform.makeSkin = [](QSize size) {
            return std::unique_ptr<SkinMovie>(std::make_unique<QmlSkinMovie>(size));
        };
        if (realScreenSaver != nullptr) platform.screenSaver = realScreenSaver;
        if (realFolders != nullptr) platform.folders = realFolders;
        if (realMediaControls != nullptr) platform.mediaControls = realMediaControls;
        platform.wallpaper = &realWallpaper;
        platform.diskSpace = &realDiskSpace;
        platform.discDevices = &realDiscDevices;
        return startWith(std::move(platform), commandLine);
    }

    QString gui(const char* name) { return bar().skin().getVariable(QLatin1String(name)); }
    QString skin(const char* name) { return main().skin().getVariable(QLatin1String(name)); }

    // Plays the title from the disc's menu and waits until the program shows it playing and
    // its picture is on screen: the engine's clock runs ahead of a busy machine's decoding, and
    // a snapshot takes the picture on screen.
    bool playTitle() {
        PlayerControl& stage = *(&program->player());
        // The menu is a short still picture; the title is a minute long.
        if (!waitUntil([&] { return stage.playing() && stage.length() > 0 && stage.length() < 30; },
                       20000))
            return false;
        bar().gui_FSCommand(QStringLiteral("enter"), QString());
        return waitUntil(
            [&] {
                return stage.length() > 30 && stage.time() >= 1 &&
                       control<QPushButton>(main(), "playButton")->isEnabled() &&
                       gui("_level0.main.sound.timeElapsed1.text")
                           .endsWith(QStringLiteral("/00:01:00")) &&
                       titleOnScreen();
            },
            20000);
    }

    // The title's colour bars are in the video area: its leftmost bar is light grey.
    bool titleOnScreen() {
        const QImage shown = (&program->player())->widget()->grab().toImage();
        return shown.width() > 20 && shown.height() > 60 && qGray(shown.pixel(20, 60)) > 120;
    }

    // Silent by default. The dummy audio output keeps no volume: a test of the engine's
    // volume plays into ALSA's null device instead.
    QStringList engineArguments{"--aout=adummy", "--quiet"};
    ScreenSaver* realScreenSaver = nullptr;      // a real backend in place of the fake
    UserFolders* realFolders = nullptr;          // likewise
    MediaControls* realMediaControls = nullptr;  // likewise
    QTemporaryDir snapshotDir;
    DesktopWallpaper realWallpaper;
    StorageDiskSpace realDiskSpace;
    LinuxDiscDevices realDiscDevices;

private:
    static void copyFolder(const QString& from, const QString& to) {
        QDir().mkpath(to);
        for (const QFileInfo& entry :
             QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            QFile::remove(target);
            if (entry.isDir())
                copyFolder(entry.filePath(), target);
            else
                QFile::copy(entry.filePath(), target);
        }
    }
};

}  // namespace vidora::test
