// The options dialog on fakes: its load step, the language list, the enable rule, Browse, OK
// with the restart question, Cancel, and its showing through the control bar's "option".
#include "Controls.h"
#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "folderbrowse/FolderBrowse.h"
#include "platform/linux/XdgAutoPlay.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace vidora::test {
namespace {

// This is the restart question's exact text, compared with what the message fake recorded.
const QString kQuestion = QStringLiteral(
    "The changes you have made require restarting the video. Do you want to restart?");

// Tests edit `settings` before start() writes it to the config file, so each test chooses what the
// program reads when it starts.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        settings = h.validSettings();
        // The snapshot folder is the harness's desktop folder; the Browse and Cancel tests compare
        // against that path.
        settings.snapshotPath = h.desktopDir.path();
        h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("MOVIE")}};
    }
    void start() {
        h.writeConfig(settings);
        ASSERT_TRUE(h.start());
        control<QTimer>(h.main(), "movieTimer")->stop();
    }
    // A disc of /dev/sr0 is open; `playing` false means paused.
    void discOpen(bool playing) {
        // The fake player reports one item at position 0.5, which is the state the OK step sees as
        // an open disc.
        h.program->drives.currentDrive = QStringLiteral("/dev/sr0");
        h.player->count = 1;
        h.player->pos = 0.5f;
        h.player->isPlaying = playing;
        // Clearing the call log leaves only the calls the dialog causes for the checks that
        // follow.
        h.player->calls.clear();
    }
    // The empty callback is passed as readSettingsFile's third argument, and the file is read back
    // on its own, so what OK wrote is checked apart from memory.
    AppSettings fileSettings() {
        AppSettings read;
        readSettingsFile(h.configPath(), read, [] {});
        return read;
    }
    // The dialog as the "option" command shows it: filled from the settings in memory.
    OptionsDialog& dialog() {
        h.options().Form_Load();
        return h.options();
    }

    ProgramHarness h;
    AppSettings settings;
};

TEST_F(Options, TheLoadStepShowsTheSettingsInMemory) {
    // An empty folder is shown as the desktop folder and also patched into memory.
    settings.snapshotPath = QString();
    settings.useOverlay = 0;
    settings.disableScreenSaver = 1;
    settings.autoPlay = 1;
    // Stored value 2 shows as "Stretch", and snapshot target 1 checks the clipboard option.
    settings.wallpaperType = 2;
    settings.snapshotTarget = 1;
    start();
    OptionsDialog& d = dialog();
    EXPECT_EQ(control<QLineEdit>(d, "snapshotPath")->text(),
              h.desktopDir.path());  // empty: the desktop, in memory only
    EXPECT_EQ(h.program->appSettings.snapshotPath, h.desktopDir.path());
    EXPECT_FALSE(control<QCheckBox>(d, "chkOverlay")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "chkScreenSaver")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "chkAutoPlay")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "cmbWallpaperType")->currentText(), QStringLiteral("Stretch"));
    EXPECT_TRUE(control<QRadioButton>(d, "optToClipboard")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "availableLanguages")->currentText(),
              QStringLiteral("English"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(control<QPushButton>(d, "OKButton")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(control<QLabel>(d, "languageLabel")->text(), QStringLiteral("Select Language:"));
}

// This checks layout only: the frames stand in order top to bottom, OK and Cancel sit below them,
// and the folder browser stays hidden.
TEST_F(Options, TheFramesAreStackedInOrderWithOneWidthAndOkLeftOfCancel) {
    start();
    OptionsDialog& d = dialog();
    d.show();
    const QList<QWidget*> frames{
        control<QGroupBox>(d, "languageFrame"), control<QGroupBox>(d, "snapshotsFrame"),
        control<QGroupBox>(d, "videoFrame"), control<QGroupBox>(d, "miscellaneousFrame")};
    // Starting at 1, each frame is compared with the one above it for position and with the first
    // frame for width.
    for (int i = 1; i < frames.size(); ++i) {
        EXPECT_GT(frames[i]->y(), frames[i - 1]->y()) << i;
        EXPECT_EQ(frames[i]->width(), frames[0]->width()) << i;
    }
    EXPECT_GT(control<QPushButton>(d, "OKButton")->y(),
              control<QGroupBox>(d, "miscellaneousFrame")->geometry().bottom());
    EXPECT_EQ(control<QPushButton>(d, "OKButton")->y(),
              control<QPushButton>(d, "CancelButton")->y());
    EXPECT_LT(control<QPushButton>(d, "OKButton")->x(),
              control<QPushButton>(d, "CancelButton")->x());
    EXPECT_FALSE(control<FolderBrowse>(d, "FolderBrowse1")->isVisible());
}

TEST_F(Options, TheSnapshotControlsFollowTheTarget) {
    start();
    OptionsDialog& d = dialog();
    // Each row pairs a target with the controls it enables: only "to file" enables the folder box
    // and Browse, and only "to desktop" enables the wallpaper type.
    const struct {
        QRadioButton* option;
        bool folder;
        bool wallpaper;
    } cases[] = {{control<QRadioButton>(d, "optToClipboard"), false, false},
                 {control<QRadioButton>(d, "optToDesktop"), false, true},
                 {control<QRadioButton>(d, "optToFile"), true, false}};
    for (const auto& c : cases) {
        c.option->click();
        EXPECT_EQ(control<QLineEdit>(d, "snapshotPath")->isEnabled(), c.folder)
            << c.option->text().toStdString();
        EXPECT_EQ(control<QPushButton>(d, "snapshotsBrowse")->isEnabled(), c.folder)
            << c.option->text().toStdString();
        EXPECT_EQ(control<QComboBox>(d, "cmbWallpaperType")->isEnabled(), c.wallpaper)
            << c.option->text().toStdString();
    }
}

TEST_F(Options, TheLanguageListShowsEachPackOnceAndFallsBackToEnglish) {
    // Abc.ini is a copy of a real pack, so it is listed; the folder, the upper-case extension and
    // the name with a line break are not, which leaves Abc, English and German in that order.
    QFile::copy(h.appDir.filePath(QStringLiteral("Lang/German.ini")),
                h.appDir.filePath(QStringLiteral("Lang/Abc.ini")));
    QDir().mkpath(h.appDir.filePath(QStringLiteral("Lang/Folder.ini")));  // no pack
    QFile::copy(h.appDir.filePath(QStringLiteral("Lang/German.ini")),
                h.appDir.filePath(QStringLiteral("Lang/Upper.INI")));  // not "*.ini"
    QFile::copy(h.appDir.filePath(QStringLiteral("Lang/German.ini")),
                h.appDir.filePath(QStringLiteral("Lang/Two\nLines.ini")));  // not storable
    // A configured pack that does not exist makes the list choose English and patch memory to
    // English.ini.
    settings.languageFile = QStringLiteral("Gone.ini");
    start();
    OptionsDialog& d = dialog();
    QStringList listed;
    for (int i = 0; i < control<QComboBox>(d, "availableLanguages")->count(); ++i)
        listed << control<QComboBox>(d, "availableLanguages")->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Abc", "English", "German"}));
    EXPECT_EQ(control<QComboBox>(d, "availableLanguages")->currentText(),
              QStringLiteral("English"));
    EXPECT_EQ(h.program->appSettings.languageFile, QStringLiteral("English.ini"));

    // Without English the first pack is chosen; cancelling keeps the patched memory value.
    QFile::remove(h.appDir.filePath(QStringLiteral("Lang/English.ini")));
    // Memory is set back to a missing pack so the reload has to choose again, now without English.
    h.program->appSettings.languageFile = QStringLiteral("Gone.ini");
    d.Form_Load();
    EXPECT_EQ(control<QComboBox>(d, "availableLanguages")->currentText(), QStringLiteral("Abc"));
    // Cancel does not undo the patch that the load step made to memory.
    d.CancelButton_Click();
    EXPECT_EQ(h.program->appSettings.languageFile, QStringLiteral("English.ini"));

    // A configured pack is matched exactly, case included.
    h.program->appSettings.languageFile = QStringLiteral("German.ini");
    EXPECT_EQ(control<QComboBox>(dialog(), "availableLanguages")->currentText(),
              QStringLiteral("German"));
}

// The language line as the lookup reads it: blanks after the pack's name are no part of it.
TEST_F(Options, ALanguageLineWithBlanksAfterTheNameShowsAndKeepsThatPack) {
    // A trailing blank and tab follow the name; the captions still load in German.
    settings.languageFile = QStringLiteral("German.ini \t ");
    start();
    EXPECT_EQ(h.caption("10", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(control<QComboBox>(dialog(), "availableLanguages")->currentText(),
              QStringLiteral("German"));

    // Cancel leaves the language, and the texts, as they were.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget()))
            control<QPushButton>(*d, "CancelButton")->click();
    });
    h.main().optionsMenuCommand_Click();
    // Cancel leaves the memory value as it was, blanks included.
    EXPECT_EQ(h.program->appSettings.languageFile, QStringLiteral("German.ini \t "));
    EXPECT_EQ(h.guiSkin->variable(QStringLiteral("_level0.tips.play")),
              QStringLiteral("Wiedergabe"));
    EXPECT_EQ(control<QMenu>(*h.program->optionsIfLoaded(), "fileMenu")->title(),
              QStringLiteral("&Datei"));

    // OK stores the pack's own name.
    dialog().OKButton_Click();
    // The file gets the name without its trailing blanks.
    EXPECT_EQ(fileSettings().languageFile, QStringLiteral("German.ini"));
    EXPECT_EQ(h.caption("10", "&File"), QStringLiteral("&Datei"));
}

TEST_F(Options, WithoutAnyPackTheListIsEmptyAndOkKeepsTheStoredLanguage) {
    settings.languageFile = QStringLiteral("German.ini");
    start();
    // The packs are removed after start, so the reload finds none and the list is empty.
    QDir(h.appDir.filePath(QStringLiteral("Lang"))).removeRecursively();
    h.program->appSettings.languageFile = QStringLiteral("German.ini");
    OptionsDialog& d = dialog();
    d.Form_Load();
    EXPECT_EQ(control<QComboBox>(d, "availableLanguages")->count(), 0);
    d.OKButton_Click();
    // OK with an empty list keeps the stored language and does not write an empty name.
    EXPECT_EQ(fileSettings().languageFile, QStringLiteral("German.ini"));
}

// Only the engine's hardware acceleration waits for a disc start; the snapshot folder and target
// and the screen saver are the program's own and follow at once.
TEST_F(Options, OnlyHardwareAccelerationAsksToRestartAPlayingDisc) {
    // Each row is a single change and whether it must bring the restart question; only the overlay
    // row asks.
    const struct {
        const char* change;
        std::function<void(OptionsDialog&)> apply;
        bool asks;
    } cases[] = {
        {"folder",
         [](OptionsDialog& d) {
             control<QLineEdit>(d, "snapshotPath")->setText(QStringLiteral("/tmp/x"));
         },
         false},
        {"screen saver", [](OptionsDialog& d) { control<QCheckBox>(d, "chkScreenSaver")->click(); },
         false},
        {"overlay", [](OptionsDialog& d) { control<QCheckBox>(d, "chkOverlay")->click(); }, true},
        {"target", [](OptionsDialog& d) { control<QRadioButton>(d, "optToClipboard")->click(); },
         false},
        {"language",
         [](OptionsDialog& d) {
             control<QComboBox>(d, "availableLanguages")->setCurrentText("German");
         },
         false},
        {"wallpaper",
         [](OptionsDialog& d) { control<QComboBox>(d, "cmbWallpaperType")->setCurrentIndex(1); },
         false},
        {"auto play", [](OptionsDialog& d) { control<QCheckBox>(d, "chkAutoPlay")->click(); },
         false},
        {"nothing", [](OptionsDialog&) {}, false},
    };
    start();
    // Every case starts alike: the file is rewritten and reloaded so that memory matches
    // `settings`, the disc plays, and the message and auto-play logs are empty.
    for (const auto& c : cases) {
        h.writeConfig(settings);
        h.program->settingsStore().load();
        discOpen(true);
        h.messages.shown.clear();
        h.autoPlay.calls.clear();
        OptionsDialog& d = dialog();
        d.Form_Load();
        d.show();
        c.apply(d);
        // `chosen` is `settings` with just the value this row's control now shows; the "nothing"
        // row leaves it equal to `settings`.
        const AppSettings chosen = [&] {
            AppSettings expected = settings;
            if (std::string(c.change) == "folder") expected.snapshotPath = "/tmp/x";
            if (std::string(c.change) == "screen saver") expected.disableScreenSaver = 1;
            if (std::string(c.change) == "overlay") expected.useOverlay = 0;
            if (std::string(c.change) == "target") expected.snapshotTarget = 1;
            if (std::string(c.change) == "language") expected.languageFile = "German.ini";
            if (std::string(c.change) == "wallpaper") expected.wallpaperType = 1;
            if (std::string(c.change) == "auto play") expected.autoPlay = 1;
            return expected;
        }();
        d.OKButton_Click();
        EXPECT_FALSE(d.isVisible()) << c.change;
        EXPECT_EQ(fileSettings(), chosen) << c.change;
        // The desktop entries are rewritten on every OK.
        EXPECT_EQ(h.autoPlay.calls.size(), 1) << c.change;
        // The single call is an install exactly when auto play ends up at 1.
        EXPECT_EQ(h.autoPlay.calls.value(0).startsWith(QStringLiteral("install:")),
                  chosen.autoPlay == 1)
            << c.change;
        // The question is counted for each case, so a change that should not ask fails here.
        ASSERT_EQ(h.messages.shown.size(), c.asks ? 1u : 0u) << c.change;
        if (c.asks) {
            EXPECT_EQ(h.messages.shown[0].text, kQuestion);
            EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Question);
            EXPECT_EQ(h.messages.shown[0].buttons, MessageButtons::YesNo);
        }
        // Also after No: what the dialog showed is what the program uses.
        EXPECT_EQ(h.program->appSettings, chosen) << c.change;
        // No addTarget call was made, so the disc was not reopened in any case.
        EXPECT_TRUE(h.player->calls.filter(QStringLiteral("addTarget")).isEmpty()) << c.change;
    }
}

// With Yes, the disc on /dev/sr0 is reopened once, and its player options are built from the new
// settings.
TEST_F(Options, YesRestartsTheCurrentDiscWithTheNewSettings) {
    start();
    discOpen(true);
    h.messages.answers = {MessageAnswer::Yes};
    OptionsDialog& d = dialog();
    control<QLineEdit>(d, "snapshotPath")->setText(h.tempDir.path());
    control<QCheckBox>(d, "chkOverlay")->click();
    d.OKButton_Click();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    const QStringList targets = h.player->calls.filter(QStringLiteral("addTarget(dvd:///dev/sr0"));
    ASSERT_EQ(targets.size(), 1);
    // The disc selection reread the file: the new values are in memory and in the options.
    EXPECT_EQ(h.program->appSettings.snapshotPath, h.tempDir.path());
    // The second player option becomes "no-overlay" after the overlay box is cleared.
    EXPECT_EQ(h.player->lastOptions.value(1), QStringLiteral("no-overlay"));
    EXPECT_TRUE(h.player->lastOptions.join(QLatin1Char('|')).contains(h.tempDir.path()));
}

// A paused disc gets no question; memory takes the new values at once, but the open disc's options
// and the player are left alone.
TEST_F(Options, APausedDiscIsNotAskedAboutAndKeepsItsPlayerOptions) {
    start();
    discOpen(false);
    const QStringList before = h.program->playerOptions;
    OptionsDialog& d = dialog();
    control<QLineEdit>(d, "snapshotPath")->setText(h.tempDir.path());
    control<QCheckBox>(d, "chkOverlay")->click();
    d.OKButton_Click();
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.program->appSettings.snapshotPath, h.tempDir.path());
    EXPECT_EQ(h.program->appSettings.useOverlay, 0);
    // The player options were rebuilt from the settings as they were before the dialog.
    EXPECT_EQ(h.program->playerOptions, before);
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(Options, StoredValuesTheControlsCannotShowAreKeptUnlessChanged) {
    // Values outside what the controls offer: target 5 shows as desktop, overlay 2 as checked,
    // screen saver 2 as unchecked, auto play -1 as checked and wallpaper 7 as "Center".
    settings.snapshotTarget = 5;
    settings.useOverlay = 2;
    settings.disableScreenSaver = 2;
    settings.autoPlay = -1;
    settings.wallpaperType = 7;
    start();
    OptionsDialog& d = dialog();
    EXPECT_TRUE(control<QRadioButton>(d, "optToDesktop")->isChecked());
    EXPECT_TRUE(control<QComboBox>(d, "cmbWallpaperType")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "chkOverlay")->isChecked());  // on for anything but 0
    EXPECT_FALSE(
        control<QCheckBox>(d, "chkScreenSaver")->isChecked());  // only 1 disables the screen saver
    EXPECT_TRUE(control<QCheckBox>(d, "chkAutoPlay")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "cmbWallpaperType")->currentText(), QStringLiteral("Center"));

    // OK without changes writes back 2, -1 and 7 as they were stored; only the target is rewritten
    // to the choice that was shown.
    d.OKButton_Click();
    AppSettings expected = settings;
    expected.snapshotTarget = 2;  // the shown choice
    EXPECT_EQ(fileSettings(), expected);

    // Changing a control stores what it shows now.
    d.Form_Load();
    // After clicks, the file gets what the controls show: overlay 0, screen saver 1, wallpaper 1.
    control<QCheckBox>(d, "chkOverlay")->click();
    control<QCheckBox>(d, "chkScreenSaver")->click();
    control<QComboBox>(d, "cmbWallpaperType")->setCurrentIndex(1);
    d.OKButton_Click();
    expected.useOverlay = 0;
    expected.disableScreenSaver = 1;
    expected.wallpaperType = 1;
    EXPECT_EQ(fileSettings(), expected);
}

TEST_F(Options, BrowseFillsTheFolderAndCancelDiscardsIt) {
    start();
    OptionsDialog& d = dialog();
    d.show();
    bool disabledWhileChoosing = true;
    // The hook runs while the folder picker is up and records whether the options dialog was
    // disabled then.
    h.folderDialog.whileShown = [&] { disabledWhileChoosing = !d.isEnabled(); };
    // The first answer, empty, stands for a cancelled picker; the second picks the temporary
    // folder.
    h.folderDialog.answers = {QString(), h.tempDir.path()};
    control<QPushButton>(d, "snapshotsBrowse")->click();  // cancelled: the box keeps its text
    EXPECT_EQ(control<QLineEdit>(d, "snapshotPath")->text(), h.desktopDir.path());
    control<QPushButton>(d, "snapshotsBrowse")->click();
    EXPECT_EQ(control<QLineEdit>(d, "snapshotPath")->text(), h.tempDir.path());
    EXPECT_TRUE(disabledWhileChoosing);
    EXPECT_TRUE(d.isEnabled());
    // The folder picker saw two requests, each recorded with its title, flags and root.
    ASSERT_EQ(h.folderDialog.requests.size(), 2u);
    EXPECT_EQ(h.folderDialog.requests[0].title, QStringLiteral("Folder Browser"));
    EXPECT_EQ(h.folderDialog.requests[0].flags, 0x0022u);
    EXPECT_TRUE(h.folderDialog.requests[0].root.isEmpty());

    // Cancel unloads the dialog and changes neither memory nor the file, so a fresh dialog shows
    // the desktop folder again.
    d.CancelButton_Click();
    EXPECT_EQ(h.program->optionsIfLoaded(), nullptr);
    EXPECT_EQ(h.program->appSettings.snapshotPath, h.desktopDir.path());
    EXPECT_EQ(h.readConfig(), formatSettings(settings));
    EXPECT_EQ(control<QLineEdit>(dialog(), "snapshotPath")->text(), h.desktopDir.path());
}

TEST_F(Options, OkWritesTheSettingsWhereTheyWereRead) {
    QTemporaryDir userSettings;
    QFile file(userSettings.filePath(QStringLiteral("Config.cfg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(formatSettings(settings));
    file.close();
    Platform platform = h.fakePlatform();
    platform.settingsDir = userSettings.path();
    // The settings live in the platform's settings folder here; OK has to write them back there.
    ASSERT_TRUE(h.startWith(std::move(platform), QString()));
    OptionsDialog& d = dialog();
    control<QCheckBox>(d, "chkAutoPlay")->click();
    d.OKButton_Click();
    AppSettings written;
    readSettingsFile(file.fileName(), written, [] {});
    EXPECT_EQ(written.autoPlay, 1);
    // The harness's usual config path is never created.
    EXPECT_FALSE(QFile::exists(h.configPath()));
}

// Settings that cannot be saved leave the dialog open and the settings as they were, and the
// message says why, in the active language.
TEST_F(Options, SettingsThatCannotBeSavedAreExplainedAndChangeNothing) {
    // Each row names the active language, what stands in the way, the change that meets it, and
    // the message expected.
    const struct {
        const char* language;
        const char* obstacle;
        std::function<void(OptionsDialog&)> change;
        QString expected;  // the message, or its start when the system's cause follows
        bool causeFollows;
    } cases[] = {
        {"English.ini", "line break in the folder",
         [](OptionsDialog& d) {
             control<QLineEdit>(d, "snapshotPath")->setText(QStringLiteral("/home/u/Pic\ntures"));
         },
         QStringLiteral("The settings could not be saved.\r"
                        "The snapshot folder name holds a line break."),
         false},
        {"German.ini", "line break in the folder",
         [](OptionsDialog& d) {
             // A carriage return counts as a line break too, and the German pack words the
             // message.
             control<QLineEdit>(d, "snapshotPath")->setText(QStringLiteral("/home/u/Bil\rder"));
         },
         QString::fromUtf8("Die Einstellungen konnten nicht gespeichert werden.\r"
                           "Der Name des Schnappschuss-Ordners enthält einen Zeilenumbruch."),
         false},
        {"English.ini", "folder where the file goes",
         [this](OptionsDialog& d) {
             // A folder is put where the file goes, so writing it fails; the message names the
             // path and then the system's cause.
             QFile::remove(h.configPath());
             QDir().mkpath(h.configPath());
             control<QCheckBox>(d, "chkOverlay")->click();
         },
         QStringLiteral("The settings could not be saved.\r") + h.configPath() +
             QStringLiteral(" could not be written: "),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ", " + c.obstacle);
        // This clears any folder left at the config path by an earlier row before the program
        // starts again.
        QDir(h.configPath()).removeRecursively();
        settings.languageFile = QString::fromLatin1(c.language);
        start();
        OptionsDialog& d = dialog();
        d.show();
        c.change(d);
        // The file is read after the change but before OK, and it must stay byte for byte the
        // same.
        const QByteArray before = h.readConfig();
        d.OKButton_Click();
        ASSERT_EQ(h.messages.shown.size(), 1u);
        const QString& text = h.messages.shown[0].text;
        if (c.causeFollows) {
            EXPECT_TRUE(text.startsWith(c.expected)) << text.toStdString();
            EXPECT_GT(text.size(), c.expected.size()) << text.toStdString();
        } else {
            EXPECT_EQ(text, c.expected);
        }
        EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Error);
        EXPECT_TRUE(d.isVisible());
        // Memory still equals `settings`: nothing from the failed OK was applied.
        EXPECT_EQ(h.program->appSettings, settings);
        EXPECT_EQ(h.readConfig(), before);
        // A failed save also leaves the auto-play entries alone.
        EXPECT_TRUE(h.autoPlay.calls.isEmpty());
        h.messages.shown.clear();
        // The program is reset so the next row starts a new one with its own language.
        h.program.reset();
    }
}

TEST_F(Options, AutoPlayFromAFolderNoDesktopEntryCanNameSaysWhichFolderAndWritesNothing) {
    QTemporaryDir home;
    // XDG_DATA_HOME and XDG_CONFIG_HOME point into a temporary home, so the real XdgAutoPlay can
    // be checked for anything it writes.
    ScopedEnvironment env;
    env.set("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    env.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    XdgAutoPlay desktop;
    start();
    // The harness's auto-play fake is replaced by the real desktop-entry writer for these cases.
    h.program->platform().autoPlay = &desktop;
    const struct {
        QByteArray executable;
        QString shown;
    } cases[] = {
        {"/opt/caf\xe9/Vidora", QStringLiteral("/opt/caf\uFFFD")},  // Latin-1, no UTF-8
        {"/opt/two\nlines/Vidora", QStringLiteral("/opt/two\uFFFDlines")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        h.program->platform().executable = c.executable;
        h.messages.shown.clear();
        OptionsDialog& d = dialog();
        d.show();
        control<QCheckBox>(d, "chkAutoPlay")->setChecked(true);
        d.OKButton_Click();
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Auto Play was not set up: the desktop cannot start Vidora from "
                                 "the folder %1, whose name is not valid UTF-8 text or holds "
                                 "control characters. Move the program folder and try again.")
                      .arg(c.shown));
        EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(h.messages.shown[0].buttons, MessageButtons::Ok);
        // The dialog closed as after any OK, the choice is kept, and the program runs on.
        EXPECT_FALSE(d.isVisible());
        // The auto-play choice still reaches the file, even though no entry could be made.
        EXPECT_EQ(fileSettings().autoPlay, 1);
        EXPECT_FALSE(h.exitCode.has_value());
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << "an entry was written";
    }
}

// The command must show the dialog modally, leave the movie timer running, refill it from memory
// and apply the language only after OK.
TEST_F(Options, TheOptionCommandRefillsShowsModallyAndAppliesTheLanguageAfterwards) {
    start();
    control<QTimer>(h.main(), "movieTimer")->start();
    OptionsDialog* shown = nullptr;
    bool modal = false;
    bool timerRunning = false;
    // This runs inside the modal loop: it records what is shown, then selects German and presses
    // OK.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        modal = shown->isModal();
        timerRunning = control<QTimer>(h.main(), "movieTimer")->isActive();
        // Filled again from memory as it was when the command came.
        EXPECT_EQ(control<QLineEdit>(*shown, "snapshotPath")->text(),
                  QStringLiteral("/changed/in/memory"));
        control<QComboBox>(*shown, "availableLanguages")->setCurrentText(QStringLiteral("German"));
        control<QPushButton>(*shown, "OKButton")->click();
    });
    // Memory is changed after the callback is queued but before the command, so the refill has to
    // pick it up.
    h.program->appSettings.snapshotPath = QStringLiteral("/changed/in/memory");
    // The skin's write log is cleared so that only this command's writes are seen.
    h.guiSkin->writes.clear();
    h.bar().gui_FSCommand(QStringLiteral("option"), QString());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(timerRunning);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(h.program->optionsIfLoaded(), shown);  // OK keeps it loaded
    // The new language is applied to the menus and the dialog, and to the volume text.
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(control<QPushButton>(*shown, "CancelButton")->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(control<QGroupBox>(*shown, "languageFrame")->title(), QStringLiteral("Sprache"));
    EXPECT_EQ(control<QMenu>(*shown, "fileMenu")->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(control<QGroupBox>(*shown, "snapshotsFrame")->title(),
              QStringLiteral("Snapshots"));  // never translated
    // The volume text comes last; the control bar's tooltips follow the new language too.
    ASSERT_FALSE(h.guiSkin->writes.isEmpty());
    // Traced: the volume text is written last as "Lautstärke 50", after the tooltips such as
    // "Wiedergabe".
    EXPECT_EQ(h.guiSkin->writes.last(),
              QStringLiteral("_level0.main.sound.volumeText1.text=Lautstärke 50"));
    EXPECT_TRUE(h.guiSkin->writes.contains(QStringLiteral("_level0.tips.play=Wiedergabe")));
}

TEST_F(Options, CancelAndTheCloseBoxUnloadTheDialogAndItsMenusComeBackWithIt) {
    start();
    h.program->playback().setTransportEnabled(true);
    for (const bool closeBox : {false, true}) {
        // QPointer becomes null when the object is deleted, which shows whether Cancel or the
        // close box unloaded the old dialog and its menu.
        QPointer<OptionsDialog> old = &dialog();
        QPointer<QMenu> oldMenu = control<QMenu>(*old, "fileMenu");
        control<QCheckBox>(*old, "chkOverlay")->click();
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget())) {
                if (closeBox)
                    d->close();
                else
                    control<QPushButton>(*d, "CancelButton")->click();
            }
        });
        h.main().optionsMenuCommand_Click();
        // Pending deleteLater calls are processed here, so the pointers reflect the unload.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << closeBox;
        EXPECT_TRUE(oldMenu.isNull()) << closeBox;
        // The language was applied after the dialog, which made a fresh one with fresh menus.
        ASSERT_NE(h.program->optionsIfLoaded(), nullptr) << closeBox;
        OptionsDialog& fresh = *h.program->optionsIfLoaded();
        // Overlay is still checked in the fresh dialog: the click on the old one never reached
        // memory.
        EXPECT_TRUE(control<QCheckBox>(fresh, "chkOverlay")->isChecked()) << closeBox;
        EXPECT_EQ(control<QMenu>(fresh, "fileMenu")->title(), QStringLiteral("&File")) << closeBox;
        EXPECT_TRUE(control<QMenu>(fresh, "editMenu")->isEnabled())
            << closeBox;  // follows the transport buttons
        EXPECT_EQ(h.program->appSettings, settings) << closeBox;
    }
}

// The dialog's own menu actions run the main window's commands: full screen goes to the player,
// and exit sets code 0 and hides the bar.
TEST_F(Options, FullScreenAndExitRunTheMainWindowsCommands) {
    start();
    control<QAction>(h.options(), "fullScreenMenu")->trigger();
    EXPECT_TRUE(h.player->calls.contains(QStringLiteral("setFullScreen(1)")));
    control<QAction>(h.options(), "exitCommand")->trigger();
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_FALSE(h.bar().isVisible());
}

}  // namespace
}  // namespace vidora::test
