#include "Controls.h"
#include "ScopedEnvironment.h"
#include "app/WindowPlacement.h"
#include "fakes/ProgramHarness.h"
#include "platform/InstanceChannel.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace vidora::test {
namespace {

AppSettings defaultsAsWritten(const ProgramHarness& h) {
    AppSettings written;
    written.languageFile = QStringLiteral("English.ini");
    written.snapshotPath = h.desktopDir.path();
    written.useOverlay = 1;
    written.disableScreenSaver = 0;
    written.snapshotTarget = 1;  // the file says clipboard; memory says file
    written.wallpaperType = 0;
    written.autoPlay = 0;
    return written;
}

TEST(Startup, WithoutASettingsFileWritesTheDefaultsAndSaysSoBetweenSplashAndBar) {
    ProgramHarness h;
    bool barShownDuringMessage = true;
    bool splashUpDuringMessage = true;
    h.messages.whileShown = [&] {
        barShownDuringMessage = h.bar().isVisible();
        splashUpDuringMessage = h.splash.visible;
    };
    ASSERT_TRUE(h.start());

    EXPECT_EQ(h.readConfig(), formatSettings(defaultsAsWritten(h)));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral(
                  "No configuration file was found.\rA new one was created with the defaults."));
    EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Vidora"));
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_FALSE(barShownDuringMessage);
    EXPECT_FALSE(splashUpDuringMessage);
    EXPECT_TRUE(h.bar().isVisible());

    AppSettings inMemory = defaultsAsWritten(h);
    inMemory.snapshotTarget = 0;
    EXPECT_EQ(h.program->appSettings, inMemory);
    // Idle: nothing was handed to the player, the transport is off, the video is covered.
    EXPECT_TRUE(h.player->calls.filter(QStringLiteral("addTarget")).isEmpty());
    EXPECT_FALSE(control<QPushButton>(h.main(), "playButton")->isEnabled());
    EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden());
    EXPECT_EQ(h.playerSkin->variable(QStringLiteral("_root.filename")), QStringLiteral("Vidora"));
    EXPECT_EQ(h.instanceLock.created, QStringList{QStringLiteral("Reelcraft.wsVidora")});
}

// Without a disc, a second start brings the running program forward and warns; with one, it
// hands the disc over and ends quietly, or says that the running program does not answer.
TEST(Startup, ASecondStartHandsItsDiscToTheRunningProgramAndEnds) {
    struct Case {
        const char* name;
        QString commandLine;
        InstanceChannel::Handover answer;
        QString message;  // empty: none
    };
    const Case cases[] = {
        {"no disc", QString(), InstanceChannel::Handover::Delivered,
         "The application is already running."},
        {"no disc, no answer", QString(), InstanceChannel::Handover::NoAnswer,
         "The application is already running."},
        {"a disc", "/discs/holiday.iso", InstanceChannel::Handover::Delivered, QString()},
        {"a disc, no answer", "/discs/holiday.iso", InstanceChannel::Handover::NoAnswer,
         "Vidora is already running but does not answer, so the disc was not opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHarness h;
        h.instanceLock.otherRunning = true;
        h.instanceChannel.answer = c.answer;
        EXPECT_FALSE(h.start(c.commandLine));
        EXPECT_EQ(h.instanceChannel.handedOver, QStringList{c.commandLine});
        if (c.message.isEmpty()) {
            EXPECT_TRUE(h.messages.shown.empty());
        } else {
            ASSERT_EQ(h.messages.shown.size(), 1u);
            EXPECT_EQ(h.messages.shown[0].text, c.message);
            EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Warning"));
            EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Warning);
        }
        // Nothing of a start of its own.
        EXPECT_FALSE(h.splash.visible);
        EXPECT_TRUE(h.instanceLock.created.isEmpty());
        EXPECT_FALSE(h.instanceChannel.received);
        EXPECT_TRUE(h.main().skin().movie().isEmpty());
        EXPECT_FALSE(QFile::exists(h.configPath()));
        EXPECT_FALSE(h.program->barLoaded());
        EXPECT_TRUE(h.player->calls.filter(QStringLiteral("addTarget")).isEmpty());
    }
}

// The running program takes a handed-over disc as its own command line: the windows come
// forward, and a path that names a disc plays; anything else starts nothing.
TEST(Startup, AHandedOverDiscPlaysInTheRunningProgram) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("HOLIDAY")}};
    h.discDevices.drives = {QStringLiteral("/dev/sr0")};
    ASSERT_TRUE(h.start());
    ASSERT_TRUE(h.instanceChannel.received);
    // Minimized to the taskbar, as the bar's minimize button leaves it.
    h.bar().gui_FSCommand(QStringLiteral("ID_FS_mini"), QString());
    ASSERT_FALSE(h.main().isVisible());

    for (const QString& refused : {QStringLiteral("/nowhere/holiday.iso"), QStringLiteral("--help"),
                                   QStringLiteral("dvd:///dev/sr0")})
        h.instanceChannel.received(refused);
    EXPECT_TRUE(h.player->calls.filter(QStringLiteral("addTarget")).isEmpty());
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_FALSE(h.bar().isMinimized());

    h.instanceChannel.received(QStringLiteral("/dev/sr0/"));
    EXPECT_EQ(h.program->drives.currentDrive, QStringLiteral("/dev/sr0"));
    EXPECT_EQ(h.player->calls.filter(QStringLiteral("addTarget")).size(), 1);
}

TEST(Startup, ALoadedFileIsPatchedInMemoryOnly) {
    ProgramHarness h;
    AppSettings stored = h.validSettings();
    stored.languageFile = QStringLiteral("   ");
    stored.snapshotPath = QString();
    stored.wallpaperType = 2;
    h.writeConfig(stored);
    const QByteArray before = h.readConfig();
    ASSERT_TRUE(h.start());

    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.program->appSettings.languageFile, QStringLiteral("English.ini"));
    EXPECT_EQ(h.program->appSettings.snapshotPath, h.desktopDir.path());
    EXPECT_EQ(h.program->appSettings.wallpaperType, 2);
    EXPECT_EQ(h.readConfig(), before);
    EXPECT_EQ(h.program->playerOptions.size(), 10);
}

// Where the desktop folder does not exist (a fresh account, a desktop without one), the snapshot
// folder of the defaults, and of a file that names none, is the pictures folder, else the home
// folder: never an empty one.
TEST(Startup, WithoutADesktopFolderSnapshotsGoToPicturesElseHome) {
    QTemporaryDir home;
    QTemporaryDir pictures;
    ScopedEnvironment environment;
    environment.set("HOME", QFile::encodeName(home.path()));
    for (const bool withPictures : {true, false}) {
        for (const bool withFile : {false, true}) {
            SCOPED_TRACE(std::string(withPictures ? "pictures" : "no pictures") +
                         (withFile ? ", a file without a folder" : ", no settings file"));
            ProgramHarness h;
            h.folders.desktop.clear();
            h.folders.pictures = withPictures ? pictures.path() : QString();
            if (withFile) {
                AppSettings stored = h.validSettings();
                stored.snapshotPath.clear();
                h.writeConfig(stored);
            }
            ASSERT_TRUE(h.start());
            const QString expected = withPictures ? pictures.path() : home.path();
            EXPECT_EQ(h.program->appSettings.snapshotPath, expected);
            AppSettings written;
            readSettingsFile(h.configPath(), written, [] {});
            EXPECT_EQ(written.snapshotPath, withFile ? QString() : expected);
        }
    }
}

TEST(Startup, ABrokenFileIsKeptAsideAndReplacedWithTheDefaults) {
    for (const QByteArray& broken :
         {QByteArray("Deutsch.ini\r\n/home/u/Bilder\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n"),  // six lines
          QByteArray("Deutsch.ini\r\n/home/u/Bilder\r\n 1 \r\n x \r\n 1 \r\n 0 \r\n 0 \r\n"),
          QByteArray("\xff\x00\x01garbage", 10)}) {
        ProgramHarness h;
        h.writeConfig(broken);
        const QString kept = h.configPath() + QStringLiteral(".bad");
        QFile older(kept);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older broken file");
        older.close();
        ASSERT_TRUE(h.start());

        EXPECT_EQ(h.readConfig(), formatSettings(defaultsAsWritten(h)));
        QFile bad(kept);
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), broken);  // the user's file, whole; the older one replaced
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("The configuration file could not be read; it was kept as %1.\r"
                                 "A new one was created with the defaults.")
                      .arg(kept));
        EXPECT_EQ(h.program->appSettings.snapshotTarget, 0);
    }
}

// A broken file that cannot be moved aside stays as it is, untouched and not replaced: the
// program runs on the defaults and says which file and why. A folder in the way stops root too.
TEST(Startup, ABrokenFileThatCannotBeKeptAsideStaysAndTheProgramRunsOnTheDefaults) {
    ProgramHarness h;
    const QByteArray broken("Deutsch.ini\r\n/home/u/Bilder\r\n");
    h.writeConfig(broken);
    const QString kept = h.configPath() + QStringLiteral(".bad");
    ASSERT_TRUE(QDir().mkpath(kept + QStringLiteral("/older")));
    ASSERT_TRUE(h.start());

    EXPECT_EQ(h.readConfig(), broken);
    EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/older")));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("The configuration file %1 could not be read, and it could not be "
                             "kept as %2: Is a directory\rVidora runs with the default settings.")
                  .arg(h.configPath(), kept));
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Warning);
    AppSettings inMemory = defaultsAsWritten(h);
    inMemory.snapshotTarget = 0;
    EXPECT_EQ(h.program->appSettings, inMemory);
    EXPECT_TRUE(h.bar().isVisible());
}

TEST(Startup, ASettingsFileThatIsAPipeDoesNotHoldUpTheStart) {
    ProgramHarness h;
    ASSERT_EQ(::mkfifo(QFile::encodeName(h.configPath()).constData(), 0600), 0);
    ASSERT_TRUE(h.start());  // reading the pipe would wait for a writer for ever
    EXPECT_EQ(h.readConfig(), formatSettings(defaultsAsWritten(h)));
    EXPECT_EQ(QFileInfo(h.configPath() + QStringLiteral(".bad")).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(h.configPath() + QStringLiteral(".bad")));
    EXPECT_EQ(h.messages.shown.size(), 1u);
}

// TEMP shared with other users (TEMP=/tmp): their staged pictures are neither ours to delete nor
// a reason to fail the start, the settings or a disc start.
TEST(Startup, AnotherUsersStagedSnapshotsInASharedTempAreSkipped) {
    ProgramHarness h;
    AppSettings stored = h.validSettings();
    stored.snapshotTarget = 1;
    h.writeConfig(stored);
    const QString theirs = h.tempDir.filePath(QStringLiteral("IMG_00042.jpg"));
    QFile picture(theirs);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    if (::getuid() != 0 || ::chown(QFile::encodeName(theirs).constData(), 4242, 4242) != 0)
        GTEST_SKIP() << "cannot give a file to another user here";
    ASSERT_TRUE(h.start());

    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.program->appSettings, stored);
    EXPECT_EQ(h.readConfig(), formatSettings(stored));
    EXPECT_TRUE(QFile::exists(theirs));
    h.drives.drives = {OpticalDrive{QStringLiteral("/dev/sr0"), QStringLiteral("DISC")}};
    h.program->discStart().play(QStringLiteral("/dev/sr0/"));
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(h.player->calls.filter(QStringLiteral("addTarget")).isEmpty());
}

TEST(Startup, TheWallpaperFolderIsLookedUpOnlyForWallpaperSnapshots) {
    for (const int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        ProgramHarness h;
        AppSettings stored = h.validSettings();
        stored.snapshotTarget = static_cast<std::int16_t>(target);
        h.writeConfig(stored);
        ASSERT_TRUE(h.start());
        EXPECT_EQ(h.folders.wallpaperLookups > 0, target == 2);
        EXPECT_EQ(h.program->playerOptions.value(4).contains(h.wallpaperDir.path()), target == 2);
    }
}

TEST(Startup, AFailureAfterTheSettingsLoadedKeepsTheUsersFile) {
    ProgramHarness h;
    AppSettings stored = h.validSettings();
    stored.wallpaperType = 2;
    stored.autoPlay = 1;
    h.writeConfig(stored);
    const QByteArray before = h.readConfig();
    // The drive query of the command line's disc start fails.
    h.drives.onList = [] { throw std::runtime_error("drive query failed"); };
    ASSERT_TRUE(h.start(QStringLiteral("/dev/sr0/")));

    // Nothing was recreated, so nothing says so; the program runs on the user's settings and
    // comes up idle.
    EXPECT_EQ(h.readConfig(), before);
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.program->appSettings, stored);
    EXPECT_FALSE(QFile::exists(h.appDir.filePath(QStringLiteral("Config.cfg.bad"))));
    EXPECT_TRUE(h.bar().isVisible());
}

TEST(Startup, TheControlBarMovieIsAssembledInTemp) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    QFile stale(h.tempDir.filePath(QStringLiteral("~vidora.tmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(4096, 'x'));
    stale.close();
    ASSERT_TRUE(h.start());

    QFile movie(h.tempDir.filePath(QStringLiteral("~vidora.tmp")));
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    EXPECT_EQ(movie.readAll(), QByteArray(100, 'g') + "control bar");
    EXPECT_EQ(h.guiSkin->movie(), h.tempDir.filePath(QStringLiteral("~vidora.tmp")));
    EXPECT_EQ(h.playerSkin->movie(), h.appDir.filePath(QStringLiteral("Resources/Player.swf")));
}

TEST(Startup, MissingSkinFilesStopTheProgram) {
    for (const char* missing : {"Resources/Player.swf", "Resources/gui.hdr", "Resources/gui.bdy"}) {
        ProgramHarness h;
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(QFile::remove(h.appDir.filePath(QLatin1String(missing))));
        EXPECT_ANY_THROW(h.start()) << missing;
    }
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    h.playerStageSize = QSize();
    EXPECT_ANY_THROW(h.start());
}

// The test screen (800 x 600) is too small for the windows one above the other: they open where
// the placement rule puts them, wholly on the screen.
TEST(Startup, TheWindowsOpenWhereThePlacementRulePutsThemWhollyOnTheScreen) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    ASSERT_TRUE(h.start());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect main = h.main().frameGeometry();
    const QRect bar = h.bar().frameGeometry();
    EXPECT_EQ(main.size(), h.playerStageSize);
    EXPECT_EQ(h.main().skin().widget()->size(), h.playerStageSize);
    EXPECT_EQ(bar.size(), QSize(485, 301));
    const WindowPlaces places = placeWindows(screen, bar.size(), main.size());
    EXPECT_EQ(main, places.video);
    EXPECT_EQ(bar, places.bar);
    EXPECT_TRUE(screen.contains(main));
    EXPECT_TRUE(screen.contains(bar));
    // The video area and its cover sit at the top left, above the skin.
    EXPECT_EQ((&h.program->player())->widget()->geometry(), QRect(0, 0, 385, 283));
    EXPECT_EQ(control<QWidget>(h.main(), "logoHide")->geometry(), QRect(0, 0, 385, 283));
    EXPECT_EQ(control<QSlider>(h.main(), "volumeSlider")->value(), 50);
}

TEST(Startup, TextsComeFromTheChosenLanguagePack) {
    ProgramHarness h;
    ASSERT_TRUE(h.startIn("German.ini"));
    EXPECT_EQ(control<QMenu>(h.options(), "fileMenu")->title(), h.caption("10", "&File"));
    EXPECT_NE(control<QMenu>(h.options(), "fileMenu")->title(), QStringLiteral("&File"));
    h.guiSkin->raise(QStringLiteral("ID_FS_Ready"));
    EXPECT_EQ(h.guiSkin->variable(QStringLiteral("_level0.main.sound.volumeText1.text")),
              h.caption("032", "Volume") + QStringLiteral(" 50"));
}

}  // namespace
}  // namespace vidora::test
