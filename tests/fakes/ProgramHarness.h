#pragma once

#include "Controls.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "drives/DiscStart.h"
#include "drives/TrayDoor.h"
#include "fakes/FakePlayer.h"
#include "fakes/FakeSkinMovie.h"
#include "fakes/PlatformFakes.h"
#include "platform/MediaControls.h"
#include "playback/PlaybackState.h"
#include "settings/AppSettings.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vidora::test {

// A whole program on fakes: a temporary program folder holding the resource files start-up
// needs (skin files, the English and German packs), temporary TEMP, desktop and wallpaper
// folders, and fakes for every outside service.
class ProgramHarness {
public:
    ProgramHarness();
    virtual ~ProgramHarness();

    // Creates the program on the fakes and runs its start-up; returns what start() returned.
    bool start(const QString& commandLine = QString());
    // The same with valid settings in the language pack `pack` ("German.ini").
    bool startIn(const char* pack, const QString& commandLine = QString());
    // Switches the running program to the pack `pack` as the options dialog's OK does: the
    // settings file names it, the settings are read and every window retranslated.
    void useLanguage(const char* pack);
    // The same with other services.
    bool startWith(Platform platform, const QString& commandLine);
    // The services: every one a fake of this harness.
    Platform fakePlatform();

    // Writes Config.cfg: seven lines in the file's own format, or raw bytes.
    void writeConfig(const AppSettings& settings);
    void writeConfig(const QByteArray& bytes);
    QByteArray readConfig() const;
    QString configPath() const;
    // Settings that load, with the snapshot folder on the desktop.
    AppSettings validSettings() const;

    MainForm& main() { return program->mainForm(); }
    dvdBarForm& bar() { return program->bar(); }
    OptionsDialog& options() { return program->options(); }
    QString caption(const char* key, const char* english) const;

    QTemporaryDir appDir;
    QTemporaryDir tempDir;
    QTemporaryDir desktopDir;
    QTemporaryDir wallpaperDir;

    Journal journal;
    FakeMessageBoxes messages{journal};
    FakeWaits waits{journal};
    FakeSplash splash{journal};
    FakeInstanceLock instanceLock;
    FakeInstanceChannel instanceChannel;
    FakeDrives drives;
    FakeDiscDevices discDevices;
    FakeTray tray;
    FakeUserFolders folders;
    FakeWallpaper wallpaper;
    FakeDiskSpace diskSpace;
    FakeAutoPlay autoPlay;
    FakeFolderDialog folderDialog;
    FakeDiscFileDialog discFileDialog;
    FakeShellOpen shellOpen;
    FakeScreenSaver screenSaver{journal};
    NullMediaControls mediaControls;
    std::optional<int> exitCode;  // set when the program asked to end the process at once

    QSize playerStageSize{486, 339};
    FakePlayer* player = nullptr;         // the video area `stage`
    FakeSkinMovie* playerSkin = nullptr;  // the main window's skin `player`
    FakeSkinMovie* guiSkin = nullptr;     // the control bar's skin `gui`

    std::unique_ptr<Program> program;
};

}  // namespace vidora::test
