// The drive menu and the disc start: EnumerateDvdDrives and fileMenu_Click building the drive
// items, dvdsList_Click choosing one and starting its disc, PlayDVD matching a drive root.
#include "Controls.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "drives/DriveEnumerator.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

namespace vidora::test {
namespace {

// Skin variables the tests read back: the GUI skin's holds the chosen item's full caption, the
// player skin's holds the disc name.
const QString kDiscName = QStringLiteral("_level0.main.sound.dvdName.text");
const QString kFileName = QStringLiteral("_root.filename");

// Builds an OpticalDrive for the fake drive list; std::nullopt stands for a drive with no readable
// disc, an empty QString for a disc without a label.
OpticalDrive drive(const char* designator, std::optional<QString> label) {
    return {QLatin1String(designator), std::move(label)};
}

// Starts a whole program through ProgramHarness with valid settings, so each test calls the
// options window's handlers and inspects the fake player, waits, messages and skins.
class DriveMenu : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        // The movie timer is stopped so that no tick adds player calls or label changes between
        // the steps a test checks.
        control<QTimer>(h.main(), "movieTimer")->stop();
        // Records left by start-up are dropped, so later assertions see only what the test itself
        // caused.
        forget();
    }
    // Clears the player calls, the journal of waits and both skins' writes; message boxes shown
    // are not cleared here.
    void forget() {
        h.player->calls.clear();
        h.journal.clear();
        h.guiSkin->writes.clear();
        h.playerSkin->writes.clear();
    }
    // The captions of the drive items as the menu shows them, top down.
    QStringList menuItems() {
        QStringList texts;
        for (QAction* action : control<QMenu>(h.options(), "openMenu")->actions()) {
            // Drive items come first in openMenu; everything from the first separator on belongs
            // to other commands and is left out.
            if (action->isSeparator()) break;
            texts << action->text();
        }
        return texts;
    }
    // Texts of the dvdsList actions, which must agree with the captions the menu shows.
    QStringList itemTexts() {
        QStringList texts;
        for (QAction* item : controls<QAction>(h.options(), "dvdsList")) texts << item->text();
        return texts;
    }
    QStringList addTargets() { return h.player->calls.filter(QStringLiteral("addTarget(")); }

    ProgramHarness h;
    // The program's drive list, captions, disc images and current drive, which the handlers read
    // and update.
    DriveState& state() { return h.program->drives; }
};

// An image file that holds no disc file system; the fake disc devices give it a label or none.
bool writeJunkImage(const QString& path) {
    // 4096 bytes of 'x' make a file with no disc file system, so any label it gets comes only from
    // h.discDevices.labels.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096;
}

// A caption is the label, or "<Please insert a DVD>" for a drive with no readable disc, followed
// by the designator in brackets; an empty label leaves just " (/dev/sr0)".
TEST_F(DriveMenu, EachOpticalDriveGetsAnItemCaptionedWithItsLabel) {
    const struct {
        const char* name;
        std::vector<OpticalDrive> drives;
        QStringList captions;
    } cases[] = {
        {"one disc", {drive("/dev/sr0", QStringLiteral("MY_MOVIE"))}, {"MY_MOVIE (/dev/sr0)"}},
        {"empty, disc, unreadable",
         {drive("/dev/sr0", std::nullopt), drive("/dev/sr1", QStringLiteral("FILM")),
          drive("/dev/sr2", std::nullopt)},
         {"<Please insert a DVD> (/dev/sr0)", "FILM (/dev/sr1)",
          "<Please insert a DVD> (/dev/sr2)"}},
        {"a disc without a label", {drive("/dev/sr0", QString())}, {" (/dev/sr0)"}},
    };
    for (const auto& c : cases) {
        h.drives.drives = c.drives;
        // A stale caption list shows that listDrives replaces the captions instead of appending to
        // them.
        state().dvdLabels = QStringList{QStringLiteral("stale")};
        EXPECT_EQ(h.program->discStart().listDrives(), int(c.drives.size())) << c.name;
        EXPECT_EQ(state().dvdLabels, c.captions) << c.name;
        QStringList designators;
        for (const OpticalDrive& d : c.drives) designators << d.designator;
        EXPECT_EQ(state().dvdDrives, designators) << c.name;

        // fileMenu_Click lists the drives again and rebuilds the items; the captions must come out
        // the same as from listDrives.
        h.options().fileMenu_Click();
        EXPECT_EQ(itemTexts(), c.captions) << c.name;
        EXPECT_EQ(menuItems(), c.captions) << c.name;
        EXPECT_EQ(state().dvdLabels, c.captions) << c.name;
    }
}

// With no drive, listDrives empties the captions while dvdDrives keeps the last designators, and
// the menu shows one item that says no drive was found.
TEST_F(DriveMenu, NoDriveLeavesOneItemSayingSoAndKeepsTheLastDriveList) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("A")),
                       drive("/dev/sr1", QStringLiteral("B"))};
    h.options().fileMenu_Click();
    h.drives.drives.clear();
    state().dvdLabels = QStringList{QStringLiteral("stale")};
    EXPECT_EQ(h.program->discStart().listDrives(), 0);
    EXPECT_TRUE(state().dvdLabels.isEmpty());
    // The fake drive list stays empty here, so this rebuild must still show the no-drive item.
    h.options().fileMenu_Click();
    EXPECT_EQ(menuItems(), QStringList{QStringLiteral("<No DVD drives were found>")});
    EXPECT_EQ(state().dvdDrives,
              (QStringList{QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1")}));
    EXPECT_TRUE(state().dvdLabels.isEmpty());

    // Choosing that item only rereads the settings.
    h.options().dvdsList_Click(0);
    // Index 0 must not be taken as the stale /dev/sr0 still in dvdDrives, so no drive, player
    // call, skin write or message may follow.
    EXPECT_TRUE(state().currentDrive.isEmpty());
    EXPECT_TRUE(h.player->calls.isEmpty());
    EXPECT_TRUE(h.guiSkin->writes.isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
}

// The no-drive item is recognised by its text in the loaded language, so the German caption must
// also start nothing when chosen.
TEST(DriveMenuInGerman, TheNoDriveItemIsComparedInTheCurrentLanguage) {
    ProgramHarness h;
    ASSERT_TRUE(h.startIn("German.ini"));
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("A"))};
    h.options().fileMenu_Click();
    h.drives.drives.clear();
    h.options().fileMenu_Click();
    ASSERT_EQ(controls<QAction>(h.options(), "dvdsList").size(), 1);
    EXPECT_EQ(controls<QAction>(h.options(), "dvdsList")[0]->text(),
              QStringLiteral("<Keine DVD-Laufwerke gefunden>"));
    h.player->calls.clear();
    h.options().dvdsList_Click(0);
    EXPECT_TRUE(h.program->drives.currentDrive.isEmpty());
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(DriveMenu, AShorterListTrimsTheItemsAndEachItemChoosesItsOwnDrive) {
    h.drives.drives = {drive("/dev/sr0", std::nullopt), drive("/dev/sr1", std::nullopt),
                       drive("/dev/sr2", std::nullopt)};
    h.options().fileMenu_Click();
    ASSERT_EQ(menuItems().size(), 3);
    // After a list of three, a list of two must leave exactly two items and no third left over
    // from before.
    h.drives.drives = {drive("/dev/sr3", std::nullopt), drive("/dev/sr4", std::nullopt)};
    h.options().fileMenu_Click();
    EXPECT_EQ(menuItems(), (QStringList{QStringLiteral("<Please insert a DVD> (/dev/sr3)"),
                                        QStringLiteral("<Please insert a DVD> (/dev/sr4)")}));
    // The menu system's pick reaches dvdsList_Click with the item's own index.
    controls<QAction>(h.options(), "dvdsList")[1]->trigger();
    EXPECT_EQ(state().currentDrive, QStringLiteral("/dev/sr4"));
    controls<QAction>(h.options(), "dvdsList")[0]->trigger();
    EXPECT_EQ(state().currentDrive, QStringLiteral("/dev/sr3"));
}

// Images in discImages are listed after the optical drives with the same caption rule; the junk
// image has no label in the fake and so gets the insert-a-DVD caption.
TEST_F(DriveMenu, DiscImagesFollowTheOpticalDrives) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("x.iso"));
    ASSERT_TRUE(writeJunkImage(junk));
    const QString labelled = dir.filePath(QStringLiteral("holiday.iso"));
    ASSERT_TRUE(writeJunkImage(labelled));
    h.discDevices.labels[labelled] = QStringLiteral("HOLIDAY");

    h.drives.drives = {drive("/dev/sr0", QStringLiteral("FILM"))};
    // discImages is set directly, so fileMenu_Click appends the images to dvdDrives without any
    // play call.
    state().discImages = {junk, labelled};
    h.options().fileMenu_Click();
    EXPECT_EQ(menuItems(), (QStringList{QStringLiteral("FILM (/dev/sr0)"),
                                        QStringLiteral("<Please insert a DVD> (") + junk + ')',
                                        QStringLiteral("HOLIDAY (") + labelled + ')'}));
    // dvdDrives holds the images' paths after the designators, so a menu index maps straight to
    // the drive or image it starts.
    EXPECT_EQ(state().dvdDrives, (QStringList{QStringLiteral("/dev/sr0"), junk, labelled}));

    // With no optical drive the images are the whole list.
    h.drives.drives.clear();
    h.options().fileMenu_Click();
    EXPECT_EQ(state().dvdDrives, (QStringList{junk, labelled}));
}

// The settings file now turns the overlay off and another disc seems to be playing, so the trace
// can show that settings are reread and that stop, clear and cover come before the new disc is
// added.
TEST_F(DriveMenu, ChoosingADiscRunsTheStartInOrder) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("MY_MOVIE")),
                       drive("/dev/sr1", QStringLiteral("FILM (2006)"))};
    h.options().fileMenu_Click();
    // The settings on disk changed since start-up; another disc is playing.
    AppSettings changed = h.validSettings();
    changed.useOverlay = 0;
    h.writeConfig(changed);
    // count, isPlaying and pos make the fake look mid-playback; the uncovered screen and a shown
    // time let the trace reveal when the cover returns and when the time changes.
    h.player->count = 1;
    h.player->isPlaying = true;
    h.player->pos = 0.4f;
    h.program->playback().setCovered(false);
    h.program->playback().setTimeText(QStringLiteral("00:00:40/00:01:40"));
    forget();

    // One trace of player calls and waits, with the cover and the time label at each wait.
    QStringList trace;
    // Index of the next player call not yet copied into trace, so calls and waits end up
    // interleaved in the order they happened.
    qsizetype seen = 0;
    auto catchUp = [&] {
        while (seen < h.player->calls.size()) trace << h.player->calls[seen++];
    };
    QString nameAtFirstWait;
    // Runs at each wait: the disc name is taken at the first wait (and again while it is still
    // null), then pending player calls and the cover and time label state are appended.
    h.waits.whileWaiting = [&] {
        if (trace.isEmpty() || nameAtFirstWait.isNull())
            nameAtFirstWait = h.playerSkin->variable(kFileName);
        catchUp();
        trace << QStringLiteral("wait cover=%1 time='%2'")
                     .arg(control<QWidget>(h.main(), "logoHide")->isVisible() ? "shown" : "hidden",
                          control<QLabel>(h.main(), "timeElapsed")->text());
    };
    h.options().dvdsList_Click(1);
    // Calls made after the last wait are collected too.
    catchUp();

    const QStringList options = h.program->playerOptions;
    // Ten player options; the second one follows useOverlay = 0 from the file written after
    // start-up, which shows the options are rebuilt at the click.
    ASSERT_EQ(options.size(), 10);
    EXPECT_EQ(options[1], QStringLiteral("no-overlay"));  // rebuilt from the file as it is now
    // The cover goes up after the playlist is cleared and before the disc is added, LOADING... is
    // shown by the wait after the add, and the addTarget arguments carry the options joined with
    // '|'.
    EXPECT_EQ(trace, (QStringList{
                         QStringLiteral("stop"),
                         QStringLiteral("wait cover=hidden time=''"),
                         QStringLiteral("playlistClear"),
                         QStringLiteral("wait cover=shown time=''"),
                         QStringLiteral("addTarget(dvd:///dev/sr1,%1,2,0)").arg(options.join('|')),
                         QStringLiteral("wait cover=shown time='LOADING...'"),
                         QStringLiteral("play"),
                         QStringLiteral("wait cover=shown time='LOADING...'"),
                     }));
    EXPECT_EQ(state().currentDrive, QStringLiteral("/dev/sr1"));
    // The GUI skin gets the whole caption, while the player skin gets the caption cut before its
    // last bracket, so "FILM (2006)" keeps its own brackets.
    EXPECT_EQ(h.guiSkin->variable(kDiscName), QStringLiteral("FILM (2006) (/dev/sr1)"));
    EXPECT_EQ(nameAtFirstWait, QStringLiteral("FILM (2006)"));  // written before the start
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("LOADING..."));
    EXPECT_TRUE(h.messages.shown.empty());
}

// A settings file that does not load makes dvdsList_Click throw before it records the drive,
// writes a skin or calls the player.
TEST_F(DriveMenu, TheSettingsAreReadBeforeAnythingElse) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("MY_MOVIE"))};
    h.options().fileMenu_Click();
    h.writeConfig(QByteArray("English.ini\r\n"));  // a file that does not load
    EXPECT_ANY_THROW(h.options().dvdsList_Click(0));
    EXPECT_TRUE(state().currentDrive.isEmpty());
    EXPECT_TRUE(h.guiSkin->writes.isEmpty());
    EXPECT_TRUE(h.player->calls.isEmpty());
}

// The name is the caption cut before its last bracket: a label with brackets keeps them, and an
// empty label gives an empty name but still starts. A drive with no readable disc is recorded and
// named, yet starts nothing and waits for nothing.
TEST_F(DriveMenu, TheDiscNameIsTheCaptionUpToItsLastBracketAndOnlyAReadableDiscStarts) {
    const struct {
        std::optional<QString> label;
        QString shown;
        QString fileName;
        bool starts;
    } cases[] = {
        {QStringLiteral("MY_MOVIE"), QStringLiteral("MY_MOVIE (/dev/sr0)"),
         QStringLiteral("MY_MOVIE"), true},
        {QStringLiteral("FILM (2006)"), QStringLiteral("FILM (2006) (/dev/sr0)"),
         QStringLiteral("FILM (2006)"), true},
        {QString(), QStringLiteral(" (/dev/sr0)"), QString(), true},
        {std::nullopt, QStringLiteral("<Please insert a DVD> (/dev/sr0)"),
         QStringLiteral("<Please insert a DVD>"), false},
    };
    for (const auto& c : cases) {
        h.drives.drives = {drive("/dev/sr0", c.label)};
        h.options().fileMenu_Click();
        // currentDrive is cleared so that each case shows the click sets it again.
        state().currentDrive.clear();
        forget();
        h.options().dvdsList_Click(0);
        const std::string which = c.shown.toStdString();
        EXPECT_EQ(state().currentDrive, QStringLiteral("/dev/sr0")) << which;
        EXPECT_EQ(h.guiSkin->variable(kDiscName), c.shown) << which;
        EXPECT_EQ(h.playerSkin->variable(kFileName), c.fileName) << which;
        if (c.starts) {
            EXPECT_EQ(addTargets().size(), 1) << which;
        } else {
            EXPECT_TRUE(h.player->calls.isEmpty()) << which;
            EXPECT_TRUE(h.journal.isEmpty()) << which;
        }
        EXPECT_TRUE(h.messages.shown.empty()) << which;
    }
}

// Each failure runs in its own harness, which hides the fixture's h, so the two cases share no
// messages or state; exactly one of addTarget and play is made to fail.
TEST_F(DriveMenu, AStartThatFailsClearsTheTimeAndSaysSoOnce) {
    for (const bool failAdd : {true, false}) {
        ProgramHarness h;
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        h.drives.drives = {drive("/dev/sr0", QStringLiteral("MY_MOVIE"))};
        h.options().fileMenu_Click();
        h.player->failAddTarget = failAdd;
        h.player->failPlay = !failAdd;
        h.options().dvdsList_Click(0);
        const char* which = failAdd ? "addTarget fails" : "play fails";
        // A failed play is told a moment later, as the engine tells it.
        waitUntil([&] { return !h.messages.shown.empty(); }, 5000);
        // For 100 ms after the first message no second one may follow.
        EXPECT_TRUE(holdsFor([&] { return h.messages.shown.size() == 1u; }, 100)) << which;
        // The loading text is emptied when the start fails.
        EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString()) << which;
        ASSERT_EQ(h.messages.shown.size(), 1u) << which;
        EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Please insert a valid DVD.")) << which;
        EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Vidora")) << which;
        EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Error) << which;
        EXPECT_EQ(h.messages.shown[0].buttons, MessageButtons::Ok) << which;
        // What was done before the failure stays done.
        EXPECT_EQ(h.program->drives.currentDrive, QStringLiteral("/dev/sr0")) << which;
        EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden()) << which;
        EXPECT_EQ(h.guiSkin->variable(kDiscName), QStringLiteral("MY_MOVIE (/dev/sr0)")) << which;
    }
}

// A playback failure while LOADING... is shown clears the label and shows one error; a second
// failure adds no message, and Stop sends stop to the player again.
TEST_F(DriveMenu, APlayerThatGivesUpWhileLoadingEndsTheLoadingStateWithOneMessage) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("MY_MOVIE"))};
    h.options().fileMenu_Click();
    h.options().dvdsList_Click(0);
    ASSERT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("LOADING..."));
    h.player->failPlayback();
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString());
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Please insert a valid DVD."));
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Error);
    h.player->failPlayback();
    EXPECT_EQ(h.messages.shown.size(), 1u);
    // Stop works again.
    h.player->pos = 0.0f;
    h.main().stopButton_Click();
    EXPECT_EQ(h.player->calls.last(), QStringLiteral("stop"));
}

// After a timer tick has shown a real time (10 of 100 seconds as 00:00:10/00:01:40), a playback
// failure leaves the label as it is and shows no message.
TEST_F(DriveMenu, APlayerThatGivesUpAfterPlayingSaysNothing) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("MY_MOVIE"))};
    h.options().fileMenu_Click();
    h.options().dvdsList_Click(0);
    h.player->total = 100;
    h.player->seconds = 10;
    h.main().movieTimer_Timer();
    ASSERT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(),
              QStringLiteral("00:00:10/00:01:40"));
    h.player->failPlayback();
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(),
              QStringLiteral("00:00:10/00:01:40"));
}

// play matches "/dev/sr1/" against each designator followed by a slash, starts that drive and
// gives the player skin its label "B".
TEST_F(DriveMenu, PlayDvdStartsTheDriveWhoseRootPathMatchesExactly) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("A")),
                       drive("/dev/sr1", QStringLiteral("B"))};
    h.program->discStart().play(QStringLiteral("/dev/sr1/"));
    EXPECT_EQ(state().currentDrive, QStringLiteral("/dev/sr1"));
    ASSERT_EQ(addTargets().size(), 1);
    EXPECT_TRUE(addTargets()[0].startsWith(QLatin1String("addTarget(dvd:///dev/sr1,")));
    EXPECT_EQ(h.playerSkin->variable(kFileName), QStringLiteral("B"));
}

// Each text differs from a drive root only by a missing or doubled slash, case, a scheme, a
// leading space or by being a drive letter. None may start anything or become a disc image, yet
// each one lists the drives once.
TEST_F(DriveMenu, PlayDvdStartsNothingForATextThatNamesNoDrive) {
    // Designators that exist nowhere, so that no text is taken for a device on this machine.
    h.drives.drives = {drive("/dev/vidora-absent-sr0", QStringLiteral("A")),
                       drive("/dev/vidora-absent-sr1", QStringLiteral("B"))};
    const QString texts[] = {
        QStringLiteral("/dev/vidora-absent-sr1"),  // no trailing separator
        QStringLiteral("/DEV/VIDORA-ABSENT-SR1/"),
        QStringLiteral("/dev/vidora-absent-sr1//"),
        QStringLiteral("dvd:///dev/vidora-absent-sr1/"),
        QStringLiteral("E:\\"),
        QStringLiteral("E:"),
        QStringLiteral(" /dev/vidora-absent-sr1/"),
    };
    for (const QString& text : texts) {
        const int queries = h.drives.queries;
        h.program->discStart().play(text);
        EXPECT_EQ(h.drives.queries, queries + 1) << text.toStdString();  // the menu was rebuilt
        EXPECT_TRUE(state().currentDrive.isEmpty()) << text.toStdString();
    }
    EXPECT_TRUE(h.player->calls.isEmpty());
    EXPECT_TRUE(h.guiSkin->writes.isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_TRUE(state().discImages.isEmpty());

    const int queries = h.drives.queries;
    // An empty text returns before the drive list is queried.
    h.program->discStart().play(QString());
    EXPECT_EQ(h.drives.queries, queries);  // an empty text does not even look
}

// A path to an image file joins discImages and dvdDrives after the optical drives and becomes the
// current drive, even when it holds no readable disc.
TEST_F(DriveMenu, PlayDvdWithADiscImageAddsItAfterTheDrivesAndChoosesIt) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("x.iso"));
    ASSERT_TRUE(writeJunkImage(junk));
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("A"))};

    h.program->discStart().play(junk);
    EXPECT_EQ(state().discImages, QStringList{junk});
    EXPECT_EQ(state().dvdDrives, (QStringList{QStringLiteral("/dev/sr0"), junk}));
    EXPECT_EQ(state().currentDrive, junk);
    // Unreadable as a disc: shown as such, nothing started.
    EXPECT_EQ(h.guiSkin->variable(kDiscName),
              QStringLiteral("<Please insert a DVD> (") + junk + ')');
    EXPECT_TRUE(addTargets().isEmpty());

    // A real image, named as the desktop hands files over, starts; each image is listed once.
    const QString image = dir.filePath(QStringLiteral("holiday.iso"));
    ASSERT_TRUE(writeJunkImage(image));
    h.discDevices.labels[image] = QStringLiteral("HOLIDAY");
    h.program->discStart().play(QUrl::fromLocalFile(image).toString());
    h.program->discStart().play(image);
    EXPECT_EQ(state().discImages, (QStringList{junk, image}));
    EXPECT_EQ(state().currentDrive, image);
    EXPECT_EQ(h.playerSkin->variable(kFileName), QStringLiteral("HOLIDAY"));
    ASSERT_EQ(addTargets().size(), 2);
    EXPECT_TRUE(addTargets()[1].startsWith(QStringLiteral("addTarget(dvd://") + image + ','));
}

TEST_F(DriveMenu, OpenDiscImageStartsWhatTheChooserAnswersAndACancelStartsNothing) {
    h.drives.drives = {drive("/dev/sr0", QStringLiteral("A"))};
    // No answers are queued in the fake chooser, so this request stands for a cancel; its title
    // and filter texts are checked below.
    h.options().openImageCommand_Click();  // cancelled
    ASSERT_EQ(h.discFileDialog.requests.size(), 1u);
    const DiscFileDialogTexts& texts = h.discFileDialog.requests[0];
    EXPECT_EQ(texts.title, QStringLiteral("Open a disc image or a DVD folder"));
    EXPECT_EQ(texts.discs, QStringLiteral("Disc images and DVD folders"));
    EXPECT_TRUE(h.player->calls.isEmpty());
    EXPECT_TRUE(state().discImages.isEmpty());

    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("holiday.iso"));
    ASSERT_TRUE(writeJunkImage(image));
    h.discDevices.labels[image] = QStringLiteral("HOLIDAY");
    // With an answer queued, the chosen image is listed, made current and started.
    h.discFileDialog.answers = {image};
    h.options().openImageCommand_Click();
    EXPECT_EQ(state().discImages, QStringList{image});
    EXPECT_EQ(state().currentDrive, image);
    ASSERT_EQ(addTargets().size(), 1);
    EXPECT_TRUE(addTargets()[0].startsWith(QStringLiteral("addTarget(dvd://") + image + ','));
}

}  // namespace
}  // namespace vidora::test
