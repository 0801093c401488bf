// The progress timer's tick (driven directly) and the seek by the progress bar.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"
#include "playback/MediaSession.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace vidora::test {
namespace {

const QString kTimeVariable = QStringLiteral("_level0.main.sound.timeElapsed1.text");
const QString kKnobVariable = QStringLiteral("_root.KnobPosition");

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        // The real timer only fires inside an event loop, which these tests never run.
        control<QTimer>(h.main(), "movieTimer")->stop();
    }
    // 1 h 2 min 5 s into a disc of 2 h 15 min.
    void playing() {
        h.player->count = 1;
        h.player->isPlaying = true;
        h.player->seconds = 3725;
        h.player->total = 8100;
        h.player->pos = 0.5f;
    }
    void tick() { h.main().movieTimer_Timer(); }

    // The transport buttons and the Edit menu, which always switch together.
    QList<bool> transportEnabled() {
        MainForm& m = h.main();
        return {control<QPushButton>(m, "playButton")->isEnabled(),
                control<QPushButton>(m, "pauseButton")->isEnabled(),
                control<QPushButton>(m, "stopButton")->isEnabled(),
                control<QPushButton>(m, "rewindButton")->isEnabled(),
                control<QPushButton>(m, "ffButton")->isEnabled(),
                control<QMenu>(h.options(), "editMenu")->isEnabled()};
    }
    const QList<bool> kAllOn{true, true, true, true, true, true};
    const QList<bool> kAllOff{false, false, false, false, false, false};

    ProgramHarness h;
};

TEST_F(Progress, AfterStartUpTheTransportIsOffAndTheVideoCovered) {
    EXPECT_EQ(transportEnabled(), kAllOff);
    EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden());
    tick();
    EXPECT_EQ(transportEnabled(), kAllOff);
}

TEST_F(Progress, PlayingShowsTheTimeAndKnobUncoversTheVideoAndEnablesTheTransport) {
    playing();
    tick();
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(),
              QStringLiteral("01:02:05/02:15:00"));
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), QStringLiteral("01:02:05/02:15:00"));
    EXPECT_EQ(h.playerSkin->variable(kKnobVariable), QStringLiteral("50"));
    EXPECT_TRUE(control<QWidget>(h.main(), "logoHide")->isHidden());
    EXPECT_EQ(transportEnabled(), kAllOn);

    // Every tick follows the player.
    h.player->seconds = 3726;
    h.player->pos = 0.25f;
    tick();
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), QStringLiteral("01:02:06/02:15:00"));
    EXPECT_EQ(h.playerSkin->variable(kKnobVariable), QStringLiteral("25"));
}

TEST_F(Progress, PausingFreezesEverything) {
    playing();
    tick();
    h.player->isPlaying = false;
    h.player->seconds = 4000;
    h.player->pos = 0.7f;
    // The first paused tick shows the pause (PlayStateFollowsTheDisc); nothing else changes.
    tick();
    const QStringList guiWrites = h.guiSkin->writes;
    const QStringList skinWrites = h.playerSkin->writes;
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(),
              QStringLiteral("01:02:05/02:15:00"));
    EXPECT_EQ(h.guiSkin->writes, guiWrites);
    EXPECT_EQ(h.playerSkin->writes, skinWrites);
    EXPECT_TRUE(control<QWidget>(h.main(), "logoHide")->isHidden());
    EXPECT_EQ(transportEnabled(), kAllOn);
}

TEST_F(Progress, PlayStateFollowsTheDisc) {
    const auto shown = [&] {
        const QString bar = h.guiSkin->variable("_level0.main.sound.playState");
        const QString main = h.playerSkin->variable("_root.PlayState");
        return bar == main ? bar : bar + " / " + main;
    };
    EXPECT_EQ(shown(), "stopped");
    playing();
    tick();
    EXPECT_EQ(shown(), "playing");
    h.player->isPlaying = false;
    tick();
    EXPECT_EQ(shown(), "paused");
    h.player->isPlaying = true;
    tick();
    EXPECT_EQ(shown(), "playing");
    h.player->stop();
    tick();
    EXPECT_EQ(shown(), "stopped");
    // A disc still opening has played nothing yet: not paused.
    h.player->count = 1;
    h.player->pos = 0.0f;
    tick();
    EXPECT_EQ(shown(), "stopped");
}

TEST_F(Progress, TheFirstIdleTickAfterPlayingResetsOnce) {
    playing();
    tick();
    h.program->playback().setProgress(30);
    h.player->stop();
    tick();
    EXPECT_EQ(transportEnabled(), kAllOff);
    EXPECT_EQ(control<QProgressBar>(h.main(), "movieProgress")->value(), 0);
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString());
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), QString());
    EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden());

    // Later idle ticks reset nothing again.
    h.program->playback().setTimeText(QStringLiteral("kept"));
    h.program->playback().setCovered(false);
    tick();
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("kept"));
    EXPECT_FALSE(
        control<QWidget>(h.main(), "logoHide")->isHidden());  // the cover comes back whenever idle
}

TEST_F(Progress, ADiscThatNeverPlaysKeepsTheLoadingText) {
    h.program->playback().setLoading();
    h.player->count = 1;
    const QStringList guiWrites = h.guiSkin->writes;
    // Still opening: first no position, then a position but not playing.
    for (const float position : {-1.0f, -1.0f, 0.0f, 0.0f}) {
        h.player->pos = position;
        tick();
        EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("LOADING..."))
            << position;
        EXPECT_EQ(transportEnabled(), kAllOff) << position;
        EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden()) << position;
    }
    EXPECT_EQ(h.guiSkin->writes, guiWrites);
}

TEST_F(Progress, APressOnTheProgressBarSeeksToItsFraction) {
    ASSERT_EQ(control<QProgressBar>(h.main(), "movieProgress")->width(), 300);
    const struct {
        int mask;
        int count;
        int x;
        const char* call;  // none: nothing happens
    } cases[] = {
        {1, 1, 150, "setPosition(0.5)"},
        {1, 1, 75, "setPosition(0.25)"},
        {1, 1, 0, "setPosition(0)"},
        {1, 1, 300, "setPosition(1)"},
        {2, 1, 150, nullptr},
        {4, 1, 150, nullptr},
        {3, 1, 150, nullptr},
        {1, 0, 150, nullptr},
    };
    for (const auto& c : cases) {
        h.player->count = c.count;
        h.player->calls.clear();
        h.main().movieProgress_MouseDown(c.mask, 0, c.x, 8);
        EXPECT_EQ(h.player->calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList())
            << "mask " << c.mask << " count " << c.count << " x " << c.x;
    }
}

TEST_F(Progress, AMousePressOnTheBarItselfSeeks) {
    playing();
    QProgressBar* bar = control<QProgressBar>(h.main(), "movieProgress");
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(150, 8));
    EXPECT_TRUE(h.player->calls.isEmpty());
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("setPosition(0.5)")});
    EXPECT_FLOAT_EQ(h.player->pos, 0.5f);
}

// The real timer, untouched: it only fires inside an event loop, which this test never runs, so
// the test ticks by hand and reads whether the timer would go on.
TEST(TickSleep, TheTickSleepsWhileIdleAndEveryWayOfOpeningADiscWakesIt) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    ASSERT_TRUE(h.start());
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("holiday.iso"));
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
    file.close();
    h.discDevices.labels[image] = QStringLiteral("HOLIDAY");
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("FILM")}};
    QTimer* timer = control<QTimer>(h.main(), "movieTimer");
    const auto tick = [&] { h.main().movieTimer_Timer(); };

    ASSERT_TRUE(timer->isActive());
    tick();  // idle after start-up
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden());
    EXPECT_FALSE(control<QPushButton>(h.main(), "playButton")->isEnabled());
    EXPECT_TRUE(control<QLabel>(h.main(), "timeElapsed")->text().isEmpty());

    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        {"the drive menu",
         [&] {
             h.program->discStart().listDrives();
             controls<QAction>(h.options(), "dvdsList")[0]->trigger();
         }},
        // Also what a start by the desktop's AutoPlay and a restart after new options run.
        {"a drive named on the command line",
         [&] { h.program->discStart().play(QStringLiteral("/dev/sr0/")); }},
        {"the disc image chooser",
         [&] {
             h.discFileDialog.answers = {image};
             h.options().openImageCommand_Click();
         }},
        {"the control bar's Play after Stop",
         [&] { h.bar().gui_FSCommand(QStringLiteral("play"), QString()); }},
        {"the media controls' Play", [&] { h.program->mediaSession().play(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.open();
        EXPECT_TRUE(timer->isActive());
        // Still opening: the ticks go on.
        h.player->isPlaying = false;
        h.player->pos = -1.0f;
        tick();
        EXPECT_TRUE(timer->isActive());
        // Playing, then paused: they go on.
        h.player->isPlaying = true;
        h.player->pos = 0.1f;
        tick();
        EXPECT_TRUE(control<QPushButton>(h.main(), "stopButton")->isEnabled());
        h.main().pauseButton_Click();
        tick();
        EXPECT_TRUE(timer->isActive());
        // Stopped: the first idle tick shows the idle state and the ticks sleep.
        h.main().stopButton_Click();
        tick();
        EXPECT_FALSE(timer->isActive());
        EXPECT_FALSE(control<QWidget>(h.main(), "logoHide")->isHidden());
        EXPECT_FALSE(control<QPushButton>(h.main(), "stopButton")->isEnabled());
        EXPECT_TRUE(control<QLabel>(h.main(), "timeElapsed")->text().isEmpty());
    }

    // A disc that fails to open leaves the program idle: the ticks sleep again.
    h.player->failPlay = true;
    h.main().playButton_Click();
    EXPECT_TRUE(timer->isActive());
    QCoreApplication::sendPostedEvents();  // the failure arrives
    tick();
    EXPECT_FALSE(timer->isActive());
}

}  // namespace
}  // namespace vidora::test

namespace vidora::test {
namespace {

class ShownWhilePaused : public Progress {
protected:
    void paused() {
        playing();
        tick();  // seen playing
        h.player->isPlaying = false;
    }
};

// Paused, the time and the knob move with the picture: when the player shows a new one (after
// a jump, a chapter or a frame step), not when the command is given, nor on a tick.
TEST_F(ShownWhilePaused, APausedDisplayFollowsThePictureNotTheCommand) {
    const struct {
        const char* name;
        std::function<void(MainForm&)> command;
    } cases[] = {
        {"knob", [](MainForm& m) { m.player_FSCommand("IDC_FS_KnobReleased", "20"); }},
        {"forward", [](MainForm& m) { m.ffButton_Click(); }},
        {"progress bar", [](MainForm& m) { m.movieProgress_MouseDown(1, 0, 0, 0); }},
        {"frame step", [](MainForm& m) { m.FrameStep(); }},
        {"chapter", [](MainForm& m) { m.Chapter_Click(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paused();
        h.player->chapterList = {{0, QString()}, {1, QString()}};
        c.command(h.main());
        h.player->seconds = 1620;  // where the engine says it went
        h.player->pos = 0.2f;
        tick();
        // The old picture is still on screen: so is its time.
        EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "01:02:05/02:15:00");
        EXPECT_EQ(h.playerSkin->variable(kKnobVariable), "50");
        Q_EMIT h.player->videoFrame();  // the new place's picture
        EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "00:27:00/02:15:00");
        EXPECT_EQ(h.playerSkin->variable(kKnobVariable), "20");
        EXPECT_FALSE(h.player->isPlaying);
        // Only a display change: the transport stays as it was.
        EXPECT_EQ(transportEnabled(), kAllOn);
    }

    // While playing the tick keeps the display; a disc still loading keeps its loading text.
    playing();
    h.player->seconds = 100;
    Q_EMIT h.player->videoFrame();
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "00:27:00/02:15:00");
    h.main().stopButton_Click();
    tick();
    h.main().playButton_Click();
    ASSERT_EQ(h.guiSkin->variable(kTimeVariable), "LOADING...");
    h.player->isPlaying = false;
    Q_EMIT h.player->videoFrame();
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "LOADING...");
}

TEST_F(ShownWhilePaused, TheKnobResetsOnStopIdleAndFailure) {
    playing();
    tick();
    ASSERT_EQ(h.playerSkin->variable(kKnobVariable), "50");
    h.main().stopButton_Click();
    EXPECT_EQ(h.playerSkin->variable(kKnobVariable), "");
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "");

    playing();
    tick();
    h.player->stop();  // the disc ends by itself
    tick();
    EXPECT_EQ(h.playerSkin->variable(kKnobVariable), "");

    playing();
    tick();
    h.player->failPlayback();
    EXPECT_EQ(h.playerSkin->variable(kKnobVariable), "");
}

TEST_F(ShownWhilePaused, TheLengthGoesToTheMainSkinForItsSeekBubble) {
    playing();
    tick();
    EXPECT_EQ(h.playerSkin->variable("_root.TotalSeconds"), "8100");
}

TEST_F(ShownWhilePaused, TheSkinKnowsWhenPlayAndSnapshotCanDoSomething) {
    const auto flags = [&] {
        return h.guiSkin->variable("_level0.main.sound.playEnabled") +
               h.guiSkin->variable("_level0.main.sound.snapshotEnabled");
    };
    EXPECT_EQ(flags(), "00");  // idle, nothing loaded
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("MOVIE")}};
    h.program->discStart().play(QStringLiteral("/dev/sr0/"));
    EXPECT_EQ(flags(), "10");                                     // loaded, nothing on screen yet
    EXPECT_EQ(h.guiSkin->variable(kTimeVariable), "LOADING...");  // the bar shows it
    playing();
    tick();
    EXPECT_EQ(flags(), "11");
    h.main().muteStatus_Click();
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.mute"), "1");
}

}  // namespace
}  // namespace vidora::test
