// The options dialog's logic on its own: a Program's logic on fakes, with no window made. What
// the load step shows, and what OK writes, rebuilds, registers and asks.
#include "QStringPrinter.h"
#include "app/Program.h"
#include "fakes/FakePlayer.h"
#include "fakes/PlatformFakes.h"
#include "settings/SettingsEdit.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace vidora::test {
namespace {

// Fixture that builds a whole Program over fakes inside a temporary folder. The folder holds Lang
// with English.ini and German.ini, and an empty Desktop folder. `stored` is what each test writes
// to Config.cfg and loads through storeSettings(), so a test may change it first. One drive,
// /dev/sr0 labelled MOVIE, is both listed and known as a disc device.
class SettingsEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The packs and Desktop folder exist before Program is built, so anything it looks up at
        // start finds them.
        QDir(folder.path()).mkpath(QStringLiteral("Lang"));
        QDir(folder.path()).mkpath(QStringLiteral("Desktop"));
        for (const char* pack : {"English.ini", "German.ini"}) addPack(pack);
        stored.languageFile = QStringLiteral("English.ini");
        stored.snapshotPath = folder.filePath(QStringLiteral("shots"));
        stored.useOverlay = 1;
        folders.desktop = folder.filePath(QStringLiteral("Desktop"));
        // Temp and wallpaper folders share the fixture folder, so every file the program makes
        // stays inside the temporary folder.
        folders.temp = folders.wallpaper = folder.path();
        drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("MOVIE")}};
        devices.drives = {QStringLiteral("/dev/sr0")};

        Platform platform;
        platform.appDir = folder.path();
        platform.executable = "/opt/vidora/Vidora";
        // The factory keeps a raw pointer to the FakePlayer before handing ownership to Program,
        // so tests can set isPlaying and read calls. The pointer is valid only while Program keeps
        // that player.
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
        platform.autoPlay = &autoPlay;
        program = std::make_unique<Program>(std::move(platform));
    }

    // Writes a pack holding only its section header. ASSERT_TRUE in a void helper returns from
    // addPack alone, not from the calling test.
    void addPack(const char* name) {
        QFile pack(folder.filePath(QStringLiteral("Lang/") + QLatin1String(name)));
        ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
        pack.write("[Language Pack]\n");
    }
    QString configFile() const { return folder.filePath(QStringLiteral("Config.cfg")); }
    // `stored` in the file and in memory, as after start-up.
    void storeSettings() {
        // The load must follow the write so that memory holds exactly what the file gives, as the
        // edit code would find it after start-up.
        writeSettingsFile(configFile(), stored);
        program->settingsStore().load();
    }
    // Reads Config.cfg back with an empty callback for the opened step; a file that fails to load
    // throws out of the test.
    AppSettings fileSettings() const {
        AppSettings read;
        readSettingsFile(configFile(), read, [] {});
        return read;
    }
    // Returns empty bytes when the file cannot be opened, so a missing file and an empty one
    // compare equal.
    QByteArray fileBytes() const {
        QFile file(configFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    SettingsEdit& edit() { return program->settingsEdit(); }

    QTemporaryDir folder;
    AppSettings stored;
    Journal journal;
    FakeWaits waits{journal};
    FakeMessageBoxes messages{journal};
    FakeDrives drives;
    FakeDiscDevices devices;
    FakeUserFolders folders;
    FakeAutoPlay autoPlay;
    FakePlayer* player = nullptr;
    std::unique_ptr<Program> program;
};

// Compared whole at the question check, so the dialog text must match this exactly.
const QString kQuestion = QStringLiteral(
    "The changes you have made require restarting the video. Do you want to restart?");

// OK: the file holds what the controls showed; the player options are rebuilt from the settings
// as they were before; Auto Play is entered or removed; only new hardware acceleration asks a
// playing disc to restart, and only Yes restarts it.
TEST_F(SettingsEditTest, OkWritesRebuildsRegistersAndAsksOnlyWhenTheEngineMustRestart) {
    // Each case gives a trace name, an edit to the shown controls, the same change made on
    // AppSettings, the fake's playing state, the queued reply, and whether a question and a
    // restart are expected.
    const struct {
        const char* change;
        std::function<void(SettingsShown&)> edit;
        std::function<void(AppSettings&)> expected;
        bool playing;
        MessageAnswer answer;
        bool asks;
        bool restarts;
    } cases[] = {
        {"nothing", [](SettingsShown&) {}, [](AppSettings&) {}, true, MessageAnswer::Yes, false,
         false},
        {"acceleration, playing, No", [](SettingsShown& s) { s.overlay = false; },
         [](AppSettings& a) { a.useOverlay = 0; }, true, MessageAnswer::No, true, false},
        {"acceleration, playing, Yes", [](SettingsShown& s) { s.overlay = false; },
         [](AppSettings& a) { a.useOverlay = 0; }, true, MessageAnswer::Yes, true, true},
        {"acceleration, paused", [](SettingsShown& s) { s.overlay = false; },
         [](AppSettings& a) { a.useOverlay = 0; }, false, MessageAnswer::Yes, false, false},
        {"everything the program applies itself",
         [](SettingsShown& s) {
             // Index 1 picks German, the second entry of the pack list, which is English, German
             // here.
             s.language = 1;
             s.snapshotFolder = QStringLiteral("/elsewhere");
             s.snapshotTarget = SnapshotTarget::Wallpaper;
             s.wallpaper = 2;
             s.screenSaver = true;
             s.autoPlay = true;
         },
         [](AppSettings& a) {
             a.languageFile = QStringLiteral("German.ini");
             a.snapshotPath = QStringLiteral("/elsewhere");
             a.snapshotTarget = SnapshotTarget::Wallpaper;
             a.wallpaperType = 2;
             a.disableScreenSaver = 1;
             a.autoPlay = 1;
         },
         true, MessageAnswer::Yes, false, false},
    };
    // Every case starts again from `stored` in both file and memory, because the previous case's
    // takeEffect changed appSettings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        storeSettings();
        // The options built from the unedited settings are recorded, then replaced with "stale".
        // After save they must equal the recording again, which shows save rebuilt them from the
        // settings as they were before the edit.
        program->settingsStore().applyPlayerOptions();
        const QStringList optionsBefore = program->playerOptions;
        program->playerOptions = {QStringLiteral("stale")};
        program->drives.currentDrive = QStringLiteral("/dev/sr0");
        player->isPlaying = c.playing;
        // The fakes are cleared so the counts below belong to this case only; one reply is queued
        // for the one possible question.
        player->calls.clear();
        messages.shown.clear();
        messages.answers = {c.answer};
        autoPlay.calls.clear();

        SettingsShown shown = edit().load();
        c.edit(shown);
        AppSettings expected = stored;
        c.expected(expected);

        // save alone writes the file, rebuilds the options and registers or removes Auto Play.
        // appSettings and the question wait for takeEffect.
        ASSERT_TRUE(edit().save(shown));
        EXPECT_EQ(fileSettings(), expected);
        EXPECT_EQ(program->playerOptions, optionsBefore);
        // Every save touches Auto Play exactly once, even when nothing changed. Here the stored
        // value 0 gives "remove", and turning it on gives "install:" with the executable path.
        EXPECT_EQ(autoPlay.calls,
                  QStringList{expected.autoPlay == 1 ? QStringLiteral("install:/opt/vidora/Vidora")
                                                     : QStringLiteral("remove")});
        EXPECT_EQ(program->appSettings, stored);  // not before the dialog is hidden
        EXPECT_TRUE(messages.shown.empty());

        // takeEffect applies the new settings and, for a changed overlay while playing, asks the
        // question. Only Yes then adds the target again.
        edit().takeEffect();
        EXPECT_EQ(program->appSettings, expected);
        ASSERT_EQ(messages.shown.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(messages.shown[0].text, kQuestion);
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
            EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        }
        // The filter keeps calls containing this prefix. Paused, or answered No, there must be
        // none.
        const QStringList added = player->calls.filter(QStringLiteral("addTarget(dvd:///dev/sr0"));
        EXPECT_EQ(added.size(), c.restarts ? 1 : 0);
    }
}

// A file that cannot be written: the message says why, and nothing else happens.
TEST_F(SettingsEditTest, AWriteThatFailsIsExplainedAndAppliesNothing) {
    // `message` is the whole text for the line-break case, but only its start for the write case,
    // since the system's cause follows it.
    const struct {
        const char* obstacle;
        std::function<void(SettingsShown&)> edit;
        QString message;  // its start when the system's cause follows
    } cases[] = {
        {"line break in the folder",
         [](SettingsShown& s) { s.snapshotFolder = QStringLiteral("/home/u/Pic\ntures"); },
         QStringLiteral("The settings could not be saved.\r"
                        "The snapshot folder name holds a line break.")},
        {"a folder where the file goes",
         [this](SettingsShown& s) {
             // A folder at the file's own path makes the write fail when it is opened.
             QFile::remove(configFile());
             QDir().mkpath(configFile());
             s.overlay = false;
         },
         QStringLiteral("The settings could not be saved.\r") + configFile() +
             QStringLiteral(" could not be written: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.obstacle);
        // Clears the folder the previous case left at the file's path, so storeSettings can write
        // a file there again.
        QDir(configFile()).removeRecursively();
        storeSettings();
        program->playerOptions = {QStringLiteral("stale")};
        player->isPlaying = true;
        messages.shown.clear();
        autoPlay.calls.clear();
        SettingsShown shown = edit().load();
        c.edit(shown);
        // Taken after the edit, so in the folder case it is whatever fileBytes gives with no
        // readable file.
        const QByteArray before = fileBytes();

        // A refused save shows one error and leaves everything alone: the file bytes, the stale
        // options, Auto Play and appSettings.
        EXPECT_FALSE(edit().save(shown));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith(c.message))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(program->playerOptions, QStringList{QStringLiteral("stale")});
        EXPECT_TRUE(autoPlay.calls.isEmpty());
        EXPECT_EQ(program->appSettings, stored);
    }
}

// Stored values a control cannot hold are shown as the program reads them, and written back as
// they were unless the user changed that control; the target is written as it is shown.
TEST_F(SettingsEditTest, ValuesTheControlsCannotShowAreKeptUnlessChanged) {
    // Each stored value lies outside what its control can show: target 5, overlay 2, screen saver
    // 2, Auto Play -1, wallpaper 7.
    stored.snapshotTarget = 5;
    stored.useOverlay = 2;
    stored.disableScreenSaver = 2;
    stored.autoPlay = -1;
    stored.wallpaperType = 7;
    storeSettings();

    SettingsShown shown = edit().load();
    EXPECT_EQ(shown.snapshotTarget, SnapshotTarget::Wallpaper);
    EXPECT_TRUE(shown.overlay);       // on for anything but 0
    EXPECT_FALSE(shown.screenSaver);  // only 1 disables the screen saver
    EXPECT_TRUE(shown.autoPlay);      // on for anything but 0
    EXPECT_EQ(shown.wallpaper, 0);    // centred

    // With no control touched, every odd value is written back as stored except the target, which
    // is written as shown, here Wallpaper.
    ASSERT_TRUE(edit().save(shown));
    AppSettings expected = stored;
    expected.snapshotTarget = SnapshotTarget::Wallpaper;
    EXPECT_EQ(fileSettings(), expected);

    // Once each control is changed, its own value replaces the odd one in the file.
    shown = edit().load();
    shown.overlay = false;
    shown.screenSaver = true;
    shown.autoPlay = false;
    shown.wallpaper = 1;
    ASSERT_TRUE(edit().save(shown));
    expected.useOverlay = 0;
    expected.disableScreenSaver = 1;
    expected.autoPlay = 0;
    expected.wallpaperType = 1;
    EXPECT_EQ(fileSettings(), expected);
}

// The load step fills in, in memory only, a snapshot folder where none is set and English where
// the configured pack is gone; with no pack at all the list is empty and OK keeps the language.
TEST_F(SettingsEditTest, TheLoadStepFillsGapsInMemoryOnly) {
    // An empty snapshot folder and a pack that no longer exists, the two gaps the load step fills.
    stored.snapshotPath.clear();
    stored.languageFile = QStringLiteral("Gone.ini");
    storeSettings();
    const QByteArray file = fileBytes();
    SettingsShown shown = edit().load();
    // The list shows the pack names without ".ini", English before German.
    EXPECT_EQ(shown.languages, (QStringList{"English", "German"}));
    EXPECT_EQ(shown.language, 0);
    EXPECT_EQ(shown.snapshotFolder, folders.desktop);
    // The gaps are filled in appSettings too, while the file bytes checked next stay as they were.
    EXPECT_EQ(program->appSettings.snapshotPath, folders.desktop);
    EXPECT_EQ(program->appSettings.languageFile, QStringLiteral("English.ini"));
    EXPECT_EQ(fileBytes(), file);

    // Without English the first pack is marked.
    addPack("Abc.ini");
    // Without English.ini the list becomes Abc, German, and index 0 marks the first pack instead.
    QFile::remove(folder.filePath(QStringLiteral("Lang/English.ini")));
    program->appSettings.languageFile = QStringLiteral("Gone.ini");
    shown = edit().load();
    EXPECT_EQ(shown.languages, (QStringList{"Abc", "German"}));
    EXPECT_EQ(shown.language, 0);

    // With no Lang folder there are no packs. The index becomes -1, and saving keeps German.ini
    // rather than clearing it.
    QDir(folder.filePath(QStringLiteral("Lang"))).removeRecursively();
    program->appSettings.languageFile = QStringLiteral("German.ini");
    shown = edit().load();
    EXPECT_TRUE(shown.languages.isEmpty());
    EXPECT_EQ(shown.language, -1);
    ASSERT_TRUE(edit().save(shown));
    EXPECT_EQ(fileSettings().languageFile, QStringLiteral("German.ini"));
}

}  // namespace
}  // namespace vidora::test
