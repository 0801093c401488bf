// The screen saver is kept away only while a disc plays with the setting on, and let back
// when playing stops, pauses or fails, and when the program ends.
#include "Controls.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

namespace vidora::test {
namespace {

// The journal entries the fake screen saver records; changes() selects them by their shared
// "screensaver." prefix, so both names must keep that prefix.
const QString kInhibit = QStringLiteral("screensaver.inhibit");
const QString kRelease = QStringLiteral("screensaver.release");

// Each test starts one harness with the chosen disableScreenSaver value and stops the movie timer,
// so only the test's own tick() calls advance the playback state.
class ScreenSaverWhilePlaying : public ::testing::Test {
protected:
    // The config is written before start(), so the started program sees the chosen setting.
    void startWith(std::int16_t disableScreenSaver) {
        AppSettings settings = h.validSettings();
        settings.disableScreenSaver = disableScreenSaver;
        h.writeConfig(settings);
        ASSERT_TRUE(h.start());
        // With the timer stopped, each journal entry comes from a known tick, so every expectation
        // covers one step.
        control<QTimer>(h.main(), "movieTimer")->stop();  // the test ticks
        // One loaded playlist entry and a length of 100, so Play has something to start.
        h.player->count = 1;
        h.player->total = 100;
    }
    // The screen-saver entries of the journal since the last call.
    QStringList changes() {
        // The filter keeps the screen-saver entries in order, and clearing the journal makes the
        // next call return only what happened after this one.
        const QStringList seen = h.journal.filter(QStringLiteral("screensaver."));
        h.journal.clear();
        return seen;
    }
    // Runs the timer handler twice, so an expectation of a single entry per tick also shows that a
    // repeated tick adds no second inhibit or release.
    void tick() {
        h.main().movieTimer_Timer();
        h.main().movieTimer_Timer();
    }

    ProgramHarness h;
};

// Because changes() clears the journal, each expectation sees only the transitions of its own
// step: inhibit and release alternate and never repeat.
TEST_F(ScreenSaverWhilePlaying, KeptAwayOnlyWhilePlaying) {
    startWith(1);
    MainForm& main = h.main();
    tick();
    EXPECT_EQ(changes(), QStringList());  // idle

    main.playButton_Click();
    tick();
    EXPECT_EQ(changes(), QStringList{kInhibit});
    // The inhibit must carry a non-empty reason.
    EXPECT_FALSE(h.screenSaver.reason.isEmpty());

    main.pauseButton_Click();
    tick();
    EXPECT_EQ(changes(), QStringList{kRelease});

    main.playButton_Click();
    tick();
    EXPECT_EQ(changes(), QStringList{kInhibit});

    // Skipping while paused never lets a tick see playing.
    main.pauseButton_Click();
    tick();
    main.ffButton_Click();
    tick();
    // Pause, tick, fast-forward, tick gives one release and no inhibit: fast-forward on a paused
    // disc does not show up as playing.
    EXPECT_EQ(changes(), QStringList{kRelease});

    main.playButton_Click();
    tick();
    main.stopButton_Click();
    tick();
    // Play and Stop fall in one window, so both transitions show, inhibit first.
    EXPECT_EQ(changes(), (QStringList{kInhibit, kRelease}));

    main.playButton_Click();
    tick();
    // A failure reported by the player, rather than a button, also releases on the next tick.
    h.player->failPlayback();
    tick();
    EXPECT_EQ(changes(), (QStringList{kInhibit, kRelease}));
}

TEST_F(ScreenSaverWhilePlaying, AStartThatFailsNeverKeepsItAway) {
    startWith(1);
    h.player->failPlay = true;
    h.main().playButton_Click();
    tick();
    // The error message can arrive after the click returns, so the test waits for it before the
    // last tick.
    EXPECT_TRUE(waitUntil([&] { return !h.messages.shown.empty(); }, 5000));
    tick();
    EXPECT_EQ(changes(), QStringList());
    // Both the journal and the fake's own flag show that no inhibit happened.
    EXPECT_FALSE(h.screenSaver.inhibited);
}

TEST_F(ScreenSaverWhilePlaying, OnlyTheSettingOneKeepsItAway) {
    // Zero, negative and other positive values must not inhibit; each gets a fresh harness because
    // the setting is written before start().
    for (const std::int16_t setting : {0, -1, 2}) {
        ProgramHarness other;
        AppSettings settings = other.validSettings();
        settings.disableScreenSaver = setting;
        other.writeConfig(settings);
        ASSERT_TRUE(other.start());
        other.player->count = 1;
        other.main().playButton_Click();
        // A single timer call, without the stopped timer of the fixture.
        other.main().movieTimer_Timer();
        EXPECT_FALSE(other.screenSaver.inhibited) << setting;
    }
}

TEST_F(ScreenSaverWhilePlaying, LetBackWhenTheProgramEnds) {
    // Three ways of ending the program, each tried in its own started harness.
    const struct {
        const char* how;
        std::function<void(ProgramHarness&)> end;
    } endings[] = {
        {"main window closed", [](ProgramHarness& p) { p.main().close(); }},
        {"exit from the bar",
         [](ProgramHarness& p) { p.bar().gui_FSCommand(QStringLiteral("ID_FS_exit"), QString()); }},
        {"program destroyed", [](ProgramHarness& p) { p.program.reset(); }},
    };
    for (const auto& ending : endings) {
        ProgramHarness p;
        AppSettings settings = p.validSettings();
        settings.disableScreenSaver = 1;
        p.writeConfig(settings);
        ASSERT_TRUE(p.start());
        p.player->count = 1;
        p.main().playButton_Click();
        p.main().movieTimer_Timer();
        ASSERT_TRUE(p.screenSaver.inhibited) << ending.how;
        // Cleared after the inhibit, so the release found below belongs to the ending.
        p.journal.clear();
        ending.end(p);
        EXPECT_FALSE(p.screenSaver.inhibited) << ending.how;
        // Before the process goes.
        const qsizetype ended = p.journal.indexOf(QStringLiteral("endProcess"));
        // Not every ending records endProcess; when one does, the release must come before it.
        if (ended >= 0) {
            EXPECT_LT(p.journal.indexOf(kRelease), ended) << ending.how;
        }
    }
}

}  // namespace
}  // namespace vidora::test
