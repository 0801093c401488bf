// Keys, the wheel and double clicks of the two windows and the full-screen video, against the
// fake player: every input runs the procedure of the matching skin button.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vidora::test {
namespace {

enum class State { Idle, Playing, Paused };

class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        control<QTimer>(h.main(), "movieTimer")->stop();
        h.player->audio = {{128, QStringLiteral("English")}, {129, QStringLiteral("Deutsch")}};
        h.player->subtitles = {{-1, QStringLiteral("Disable")}, {32, QString()}};
        h.player->chapterList = {{0, QString()}, {1, QString()}, {2, QString()}};
    }
    void state(State s) {
        h.player->count = s == State::Idle ? 0 : 1;
        h.player->isPlaying = s == State::Playing;
        h.player->pos = s == State::Idle ? -1.0f : 0.5f;
        h.player->total = 60;
        h.player->seconds = s == State::Idle ? 0 : 30;
        h.player->audioId = s == State::Idle ? -1 : 128;
        h.player->subtitleId = -1;
        h.player->chapterIndex = s == State::Idle ? -1 : 0;
        h.player->isFullScreen = false;
        h.program->playback().setTransportEnabled(s != State::Idle);
        h.program->playback().setVolume(50);
        if (control<QPushButton>(h.main(), "muteStatus")->text() != QLatin1String("U"))
            h.main().muteStatus_Click();
        h.player->calls.clear();
        h.player->notices.clear();
        h.journal.clear();
    }
    static void key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(to, &press);
    }

    ProgramHarness h;
};

TEST_F(Keys, EachKeyRunsItsButtonsProcedure) {
    const QStringList volumeUp{"setVolume(51)", "setVolume(52)", "setVolume(53)", "setVolume(54)",
                               "setVolume(55)"};
    const QStringList fullScreen{"setFullScreen(1)"};
    const struct {
        const char* name;
        int key;
        State state;
        QStringList calls;
    } cases[] = {
        {"space plays a paused disc", Qt::Key_Space, State::Paused, {"play"}},
        {"space pauses a playing disc", Qt::Key_Space, State::Playing, {"pause"}},
        {"space with nothing loaded", Qt::Key_Space, State::Idle, {}},
        {"left skips back", Qt::Key_Left, State::Playing, {"shuttle(-5)"}},
        {"right while paused", Qt::Key_Right, State::Paused, {"shuttle(5)"}},
        {"right with nothing open", Qt::Key_Right, State::Idle, {}},
        {"up: five volume steps", Qt::Key_Up, State::Playing, volumeUp},
        {"down",
         Qt::Key_Down,
         State::Idle,
         {"setVolume(49)", "setVolume(48)", "setVolume(47)", "setVolume(46)", "setVolume(45)"}},
        {"m mutes", Qt::Key_M, State::Playing, {"toggleMute"}},
        {"f full screen", Qt::Key_F, State::Playing, fullScreen},
        {"escape in the window does nothing", Qt::Key_Escape, State::Playing, {}},
        {"s snapshot", Qt::Key_S, State::Playing, {"takeSnapshot"}},
        {"period steps a frame", Qt::Key_Period, State::Paused, {"nextFrame"}},
        {"e steps a frame", Qt::Key_E, State::Playing, {"nextFrame"}},
        {"no frame to step", Qt::Key_E, State::Idle, {}},
        {"a: next audio track", Qt::Key_A, State::Playing, {"setAudioTrack(129)"}},
        {"v: next subtitle", Qt::Key_V, State::Paused, {"setSubtitleTrack(32)"}},
        {"page down: next chapter", Qt::Key_PageDown, State::Playing, {"setChapter(1)"}},
        {"page up in the first chapter", Qt::Key_PageUp, State::Playing, {}},
        {"a key of no command", Qt::Key_X, State::Playing, {}},
    };
    // The same through the main window, the control bar and the video area.
    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &h.main()}, {"control bar", &h.bar()}, {"video", h.player->widget()}};
    for (const auto& [where, window] : windows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in the " + where);
            state(c.state);
            key(window, c.key);
            EXPECT_EQ(h.player->calls, c.calls);
        }
    }
}

TEST_F(Keys, TheWaitsOfTheButtonsHoldForKeysToo) {
    state(State::Paused);
    key(&h.bar(), Qt::Key_Space);
    EXPECT_EQ(h.journal, QStringList{"wait(500)"});
    state(State::Playing);
    key(&h.main(), Qt::Key_S);
    EXPECT_EQ(h.journal, QStringList{"wait(500)"});
}

TEST_F(Keys, VolumeKeysKeepTheStepsRules) {
    // At the top nothing changes, and a muted player stays muted.
    state(State::Playing);
    h.program->playback().setVolume(98);
    key(&h.main(), Qt::Key_Up);
    EXPECT_EQ(h.player->calls, (QStringList{"setVolume(99)", "setVolume(100)"}));
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.volumeText1.text"), "Volume 100");
    state(State::Playing);
    h.main().muteStatus_Click();
    h.player->calls.clear();
    key(&h.main(), Qt::Key_Down);
    EXPECT_TRUE(h.player->calls.isEmpty());
    EXPECT_EQ(control<QPushButton>(h.main(), "muteStatus")->text(), "V");
}

TEST_F(Keys, EscapeLeavesFullScreenAndFullScreenSaysHow) {
    state(State::Playing);
    key(h.player->widget(), Qt::Key_F);
    EXPECT_TRUE(h.player->isFullScreen);
    EXPECT_EQ(h.player->notices, QStringList{"Press Esc or double-click to leave full screen"});
    key(h.player->widget(), Qt::Key_Escape);
    EXPECT_FALSE(h.player->isFullScreen);
    EXPECT_EQ(h.player->notices.size(), 1);  // no hint on the way back
}

TEST_F(Keys, KeysWithModifiersOrForOtherWindowsPassUntouched) {
    state(State::Playing);
    key(&h.main(), Qt::Key_S, Qt::ControlModifier);
    key(&h.bar(), Qt::Key_Space, Qt::AltModifier);
    QWidget stranger;
    key(&stranger, Qt::Key_Space);
    EXPECT_TRUE(h.player->calls.isEmpty());

    // A dialog of the program takes its own keys.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    key(&h.main(), Qt::Key_Space);
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(Keys, WheelOverTheVideoStepsTheVolumeAndDoubleClickTogglesFullScreen) {
    state(State::Playing);
    h.program->playback().setCovered(false);
    QWidget* video = h.player->widget();
    const auto wheel = [&](QWidget* to, int angle) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(to, &event);
    };
    const auto doubleClick = [&](QWidget* to) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    };
    wheel(video, 120);
    EXPECT_EQ(control<QSlider>(h.main(), "volumeSlider")->value(), 55);
    wheel(video, -60);  // half a notch waits for the other half
    EXPECT_EQ(control<QSlider>(h.main(), "volumeSlider")->value(), 55);
    wheel(video, -180);
    EXPECT_EQ(control<QSlider>(h.main(), "volumeSlider")->value(), 45);

    doubleClick(video);
    EXPECT_TRUE(h.player->isFullScreen);
    doubleClick(video);
    EXPECT_FALSE(h.player->isFullScreen);

    // While nothing plays the cover lies over the video: nothing to enlarge.
    state(State::Idle);
    h.program->playback().setCovered(true);
    doubleClick(control<QWidget>(h.main(), "logoHide"));
    EXPECT_FALSE(h.player->isFullScreen);
}

}  // namespace
}  // namespace vidora::test
