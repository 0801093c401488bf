// The playback logic on its own: the transport's rules, the progress tick's texts and the
// loading state, against the fake player, with no window and no program around them.
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "playback/PlaybackLogicBed.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vidora::test {
namespace {

class PlaybackLogic : public ::testing::Test, protected PlaybackLogicBed {
protected:
    void SetUp() override {
        QDir().mkpath(appDir.filePath(QStringLiteral("Lang")));
        for (const char* pack : {"English.ini", "German.ini"})
            QFile::copy(sourceDir() + QStringLiteral("/resources/lang/") + QLatin1String(pack),
                        appDir.filePath(QStringLiteral("Lang/") + QLatin1String(pack)));
        settings.languageFile = QStringLiteral("English.ini");
        settings.disableScreenSaver = 1;
    }
    // The player's reads: how many items, whether it plays, where, and of how long a title.
    void player(int count, bool playing, float position, int seconds = 30, int length = 60) {
        fake.count = count;
        fake.isPlaying = playing;
        fake.pos = position;
        fake.seconds = seconds;
        fake.total = length;
        fake.isFullScreen = false;
        fake.calls.clear();
        journal.clear();
    }
};

// Each command against each state of the player: what reaches the player and what waits.
TEST_F(PlaybackLogic, TheTransportsRulesAsATable) {
    enum Is { Idle, Loaded, Playing, Paused };
    const struct {
        const char* name;
        Is is;
        void (vidora::Transport::*command)();
        QStringList calls;
        QStringList waits;
    } cases[] = {
        {"play idle", Idle, &vidora::Transport::play, {}, {}},
        {"play loaded", Loaded, &vidora::Transport::play, {"play"}, {"wait(500)"}},
        {"play playing", Playing, &vidora::Transport::play, {}, {}},
        {"play paused", Paused, &vidora::Transport::play, {"play"}, {"wait(500)"}},
        {"pause playing", Playing, &vidora::Transport::pause, {"pause"}, {}},
        {"pause paused", Paused, &vidora::Transport::pause, {}, {}},
        {"pause idle", Idle, &vidora::Transport::pause, {}, {}},
        {"play-pause playing", Playing, &vidora::Transport::playPause, {"pause"}, {}},
        {"play-pause paused", Paused, &vidora::Transport::playPause, {"play"}, {"wait(500)"}},
        {"stop playing", Playing, &vidora::Transport::stop, {"stop"}, {"wait(500)"}},
        {"stop idle", Idle, &vidora::Transport::stop, {}, {}},
        {"forward playing", Playing, &vidora::Transport::forward, {"shuttle(5)"}, {}},
        {"forward paused", Paused, &vidora::Transport::forward, {"shuttle(5)"}, {}},
        {"rewind paused", Paused, &vidora::Transport::rewind, {"shuttle(-5)"}, {}},
        {"rewind idle", Idle, &vidora::Transport::rewind, {}, {}},
        {"frame step playing", Playing, &vidora::Transport::frameStep, {"nextFrame"}, {}},
        {"frame step idle", Idle, &vidora::Transport::frameStep, {}, {}},
        {"full screen", Playing, &vidora::Transport::toggleFullScreen, {"setFullScreen(1)"}, {}},
        {"leave full screen in a window", Playing, &vidora::Transport::leaveFullScreen, {}, {}},
    };
    for (const auto& c : cases) {
        player(c.is == Idle ? 0 : 1, c.is == Playing,
               c.is == Idle || c.is == Loaded ? -1.0f : 0.5f);
        state.setTransportEnabled(c.is == Playing || c.is == Paused);
        state.setTimeText(QString());  // not loading
        (transport.*c.command)();
        EXPECT_EQ(fake.calls, c.calls) << c.name;
        EXPECT_EQ(journal, c.waits) << c.name;
    }
}

// The first start after idle shows the loading state until a time replaces it; a disc that is
// loading is not stopped, and loading is a state, whatever language shows it.
TEST_F(PlaybackLogic, LoadingLastsUntilTheTimeShowsAndOutlivesALanguageChange) {
    player(1, false, -1.0f);
    transport.play();
    EXPECT_TRUE(state.loading());
    EXPECT_EQ(captions.SetCaptionfromINI(keys::kLoading), QStringLiteral("LOADING..."));
    settings.languageFile = QStringLiteral("German.ini");
    EXPECT_EQ(captions.SetCaptionfromINI(keys::kLoading), QStringLiteral("WIRD GELADEN..."));
    player(1, false, -1.0f);
    transport.stop();
    EXPECT_TRUE(fake.calls.isEmpty());
    EXPECT_TRUE(state.loading());

    fake.isPlaying = true;
    fake.pos = 0.0f;
    fake.seconds = 0;
    progress.tick();
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.timeText(), QStringLiteral("00:00:00/00:01:00"));
    EXPECT_TRUE(state.transportEnabled());
    EXPECT_FALSE(state.covered());
}

// What the tick makes of the player: the time text, the knob, the length, only while playing or
// just after a paused seek; the reset at the first idle tick; the screen saver while playing.
TEST_F(PlaybackLogic, TheTicksTextsFollowThePlayer) {
    const struct {
        int seconds;
        int length;
        float position;
        const char* time;
        const char* knob;
    } cases[] = {
        {0, 60, 0.0f, "00:00:00/00:01:00", "0"},
        {30, 60, 0.5f, "00:00:30/00:01:00", "50"},
        {3725, 8100, 0.125f, "01:02:05/02:15:00", "12.5"},
        {360000, 480000, 0.75f, "100:00:00/133:20:00", "75"},
    };
    for (const auto& c : cases) {
        player(1, true, c.position, c.seconds, c.length);
        progress.tick();
        EXPECT_EQ(state.timeText(), QLatin1String(c.time));
        EXPECT_EQ(state.knobText(), QLatin1String(c.knob));
        EXPECT_EQ(state.totalSeconds(), c.length);
    }
    EXPECT_TRUE(screenSaver.inhibited());

    // Paused: the ticks leave the time alone; the new picture after a seek shows its place.
    player(1, false, 0.25f, 15, 60);
    progress.tick();
    progress.seek(0.25f);
    EXPECT_EQ(fake.calls, QStringList{QStringLiteral("setPosition(0.25)")});
    progress.tick();
    EXPECT_EQ(state.timeText(), QStringLiteral("100:00:00/133:20:00"));
    EXPECT_FALSE(screenSaver.inhibited());
    Q_EMIT fake.videoFrame();
    EXPECT_EQ(state.timeText(), QStringLiteral("00:00:15/00:01:00"));
    EXPECT_EQ(state.knobText(), QStringLiteral("25"));

    // The first idle tick resets once; the cover comes back on every idle tick.
    player(0, false, -1.0f, 0, 0);
    state.setProgress(30);
    progress.tick();
    EXPECT_FALSE(state.transportEnabled());
    EXPECT_EQ(state.timeText(), QString());
    EXPECT_EQ(state.knobText(), QString());
    EXPECT_EQ(state.progress(), 0);
    EXPECT_TRUE(state.covered());
    state.setTimeText(QStringLiteral("kept"));
    state.setCovered(false);
    progress.tick();
    EXPECT_EQ(state.timeText(), QStringLiteral("kept"));
    EXPECT_TRUE(state.covered());
}

// Volume and mute: the skin's steps stop at the bounds and do nothing while muted; the slider
// unmutes a muted player first.
TEST_F(PlaybackLogic, VolumeStepsAndTheSlider) {
    state.setVolume(99);
    transport.volumeStep(+1);
    transport.volumeStep(+1);
    EXPECT_EQ(state.volume(), 100);
    EXPECT_EQ(fake.calls, QStringList{QStringLiteral("setVolume(100)")});
    fake.calls.clear();
    transport.toggleMute();
    EXPECT_TRUE(state.muted());
    transport.volumeStep(-1);
    EXPECT_EQ(state.volume(), 100);
    transport.setVolume(40);
    EXPECT_FALSE(state.muted());
    EXPECT_EQ(fake.calls, (QStringList{"toggleMute", "toggleMute", "setVolume(40)"}));
}

}  // namespace
}  // namespace vidora::test
