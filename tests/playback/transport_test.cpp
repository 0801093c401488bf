// The transport commands of the main window against the fake player: each command checks the
// player's state itself.
#include "Controls.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>

namespace vidora::test {
namespace {

// Set before every case; if it is still there afterwards, the command left the time display alone.
// 50 of 100 seconds matches position 0.5.
const QString kTimeText = QStringLiteral("00:00:50/00:01:40");

// The started harness, with player calls and journal cleared, so each check sees only what the
// command under test did.
class Transport : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        forget();
    }
    // Clears both the player's call list and the journal; it runs after any setup that itself
    // talks to the player.
    void forget() {
        h.player->calls.clear();
        h.journal.clear();
    }
    // The player's reads; `seen` is whether a tick has seen it playing (the buttons' state).
    void playerState(int count, bool playing, float position, bool seen) {
        h.player->count = count;
        h.player->isPlaying = playing;
        h.player->pos = position;
        h.player->total = 100;
        // Derived from the position: 0.5 gives 50 seconds, and a negative position (nothing open)
        // gives 0.
        h.player->seconds = position < 0 ? 0 : int(position * 100);
        // Sets the buttons' state as a tick would have, plus a time text and a progress of 40, so
        // the tests can tell whether a command cleared them.
        h.program->playback().setTransportEnabled(seen);
        h.program->playback().setTimeText(kTimeText);
        h.program->playback().setProgress(40);
        // Forgets the setup's own effects.
        forget();
    }
    void useLanguage(const char* pack) { h.useLanguage(pack); }

    ProgramHarness h;
};

TEST_F(Transport, PlayStartsOnlyWhatIsLoadedAndNotPlaying) {
    const struct {
        const char* name;
        int count;
        bool playing;
        float position;
        bool seen;
        bool plays;
        QString text;  // the time label afterwards
    } cases[] = {
        {"nothing loaded", 0, false, -1.0f, false, false, kTimeText},
        {"playing", 1, true, 0.5f, true, false, kTimeText},
        {"paused", 1, false, 0.5f, true, true, kTimeText},
        {"first start after idle", 1, false, -1.0f, false, true, QStringLiteral("LOADING...")},
    };
    // One harness serves every case; playerState resets all the reads each round.
    for (const auto& c : cases) {
        playerState(c.count, c.playing, c.position, c.seen);
        h.main().playButton_Click();
        EXPECT_EQ(h.player->calls, c.plays ? QStringList{QStringLiteral("play")} : QStringList())
            << c.name;
        // A start records a 500 wait in the journal, and a refused Play records nothing.
        EXPECT_EQ(h.journal, c.plays ? QStringList{QStringLiteral("wait(500)")} : QStringList())
            << c.name;
        // Only a first start after idle (position -1, buttons not enabled) shows the loading text;
        // resuming from pause keeps the time text.
        EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), c.text) << c.name;
    }
}

TEST_F(Transport, PlayOfADiscThatHasGoneSaysSoOnceAndLeavesThePlayerIdle) {
    // Stopped after playing (the tick has reset the buttons); meanwhile the image was deleted
    // or the tray opened, so the player fails the start.
    playerState(1, false, -1.0f, false);
    // The fake refuses the next play call.
    h.player->failPlay = true;
    h.main().playButton_Click();
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("LOADING..."));
    EXPECT_TRUE(waitUntil([&] { return !h.messages.shown.empty(); }, 5000));
    // The 100 ms hold checks that no second message follows, so the failure is reported once.
    EXPECT_TRUE(holdsFor([&] { return h.messages.shown.size() == 1u; }, 100));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Please insert a valid DVD."));
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Error);
    // After the failure, loading has ended and Play is disabled.
    EXPECT_FALSE(h.program->playback().loading());
    EXPECT_FALSE(control<QPushButton>(h.main(), "playButton")->isEnabled());
    EXPECT_FALSE(h.player->isPlaying);

    // Every transport command still answers.
    h.main().stopButton_Click();
    h.main().pauseButton_Click();
    h.main().ffButton_Click();
    h.main().rewindButton_Click();
    // This last Play fails the same way, so a second message is awaited, and loading must end
    // again.
    h.main().playButton_Click();
    EXPECT_TRUE(waitUntil([&] { return h.messages.shown.size() == 2; }, 5000));
    EXPECT_FALSE(h.program->playback().loading());
}

// Only a playing disc is paused; position 0.0 still counts as open, and only a negative position
// means nothing is open.
TEST_F(Transport, PauseOnlyPausesAnOpenDiscThatPlays) {
    const struct {
        bool playing;
        float position;
        bool pauses;
    } cases[] = {
        {true, 0.5f, true}, {true, 0.0f, true}, {false, 0.5f, false}, {false, -1.0f, false}};
    for (const auto& c : cases) {
        playerState(1, c.playing, c.position, true);
        h.main().pauseButton_Click();
        EXPECT_EQ(h.player->calls, c.pauses ? QStringList{QStringLiteral("pause")} : QStringList())
            << c.playing << ' ' << c.position;
        // Pause never waits.
        EXPECT_TRUE(h.journal.isEmpty());
    }
}

TEST_F(Transport, StopClearsTheTimeAndStopsAnOpenDisc) {
    playerState(1, true, 0.5f, true);
    h.main().stopButton_Click();
    EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("stop")});
    EXPECT_EQ(h.journal, QStringList{QStringLiteral("wait(500)")});
    // Stop resets the progress from 40 to 0 and empties the time text.
    EXPECT_EQ(control<QProgressBar>(h.main(), "movieProgress")->value(), 0);
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString());

    playerState(0, false, -1.0f, false);
    // With nothing loaded there is no player call and no wait, yet the display is still cleared.
    h.main().stopButton_Click();
    EXPECT_TRUE(h.player->calls.isEmpty());
    EXPECT_TRUE(h.journal.isEmpty());
    EXPECT_EQ(control<QProgressBar>(h.main(), "movieProgress")->value(), 0);
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString());
}

// Loading is a state of the program, not a text: a disc that is opening stays opening, and Stop
// is refused, whichever language the time display shows it in; a time text that reads like the
// loading text of some language is just text.
TEST_F(Transport, StopIsRefusedWhileADiscIsLoadingInAnyLanguage) {
    // Two cases are truly loading, and two show plain text that matches the loading text of the
    // other language.
    const struct {
        const char* pack;
        bool loading;
        const char* text;  // the time text when not loading
        const char* shown;
    } cases[] = {
        {"English.ini", true, "", "LOADING..."},
        {"German.ini", true, "", "WIRD GELADEN..."},
        {"German.ini", false, "LOADING...", "LOADING..."},
        {"English.ini", false, "WIRD GELADEN...", "WIRD GELADEN..."},
    };
    for (const auto& c : cases) {
        useLanguage(c.pack);
        playerState(1, true, 0.5f, false);
        // setLoading sets the program's loading state; in the other branch the label only gets
        // text that reads like it.
        if (c.loading)
            h.program->playback().setLoading();
        else
            h.program->playback().setTimeText(QString::fromUtf8(c.text));
        const std::string which = std::string(c.pack) + (c.loading ? " loading" : " showing text");
        // While loading, the label shows the loading text of the active pack.
        EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QString::fromUtf8(c.shown))
            << which;
        h.main().stopButton_Click();
        // Stop reaches the player exactly when the disc is not loading.
        EXPECT_EQ(h.player->calls.isEmpty(), c.loading) << which;
        EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(),
                  c.loading ? QString::fromUtf8(c.shown) : QString())
            << which;
        // A refused Stop leaves the progress at 40 and the loading text in place, and an accepted
        // one clears both.
        EXPECT_EQ(control<QProgressBar>(h.main(), "movieProgress")->value(), c.loading ? 40 : 0)
            << which;
    }
}

// A language chosen while a disc opens shows the loading text in the new language, and the
// disc is still loading.
TEST_F(Transport, TheLoadingStateOutlivesALanguageChange) {
    useLanguage("English.ini");
    playerState(1, false, -1.0f, false);
    h.program->playback().setLoading();
    // The language changes after loading has begun.
    useLanguage("German.ini");
    EXPECT_TRUE(h.program->playback().loading());
    EXPECT_EQ(control<QLabel>(h.main(), "timeElapsed")->text(), QStringLiteral("WIRD GELADEN..."));
    // The skin's time variable is rewritten as well as the label.
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.timeElapsed1.text"),
              QStringLiteral("WIRD GELADEN..."));
    h.main().stopButton_Click();
    // Stop is still refused after the language change.
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(Transport, FastForwardAndRewindKeepAPausedDiscPaused) {
    const struct {
        bool forward;
        int count;
        bool playing;
        float position;
        QStringList calls;
        int seconds;  // afterwards
    } cases[] = {
        {true, 1, true, 0.5f, {"shuttle(5)"}, 55},
        {false, 1, true, 0.5f, {"shuttle(-5)"}, 45},
        // Paused, the player jumps as it is: resumed around the jump, the engine could pause
        // again before it had the picture of the new place.
        {true, 1, false, 0.5f, {"shuttle(5)"}, 55},
        {false, 1, false, 0.5f, {"shuttle(-5)"}, 45},
        {true, 1, false, -1.0f, {}, 0},  // nothing open
        {false, 1, true, -1.0f, {}, 0},
        {true, 0, false, 0.5f, {}, 50},  // empty playlist
    };
    for (const auto& c : cases) {
        playerState(c.count, c.playing, c.position, true);
        // Both buttons share the table; forward selects which handler runs.
        c.forward ? h.main().ffButton_Click() : h.main().rewindButton_Click();
        const std::string which = std::string(c.forward ? "ff" : "rewind") +
                                  (c.playing ? " playing " : " paused ") +
                                  std::to_string(c.position);
        // A shuttle of ±5 from 50 gives 55 or 45; with a negative position or an empty playlist
        // nothing is sent and the seconds keep their starting value of 0 or 50.
        EXPECT_EQ(h.player->calls, c.calls) << which;
        // Neither button touches the playing state, so a paused disc is jumped without a play or
        // pause around it.
        EXPECT_EQ(h.player->isPlaying, c.playing) << which;
        EXPECT_EQ(h.player->seconds, c.seconds) << which;
        EXPECT_TRUE(h.journal.isEmpty()) << which;
    }
}

// The caption reads "U" when unmuted and "V" when muted, and each click sends one toggleMute.
TEST_F(Transport, MuteTogglesThePlayerAndTheCaption) {
    MainForm& main = h.main();
    ASSERT_EQ(control<QPushButton>(main, "muteStatus")->text(), QStringLiteral("U"));
    main.muteStatus_Click();
    EXPECT_EQ(control<QPushButton>(main, "muteStatus")->text(), QStringLiteral("V"));
    EXPECT_TRUE(h.player->muted);
    main.muteStatus_Click();
    EXPECT_EQ(control<QPushButton>(main, "muteStatus")->text(), QStringLiteral("U"));
    EXPECT_FALSE(h.player->muted);
    EXPECT_EQ(h.player->calls,
              (QStringList{QStringLiteral("toggleMute"), QStringLiteral("toggleMute")}));
}

// Only mask 1 (left alone) applies the volume, and left with right (3) is refused; when muted, the
// player is unmuted before the volume is set.
TEST_F(Transport, TheVolumeFollowsTheSliderOnlyWithTheLeftButtonAndUnmutesFirst) {
    const struct {
        int mask;
        bool muted;
        QStringList calls;
    } cases[] = {
        {1, false, {"setVolume(70)"}},
        {0, false, {}},
        {2, false, {}},
        {4, false, {}},
        {3, false, {}},  // left and right together
        {1, true, {"toggleMute", "setVolume(70)"}},
        {2, true, {}},
    };
    MainForm& main = h.main();
    for (const auto& c : cases) {
        // A click brings the mute state to the case's value before forget(), so its toggleMute is
        // not counted.
        if ((control<QPushButton>(main, "muteStatus")->text() == QLatin1String("V")) != c.muted)
            main.muteStatus_Click();
        // The move sends the volume already set, so the expected call is setVolume(70).
        h.program->playback().setVolume(70);
        forget();
        main.volumeSlider_MouseMove(c.mask, 0, 10, 10);
        const std::string which = "mask " + std::to_string(c.mask) + (c.muted ? " muted" : "");
        EXPECT_EQ(h.player->calls, c.calls) << which;
        // A refused move leaves the caption as it was, so a muted case with no calls stays "V".
        EXPECT_EQ(control<QPushButton>(main, "muteStatus")->text(),
                  c.muted && c.calls.isEmpty() ? QStringLiteral("V") : QStringLiteral("U"))
            << which;
    }
}

TEST_F(Transport, MovingTheMouseOverTheSliderAppliesTheVolumeOnlyWhileTheLeftButtonIsDown) {
    QSlider* slider = control<QSlider>(h.main(), "volumeSlider");
    slider->setValue(30);
    // The centre of the slider, so the events land on it.
    const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
    auto move = [&](Qt::MouseButtons buttons) {
        // The held buttons go in the buttons argument; the button argument is NoButton, as a move
        // changes no button.
        QMouseEvent event(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &event);
    };
    move(Qt::NoButton);
    move(Qt::RightButton);
    // Moves with no button or with the right button make no player call.
    EXPECT_TRUE(h.player->calls.isEmpty());
    move(Qt::LeftButton);
    // Compared with the slider's value after the move rather than the 30 set above.
    EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("setVolume(%1)").arg(slider->value())});
    EXPECT_EQ(h.player->vol, slider->value());
}

TEST_F(Transport, FullScreenSwitchesThePlayersFullScreen) {
    h.main().FullScreen();
    // The first switch goes to full screen (1); the menu entry below uses the same command to go
    // back (0).
    EXPECT_EQ(h.player->calls, (QStringList{QStringLiteral("setFullScreen(1)")}));
    EXPECT_TRUE(h.player->isFullScreen);
    // The Edit menu's entry runs the same command: back to the window.
    control<QAction>(h.options(), "fullScreenMenu")->trigger();
    EXPECT_FALSE(h.player->isFullScreen);
    EXPECT_EQ(h.player->calls, (QStringList{QStringLiteral("setFullScreen(1)"),
                                            QStringLiteral("setFullScreen(0)")}));
}

}  // namespace
}  // namespace vidora::test
