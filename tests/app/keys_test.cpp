// Keys, the wheel and double clicks of the two windows and the full-screen video, against the
// fake player: every input runs the procedure of the matching skin button.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace vidora::test {
namespace {

// The three conditions `state` puts the fake player in before each input: nothing loaded, a disc
// playing, or a disc paused at the same point.
enum class State { Idle, Playing, Paused };

// Each test sets a state, sends one input with `key`, the wheel or a click, and compares the calls
// the fake player recorded against the calls the matching skin button would make.
class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        // Stopped so that no timeout of this timer runs between an input and the check of what it
        // caused.
        control<QTimer>(h.main(), "movieTimer")->stop();
        // Two audio tracks, a "Disable" subtitle at -1 plus stream 32, and three chapters: from
        // 128, -1 and chapter 0, the A, V and Page Down keys each have a next choice to pick (129,
        // 32, chapter 1).
        h.player->audio = {{128, QStringLiteral("English")}, {129, QStringLiteral("Deutsch")}};
        h.player->subtitles = {{-1, QStringLiteral("Disable")}, {32, QString()}};
        h.player->chapterList = {{0, QString()}, {1, QString()}, {2, QString()}};
    }
    // Sets every field the keys read, so each case starts from the same point whatever the
    // previous case did. Idle means no title, position -1 and chapter -1; Playing and Paused both
    // stand at 30 of 60 seconds in chapter 0 with audio 128. The volume of 50 makes five steps up
    // read 51 to 55.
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
        // Clicking toggles the mute, so the player is left with the button showing "U"; a muted
        // player would make the volume keys call nothing.
        if (control<QPushButton>(h.main(), "muteStatus")->text() != QLatin1String("U"))
            h.main().muteStatus_Click();
        // Cleared last, so the setVolume and mute calls made here are not counted as the input's.
        h.player->calls.clear();
        h.player->notices.clear();
        h.journal.clear();
    }
    // Sent synchronously, so the calls it causes are recorded before the next line checks them.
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
    // Every case runs in all three windows, with the state reset before each, since a key must do
    // the same wherever it is pressed.
    for (const auto& [where, window] : windows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in the " + where);
            state(c.state);
            key(window, c.key);
            EXPECT_EQ(h.player->calls, c.calls);
        }
    }
}

// With the fake's discMenu flag set, the arrows and Return/Enter become navigate calls; without
// it, Return does nothing and the arrows keep their volume and seek meanings.
TEST_F(Keys, OnADiscsMenuTheArrowsAndReturnAreItsRemote) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool menu;
        QStringList calls;
    } cases[] = {
        {"up", Qt::Key_Up, Qt::NoModifier, true, {"navigate(up)"}},
        {"down", Qt::Key_Down, Qt::NoModifier, true, {"navigate(down)"}},
        {"left", Qt::Key_Left, Qt::NoModifier, true, {"navigate(left)"}},
        {"right", Qt::Key_Right, Qt::NoModifier, true, {"navigate(right)"}},
        {"return", Qt::Key_Return, Qt::NoModifier, true, {"navigate(activate)"}},
        {"the keypad's enter", Qt::Key_Enter, Qt::KeypadModifier, true, {"navigate(activate)"}},
        {"space still pauses", Qt::Key_Space, Qt::NoModifier, true, {"pause"}},
        {"return outside a menu", Qt::Key_Return, Qt::NoModifier, false, {}},
        {"down outside a menu",
         Qt::Key_Down,
         Qt::NoModifier,
         false,
         {"setVolume(49)", "setVolume(48)", "setVolume(47)", "setVolume(46)", "setVolume(45)"}},
        {"right outside a menu", Qt::Key_Right, Qt::NoModifier, false, {"shuttle(5)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state(State::Playing);
        h.player->discMenu = c.menu;
        key(&h.bar(), c.key, c.modifiers);
        EXPECT_EQ(h.player->calls, c.calls);
    }

    // The wheel is no key of the remote: on a menu too it changes the volume.
    state(State::Playing);
    h.player->discMenu = true;
    h.main().VideoWheel(-1);
    EXPECT_EQ(control<QSlider>(h.main(), "volumeSlider")->value(), 45);
}

// Ctrl+S and the media Stop key both stop; `state` is called again between them so the second
// check sees only its own call.
TEST_F(Keys, CtrlKeysRunTheControlBarsCommands) {
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("FILM")}};
    h.program->drives.currentDrive = QStringLiteral("/dev/sr0");
    const auto ctrl = [&](int code) { key(&h.main(), code, Qt::ControlModifier); };

    state(State::Playing);
    ctrl(Qt::Key_S);
    EXPECT_EQ(h.player->calls, QStringList{"stop"});
    state(State::Playing);
    key(&h.bar(), Qt::Key_MediaStop);
    EXPECT_EQ(h.player->calls, QStringList{"stop"});

    // The tray key opens, then closes, the tray of the drive last chosen.
    ctrl(Qt::Key_E);
    key(&h.bar(), Qt::Key_Eject);
    EXPECT_EQ(h.tray.requests, (QStringList{"/dev/sr0:open", "/dev/sr0:close"}));

    // Ctrl+O asks for a disc image (cancelled here).
    ctrl(Qt::Key_O);
    EXPECT_EQ(h.discFileDialog.requests.size(), 1u);

    // F1 opens the help page of the active language.
    QFile help(h.appDir.path() + QStringLiteral("/English.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    key(&h.bar(), Qt::Key_F1);
    ASSERT_EQ(h.shellOpen.requests.size(), 1u);
    EXPECT_TRUE(h.shellOpen.requests[0].target.endsWith(QLatin1String("/English.html")));

    // Ctrl+Q ends the program as the exit button does.
    ctrl(Qt::Key_Q);
    EXPECT_EQ(h.exitCode, 0);
}

// Every case expects one popup or modal window, named by class and, for a menu, its items joined
// by '|'.
TEST_F(Keys, CtrlKeysOpenTheMenusAndWindows) {
    // Whatever opens is noted and closed again, as the user would.
    QString shown;
    // Every 10 ms the timer notes and closes whatever popup or modal window is up. A menu or
    // dialog that waits until it is closed thus lets `key` return, and the check sees what opened.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* up = QApplication::activePopupWidget() != nullptr
                          ? QApplication::activePopupWidget()
                          : QApplication::activeModalWidget();
        if (up == nullptr) return;
        shown = QLatin1String(up->metaObject()->className());
        if (auto* menu = qobject_cast<QMenu*>(up)) {
            // A separator has empty text, so the drive menu reads "FILM (/dev/sr0)||Open disc
            // image...": the drive, a separator, then the image entry.
            for (const QAction* item : menu->actions()) shown += QLatin1Char('|') + item->text();
        }
        up->close();
    });
    closer.start();
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("FILM")}};
    state(State::Playing);
    const struct {
        const char* name;
        QWidget* to;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString shown;
    } cases[] = {
        {"drive menu", &h.bar(), Qt::Key_D, Qt::ControlModifier,
         "QMenu|FILM (/dev/sr0)||Open disc image..."},
        {"tracks menu", h.player->widget(), Qt::Key_T, Qt::ControlModifier,
         "QMenu|Audio|Subtitles|Chapters"},
        {"options", &h.main(), Qt::Key_Comma, Qt::ControlModifier, "vidora::OptionsDialog"},
        {"about", &h.bar(), Qt::Key_F1, Qt::ShiftModifier, "vidora::AboutForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        key(c.to, c.key, c.modifiers);
        EXPECT_EQ(shown, c.shown);
    }
}

// Stands for a skin's scene: takes the keys it is given when `takes` says so, as a focused
// button does with Space and Return, and leaves them otherwise (a focused seek bar).
class SceneKeys : public QObject {
public:
    bool takes = true;
    QList<int> taken;

protected:
    // Returning true stops the key before it reaches the window's own handling; returning false,
    // when `takes` is off, lets it pass on unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !takes) return false;
        taken << static_cast<QKeyEvent*>(event)->key();
        return true;
    }
};

// The filter sits on the skin's widget, so it sees the bar's keys before the program does. Only
// whether `focusedControl` is set decides whether Space and Return go to it.
TEST_F(Keys, SpaceAndReturnGoFirstToTheSkinControlThatHoldsTheFocus) {
    state(State::Playing);
    h.player->discMenu = true;
    QWidget* bar = h.guiSkin->widget();
    SceneKeys scene;
    bar->installEventFilter(&scene);

    // Without a focused control the keys are the program's.
    key(bar, Qt::Key_Space);
    EXPECT_EQ(h.player->calls, QStringList{"pause"});
    EXPECT_TRUE(scene.taken.isEmpty());

    state(State::Playing);
    h.player->discMenu = true;
    h.guiSkin->focusedControl = true;
    key(bar, Qt::Key_Space);
    key(bar, Qt::Key_Return);
    key(bar, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(scene.taken, (QList<int>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}));
    EXPECT_TRUE(h.player->calls.isEmpty());
    // The other keys stay the program's, and so do the other window's.
    key(bar, Qt::Key_Down);
    key(&h.main(), Qt::Key_Return);
    key(h.player->widget(), Qt::Key_Space);
    EXPECT_EQ(h.player->calls, (QStringList{"navigate(down)", "navigate(activate)", "pause"}));

    // A focused control that leaves the key hands it on to its window: the program's again.
    state(State::Paused);
    scene.takes = false;
    key(bar, Qt::Key_Space);
    EXPECT_EQ(h.player->calls, QStringList{"play"});
}

// The journal records waits: playing a paused disc with Space and a snapshot with S each wait 500
// ms, as their buttons do.
TEST_F(Keys, TheWaitsOfTheButtonsHoldForKeysToo) {
    state(State::Paused);
    key(&h.bar(), Qt::Key_Space);
    EXPECT_EQ(h.journal, QStringList{"wait(500)"});
    state(State::Playing);
    key(&h.main(), Qt::Key_S);
    EXPECT_EQ(h.journal, QStringList{"wait(500)"});
}

// Shift+S is a burst and T a thumbnail sheet, not a snapshot; with no picture on screen and no
// second player to take a title's frames (the fake has neither) each says so and asks the
// player for nothing.
TEST_F(Keys, ShiftSAndTCaptureMoreThanOneFrameOrSayWhyNot) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString notice;
    } cases[] = {
        {Qt::Key_S, Qt::ShiftModifier, "Nothing to capture: there is no picture"},
        {Qt::Key_T, Qt::NoModifier, "A thumbnail sheet needs a title that plays"},
    };
    // Each input must give exactly one notice and no call to the player, and show no message box,
    // since the fake offers neither a picture nor a second player.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice.toStdString());
        state(State::Playing);
        key(&h.main(), c.key, c.modifiers);
        EXPECT_TRUE(h.player->calls.isEmpty()) << h.player->calls.join(' ').toStdString();
        EXPECT_EQ(h.player->notices, QStringList{c.notice});
        EXPECT_TRUE(h.messages.shown.empty());
    }
}

// From 98, Up makes only two calls, 99 and 100: the steps stop at the top, and the skin's text
// follows. Once muted, Down calls nothing and the button keeps showing "V".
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

// The hint shows only on entering full screen; leaving with Escape adds none, so one notice
// remains.
TEST_F(Keys, EscapeLeavesFullScreenAndFullScreenSaysHow) {
    state(State::Playing);
    key(h.player->widget(), Qt::Key_F);
    EXPECT_TRUE(h.player->isFullScreen);
    EXPECT_EQ(h.player->notices, QStringList{"Press Esc or double-click to leave full screen"});
    key(h.player->widget(), Qt::Key_Escape);
    EXPECT_FALSE(h.player->isFullScreen);
    EXPECT_EQ(h.player->notices.size(), 1);  // no hint on the way back
}

// Keys with modifiers the program does not map, keys sent to a widget outside the program, and
// keys sent while a modal dialog is active all reach the player as no call.
TEST_F(Keys, KeysWithModifiersOrForOtherWindowsPassUntouched) {
    state(State::Playing);
    key(&h.main(), Qt::Key_M, Qt::ControlModifier);
    key(&h.main(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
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

// A notch is 120 of angle and five volume steps: 120 takes 50 to 55. Then -60 is held, and with
// -180 it makes -240, two notches, taking 55 to 45.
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
