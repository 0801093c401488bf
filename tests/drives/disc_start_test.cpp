// The disc start on its own: a Program's logic on fakes, with no window made.
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "app/Program.h"
#include "drives/DiscStart.h"
#include "fakes/FakePlayer.h"
#include "fakes/PlatformFakes.h"
#include "playback/PlaybackState.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vidora::test {
namespace {

class DiscStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = folder.path();
        settings.useOverlay = 1;
        writeSettingsFile(folder.filePath(QStringLiteral("Config.cfg")), settings);
        folders.desktop = folders.temp = folders.wallpaper = folder.path();
        drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("HOLIDAY")},
                         {QStringLiteral("/dev/sr1"), std::nullopt}};
        devices.drives = {QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1")};

        Platform platform;
        platform.appDir = folder.path();
        platform.makePlayer = [this] {
            auto fake = std::make_unique<FakePlayer>();
            player = fake.get();
            return std::unique_ptr<PlayerControl>(std::move(fake));
        };
        platform.waits = &waits;
        platform.messages = &messages;
        platform.drives = &drives;
        platform.discDevices = &devices;
        platform.folders = &folders;
        program = std::make_unique<Program>(std::move(platform));
    }

    QTemporaryDir folder;
    Journal journal;
    FakeWaits waits{journal};
    FakeMessageBoxes messages{journal};
    FakeDrives drives;
    FakeDiscDevices devices;
    FakeUserFolders folders;
    FakePlayer* player = nullptr;
    std::unique_ptr<Program> program;
};

// Choosing a drive: the settings from disk, the disc named, then stop, clear, cover, wait,
// loading, the disc added with the player options, wait, play, wait.
TEST_F(DiscStartTest, ChoosingADriveRunsTheStepsWithTheirWaits) {
    DiscStart& start = program->discStart();
    QStringList named;
    QObject::connect(
        &start, &DiscStart::discNamed,
        [&](const QString& caption, const QString& name) { named << caption << name; });
    EXPECT_EQ(start.listDrives(), 2);
    EXPECT_EQ(start.menuCaptions(),
              (QStringList{"HOLIDAY (/dev/sr0)", "<Please insert a DVD> (/dev/sr1)"}));
    PlaybackState& state = program->playback();
    bool loadingWhenAdded = false;
    QObject::connect(&state, &PlaybackState::timeChanged,
                     [&] { loadingWhenAdded = loadingWhenAdded || state.loading(); });

    start.choose(0);
    EXPECT_EQ(named, (QStringList{"HOLIDAY (/dev/sr0)", "HOLIDAY"}));
    EXPECT_EQ(program->drives.currentDrive, QStringLiteral("/dev/sr0"));
    ASSERT_EQ(player->calls.size(), 3);
    EXPECT_EQ(player->calls.at(0), QStringLiteral("playlistClear"));
    EXPECT_TRUE(player->calls.at(1).startsWith(QStringLiteral("addTarget(dvd:///dev/sr0,")))
        << player->calls.at(1).toStdString();
    EXPECT_EQ(player->calls.at(2), QStringLiteral("play"));
    EXPECT_EQ(journal, (QStringList{"wait(500)", "wait(500)", "wait(500)"}));
    EXPECT_TRUE(loadingWhenAdded);
    EXPECT_TRUE(state.loading());
    EXPECT_TRUE(state.covered());
    EXPECT_TRUE(state.discLoaded());
}

// A drive without a readable disc is named but not started; a disc the player refuses says so
// once and leaves the loading state.
TEST_F(DiscStartTest, AnEmptyDriveOrARefusedDiscStartsNothing) {
    DiscStart& start = program->discStart();
    start.listDrives();
    start.choose(1);
    EXPECT_TRUE(player->calls.isEmpty());
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(program->drives.currentDrive, QStringLiteral("/dev/sr1"));

    player->failAddTarget = true;
    start.choose(0);
    EXPECT_FALSE(program->playback().loading());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().text, QStringLiteral("Please insert a valid DVD."));
}

// A path plays the drive it names; one that names no drive of the list starts nothing.
TEST_F(DiscStartTest, APathPlaysTheDriveItNames) {
    DiscStart& start = program->discStart();
    start.play(QStringLiteral("/dev/sr9"));
    EXPECT_TRUE(player->calls.isEmpty());
    start.play(QStringLiteral("/dev/sr0/"));  // a drive's root, as a restart names it
    EXPECT_EQ(program->drives.currentDrive, QStringLiteral("/dev/sr0"));
    EXPECT_TRUE(player->calls.contains(QStringLiteral("play")));
}

}  // namespace
}  // namespace vidora::test
