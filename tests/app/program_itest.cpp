// The whole program against the sample disc: real engine, real skins.
#include "Controls.h"
#include "RealProgram.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <gio/gio.h>

namespace vidora::test {
namespace {

QString sampleRoot() {
    return sampleDisc() + QLatin1Char('/');
}

TEST(Program, PlaysTheSampleDiscNamedOnTheCommandLine) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));

    // The disc start leaves the loading text; the disc's name is in both skins.
    EXPECT_TRUE(p.program->playback().loading());
    EXPECT_EQ(p.program->drives.currentDrive, sampleDisc());
    EXPECT_EQ(p.gui("_level0.main.sound.dvdName.text"),
              QStringLiteral("VIDORA_SAMPLE (") + sampleDisc() + QLatin1Char(')'));
    EXPECT_EQ(p.skin("_root.filename"), QStringLiteral("VIDORA_SAMPLE"));
    EXPECT_TRUE(p.messages.shown.empty());

    ASSERT_TRUE(p.playTitle());
    EXPECT_FALSE(p.program->playback().loading());
    EXPECT_TRUE(control<QWidget>(p.main(), "logoHide")->isHidden());

    // The control bar's time text and the knob follow the disc.
    const QString firstTime = p.gui("_level0.main.sound.timeElapsed1.text");
    const QString firstKnob = p.skin("_root.KnobPosition");
    EXPECT_TRUE(waitUntil(
        [&] { return p.gui("_level0.main.sound.timeElapsed1.text") != firstTime; }, 20000));
    EXPECT_TRUE(waitUntil([&] { return p.skin("_root.KnobPosition") != firstKnob; }, 20000));
    EXPECT_GT(p.skin("_root.KnobPosition").toDouble(), 0.0);

    // The skin's knob seeks: half way is about 30 seconds into the title.
    p.main().player_FSCommand(QStringLiteral("IDC_FS_KnobReleased"), QStringLiteral("50"));
    EXPECT_TRUE(waitUntil([&] { return (&p.program->player())->time() >= 28; }, 20000));

    // Stop: the next ticks reset the interface.
    p.bar().gui_FSCommand(QStringLiteral("stop"), QString());
    EXPECT_TRUE(waitUntil(
        [&] { return !control<QPushButton>(p.main(), "playButton")->isEnabled(); }, 20000));
    EXPECT_TRUE(p.gui("_level0.main.sound.timeElapsed1.text").isEmpty());
    EXPECT_FALSE(control<QWidget>(p.main(), "logoHide")->isHidden());

    // Closing the main window closes the bar; the assembled movie stays in TEMP.
    p.main().close();
    EXPECT_FALSE(p.bar().isVisible());
    EXPECT_TRUE(QFile::exists(p.tempDir.filePath(QStringLiteral("~vidora.tmp"))));
}

TEST(Program, SnapshotsGoToAFileTheClipboardAndTheWallpaper) {
    ScopedEnvironment environment;
    environment.set("GSETTINGS_BACKEND", "memory");
    environment.set("XDG_CURRENT_DESKTOP", "GNOME");
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());

    // To a file: real JPEG data, the 4:3 frame at its display size.
    p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
    const QString file = p.snapshotDir.filePath(QStringLiteral("IMG_00001.jpg"));
    ASSERT_TRUE(QFile::exists(file));
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(768, 576));

    // To the clipboard: the disc restarts with the new settings, the staged file is used up.
    p.writeSettings(1);
    p.program->discStart().play(sampleRoot());
    ASSERT_TRUE(p.playTitle());
    QGuiApplication::clipboard()->clear();
    p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(768, 576));
    EXPECT_TRUE(QDir(p.tempDir.path()).entryList({QStringLiteral("IMG_*.jpg")}).isEmpty());

    // To the wallpaper, stretched.
    p.writeSettings(2, 2);
    p.program->discStart().play(sampleRoot());
    ASSERT_TRUE(p.playTitle());
    p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
    const QString bitmap = p.wallpaperDir.filePath(QStringLiteral("Vidora-Wallpaper.bmp"));
    EXPECT_EQ(QImageReader(bitmap).format(), QByteArray("bmp"));
    EXPECT_TRUE(QDir(p.wallpaperDir.path()).entryList({QStringLiteral("IMG_*.jpg")}).isEmpty());
    GSettings* background = g_settings_new("org.gnome.desktop.background");
    gchar* uri = g_settings_get_string(background, "picture-uri");
    gchar* options = g_settings_get_string(background, "picture-options");
    EXPECT_EQ(QString::fromUtf8(uri), QUrl::fromLocalFile(bitmap).toString());
    EXPECT_STREQ(options, "stretched");
    g_free(uri);
    g_free(options);
    g_object_unref(background);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(Program, PlaysTheDiscChosenInTheDriveMenu) {
    RealProgram p;
    p.writeSettings(0);
    // A drive whose designator is the sample image, as an optical drive's device would be.
    p.drives.drives = {{sampleDisc(), QStringLiteral("VIDORA_SAMPLE")}};
    ASSERT_TRUE(p.start(QString()));
    OptionsDialog& menu = p.options();
    menu.fileMenu_Click();
    ASSERT_EQ(controls<QAction>(menu, "dvdsList").first()->text(),
              QStringLiteral("VIDORA_SAMPLE (") + sampleDisc() + QLatin1Char(')'));
    menu.dvdsList_Click(0);
    EXPECT_TRUE(p.program->playback().loading());
    ASSERT_TRUE(p.playTitle());
    EXPECT_FALSE(p.program->playback().loading());
    EXPECT_EQ(p.skin("_root.filename"), QStringLiteral("VIDORA_SAMPLE"));
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(Program, DiscsThatCannotPlaySayIt) {
    RealProgram p;
    p.writeSettings(0);
    QFile notADisc(p.tempDir.filePath(QStringLiteral("notes.iso")));
    ASSERT_TRUE(notADisc.open(QIODevice::WriteOnly));
    notADisc.write(QByteArray(1 << 20, 'x'));
    notADisc.close();
    // Drives whose designators are a missing image and a file that holds no DVD.
    p.drives.drives = {{p.tempDir.filePath(QStringLiteral("missing.iso")), QStringLiteral("GONE")},
                       {notADisc.fileName(), QStringLiteral("NOTES")}};
    ASSERT_TRUE(p.start(QString()));
    OptionsDialog& menu = p.program->options();

    for (int item : {0, 1}) {
        p.messages.shown.clear();
        menu.fileMenu_Click();
        menu.dvdsList_Click(item);
        // Whether the engine refuses at once or gives up a moment later, the program leaves the
        // loading state and says so once.
        EXPECT_TRUE(waitUntil(
            [&] { return !p.program->playback().loading() && !p.messages.shown.empty(); }, 20000))
            << item;
        // Once: no second report follows the first.
        EXPECT_TRUE(holdsFor([&] { return p.messages.shown.size() == 1; }, 1000)) << item;
        ASSERT_EQ(p.messages.shown.size(), 1u) << item;
        EXPECT_EQ(p.messages.shown[0].text, QStringLiteral("Please insert a valid DVD."));
        EXPECT_EQ(p.messages.shown[0].icon, MessageIcon::Error);
        EXPECT_FALSE((&p.program->player())->playing());
    }
}

}  // namespace
}  // namespace vidora::test
