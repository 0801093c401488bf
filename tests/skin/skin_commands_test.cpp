// The commands the two skin movies raise: the control bar's vocabulary (gui_FSCommand) and the
// main skin's (player_FSCommand), run against a whole program on fakes.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <random>

namespace vidora::test {
namespace {

// These are the skin variables the tests read back: the control bar's elapsed time, its volume
// text and the disc name written on "open".
const QString kTimeText = QStringLiteral("_level0.main.sound.timeElapsed1.text");
const QString kVolumeText = QStringLiteral("_level0.main.sound.volumeText1.text");
const QString kDiscName = QStringLiteral("_level0.main.sound.dvdName.text");

// Every command either skin may send, as the skins spell them.
const QStringList kGuiCommands = {
    QStringLiteral("ID_FS_Ready"), QStringLiteral("ID_FS_drag"), QStringLiteral("ID_FS_exit"),
    QStringLiteral("drivers"),     QStringLiteral("vol+"),       QStringLiteral("vol-"),
    QStringLiteral("play"),        QStringLiteral("rewind"),     QStringLiteral("ff"),
    QStringLiteral("stop"),        QStringLiteral("pause"),      QStringLiteral("mute"),
    QStringLiteral("fullscreen"),  QStringLiteral("ID_FS_mini"), QStringLiteral("ID_FS _about"),
    QStringLiteral("option"),      QStringLiteral("snapshot"),   QStringLiteral("open"),
    QStringLiteral("navup"),       QStringLiteral("navdown"),    QStringLiteral("navleft"),
    QStringLiteral("navright"),    QStringLiteral("enter"),
};
// These two are all the main skin acts on; anything else sent to it must change nothing.
const QStringList kPlayerCommands = {QStringLiteral("ID_FS_drag"),
                                     QStringLiteral("IDC_FS_KnobReleased")};

// Everything a command could change, as one comparable list.
QStringList observe(ProgramHarness& h) {
    // Each entry renders one part of the program as text. Comparing two lists taken before and
    // after a command then exposes any change, and the failure message shows which part changed.
    MainForm& main = h.main();
    dvdBarForm& bar = h.bar();
    return {
        QStringLiteral("player calls: ") + h.player->calls.join(QStringLiteral(", ")),
        QStringLiteral("player state: %1 %2 %3 vol %4 muted %5 full %6")
            .arg(h.player->isPlaying)
            .arg(h.player->pos)
            .arg(h.player->seconds)
            .arg(h.player->vol)
            .arg(h.player->muted)
            .arg(h.player->isFullScreen),
        QStringLiteral("gui writes: ") + h.guiSkin->writes.join(QStringLiteral(", ")),
        QStringLiteral("player skin writes: ") + h.playerSkin->writes.join(QStringLiteral(", ")),
        QStringLiteral("tray: ") + h.tray.requests.join(QStringLiteral(", ")),
        QStringLiteral("journal: ") + h.journal.join(QStringLiteral(", ")),
        QStringLiteral("messages: %1").arg(h.messages.shown.size()),
        QStringLiteral("exit: %1").arg(h.exitCode ? QString::number(*h.exitCode) : QString()),
        QStringLiteral("doorOpen: %1").arg(h.program->trayDoor().open()),
        QStringLiteral("windows: main %1, bar %2, bar state %3")
            .arg(main.isVisible())
            .arg(bar.isVisible())
            .arg(int(bar.windowState())),
        QStringLiteral("controls: slider %1, mute %2, time '%3', progress %4, buttons %5")
            .arg(control<QSlider>(main, "volumeSlider")->value())
            .arg(control<QPushButton>(main, "muteStatus")->text(),
                 control<QLabel>(main, "timeElapsed")->text())
            .arg(control<QProgressBar>(main, "movieProgress")->value())
            .arg(control<QPushButton>(main, "playButton")->isEnabled()),
        QStringLiteral("current drive: ") + h.program->drives.currentDrive,
        QStringLiteral("drive queries: %1").arg(h.drives.queries),
    };
}

class SkinCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The program starts from valid settings; the records this produces are cleared by forget
        // at the end.
        h.writeConfig(h.validSettings());
        ASSERT_TRUE(h.start());
        // A pop-up menu opened by a command blocks in its own event loop; should a command
        // open one that a test does not expect, close it rather than hang.
        popupGuard.setInterval(50);
        // Every 50 ms the guard closes whatever pop-up is active and records it, so a test can
        // check afterwards that none appeared. A QTimer fires only while an event loop runs, which
        // includes a menu's own loop.
        QObject::connect(&popupGuard, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popupsClosed.append(popup);
                popup->close();
            }
        });
        popupGuard.start();
        // forget comes last so the calls and writes made while starting do not count against any
        // test.
        forget();
    }

    // A disc open in the player, at 50 s of 100 s, playing or paused, and seen playing.
    void openDisc(bool playing) {
        h.program->playback().setTransportEnabled(true);
        // 00:01:40 is 100 s, so the text, the position 0.5 and seconds 50 all describe the same
        // point.
        h.program->playback().setTimeText(QStringLiteral("00:00:50/00:01:40"));
        h.player->count = 1;
        h.player->isPlaying = playing;
        h.player->pos = 0.5f;
        h.player->total = 100;
        h.player->seconds = 50;
    }
    // Clears the records, so that a test sees only what the command under test did.
    void forget() {
        // Only the records are cleared; the player's state fields, such as playing, position and
        // volume, are kept.
        h.player->calls.clear();
        h.guiSkin->writes.clear();
        h.playerSkin->writes.clear();
        h.journal.clear();
        h.tray.requests.clear();
    }
    void gui(const QString& command, const QString& args = QString()) {
        // The command reaches the program as if the control bar's movie had raised it; the
        // argument defaults to an empty string.
        h.guiSkin->raise(command, args);
    }
    void skin(const QString& command, const QString& args = QString()) {
        h.playerSkin->raise(command, args);
    }

    ProgramHarness h;
    QTimer popupGuard;
    QList<QWidget*> popupsClosed;
};

TEST_F(SkinCommands, TransportAndNavigationCommandsReachThePlayer) {
    const struct {
        const char* command;
        bool playing;  // the disc's state before the command
        QStringList calls;
    } cases[] = {
        {"play", false, {"play"}},
        {"pause", true, {"pause"}},
        {"stop", true, {"stop"}},
        {"ff", true, {"shuttle(5)"}},
        {"rewind", true, {"shuttle(-5)"}},
        {"mute", true, {"toggleMute"}},
        {"fullscreen", true, {"setFullScreen(1)"}},
        {"snapshot", true, {"takeSnapshot"}},
        {"navup", true, {"navigate(up)"}},
        {"navdown", true, {"navigate(down)"}},
        {"navleft", true, {"navigate(left)"}},
        {"navright", true, {"navigate(right)"}},
        {"enter", true, {"navigate(activate)"}},
    };
    // openDisc and forget run before every case, so each command starts from the same state and
    // only its own calls are compared. "play" goes to a paused disc and the rest to a playing one.
    for (const auto& c : cases) {
        openDisc(c.playing);
        forget();
        gui(QLatin1String(c.command));
        EXPECT_EQ(h.player->calls, c.calls) << c.command;
    }
}

TEST_F(SkinCommands, OtherSpellingsAndUnknownCommandsChangeNothingAtAll) {
    QStringList texts = {
        QStringLiteral("ID_FS_about"),
        QStringLiteral("ID_FS_ready"),
        QStringLiteral("ID_FS_Exit"),
        QStringLiteral("ID_FS _exit"),
        QStringLiteral("IDC_FS_KnobReleased"),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("vol"),
        QStringLiteral("vol++"),
        QStringLiteral("volume+"),
        QStringLiteral("play\n"),
        QStringLiteral("nav up"),
        QStringLiteral("quit"),
        QStringLiteral("eject"),
        QStringLiteral("ID_FS_mini") + QChar(0),
    };
    // Every command of the control bar in other letter case, or with a blank around it.
    for (const QString& command : kGuiCommands) {
        // For "vol+" this adds "VOL+", "vol+", "vol+ ", " vol+" and, from the lines below, "Vol+".
        // Any of these that equals a real command is removed afterwards.
        texts << command.toUpper() << command.toLower() << command + QLatin1Char(' ')
              << QLatin1Char(' ') + command;
        QString flipped = command;
        // Swapping the case of the first letter only gives a text one letter away from the real
        // command; "ID_FS _about" becomes "iD_FS _about".
        flipped[0] = flipped[0].isUpper() ? flipped[0].toLower() : flipped[0].toUpper();
        texts << flipped;
    }
    // After duplicates go, texts that are exactly a real bar command are dropped (the lower-case
    // copy of "play", for example), leaving only near misses.
    texts.removeDuplicates();
    texts.removeIf([](const QString& t) { return kGuiCommands.contains(t); });
    // With 23 commands giving up to five variants each plus the fixed texts, well over 60 must
    // remain; fewer means the list was not built.
    ASSERT_GT(texts.size(), 60);

    openDisc(true);
    // With a drive chosen, a near miss acting like "open" would show up in the tray requests and
    // the door state.
    h.program->drives.currentDrive = QStringLiteral("/dev/sr0");
    const QStringList before = observe(h);
    for (const QString& text : texts) {
        // The argument "50" makes any near miss that acted as a seek show up in the player state.
        gui(text, QStringLiteral("50"));
        EXPECT_EQ(observe(h), before) << "control bar: '" << text.toStdString() << "'";
    }
    // The main skin gets the near misses and every bar command too, since only its own two
    // commands may act; those two are skipped.
    for (const QString& text : texts + kGuiCommands) {
        if (kPlayerCommands.contains(text)) continue;
        skin(text, QStringLiteral("50"));
        EXPECT_EQ(observe(h), before) << "main skin: '" << text.toStdString() << "'";
    }
    // A near miss of "drivers" or "option" that opened a menu would have been closed and recorded
    // by the guard.
    EXPECT_TRUE(popupsClosed.isEmpty());
}

TEST_F(SkinCommands, DraggingIsLeftToTheWindowSystemAndChangesNothingElse) {
    openDisc(true);
    const QStringList before = observe(h);
    gui(QStringLiteral("ID_FS_drag"));
    skin(QStringLiteral("ID_FS_drag"));
    EXPECT_EQ(observe(h), before);
}

TEST_F(SkinCommands, ReadyWritesTheEmptyTimeThenTheVolumeText) {
    // Volume 57 is set before the skin is ready, so the ready command must write "Volume 57"
    // rather than leave the skin's own "Volume".
    h.program->playback().setVolume(57);
    // A skin that has just loaded shows what it shows until the program writes.
    h.guiSkin->setVariable(kTimeText, QStringLiteral("00:00:07/00:10:00"));
    h.guiSkin->setVariable(kVolumeText, QStringLiteral("Volume"));
    forget();
    gui(QStringLiteral("ID_FS_Ready"), QStringLiteral("ignored"));
    // The order is fixed: the time text is emptied (nothing after "=") before the volume text is
    // written, and the argument "ignored" changes nothing.
    EXPECT_EQ(h.guiSkin->writes, (QStringList{kTimeText + QLatin1Char('='),
                                              kVolumeText + QStringLiteral("=Volume 57")}));
    // The state the skin draws is there too: sound on, nothing to play or capture yet.
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.mute"), "0");
    // No disc is open in this test, so play and snapshot are shown disabled and mute as off.
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.playEnabled"), "0");
    EXPECT_EQ(h.guiSkin->variable("_level0.main.sound.snapshotEnabled"), "0");
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(SkinCommands, VolumeStepsStopAtTheirBoundsAndWhileMuted) {
    const struct {
        const char* command;
        int before;
        bool muted;
        int after;  // equal to before: nothing at all happens
    } cases[] = {
        {"vol+", 50, false, 51}, {"vol-", 50, false, 49},   {"vol+", 99, false, 100},
        {"vol-", 1, false, 0},   {"vol+", 100, false, 100}, {"vol-", 0, false, 0},
        {"vol+", 50, true, 50},  {"vol-", 50, true, 50},
    };
    MainForm& main = h.main();
    for (const auto& c : cases) {
        // "V" on the mute button means muted and "U" unmuted. Clicking only when the text differs
        // from the case brings muting to the wanted state without toggling it twice.
        if ((control<QPushButton>(main, "muteStatus")->text() == QLatin1String("V")) != c.muted)
            main.muteStatus_Click();
        // The volume is set and the records cleared after any mute click, so the records hold only
        // the effect of the step.
        h.program->playback().setVolume(c.before);
        forget();

        h.guiSkin->raise(QLatin1String(c.command));
        const std::string which = c.command + std::to_string(c.before) + (c.muted ? " muted" : "");
        EXPECT_EQ(control<QSlider>(main, "volumeSlider")->value(), c.after) << which;
        EXPECT_EQ(control<QPushButton>(main, "muteStatus")->text(),
                  c.muted ? QStringLiteral("V") : QStringLiteral("U"))
            << which;
        // When the volume cannot change, neither the player nor the skin hears anything. Otherwise
        // there is exactly one setVolume and one volume text: for vol+ from 50, "setVolume(51)"
        // and "Volume 51".
        if (c.after == c.before) {
            EXPECT_TRUE(h.player->calls.isEmpty()) << which;
            EXPECT_TRUE(h.guiSkin->writes.isEmpty()) << which;
        } else {
            EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("setVolume(%1)").arg(c.after)})
                << which;
            EXPECT_EQ(h.guiSkin->writes,
                      QStringList{kVolumeText + QStringLiteral("=Volume %1").arg(c.after)})
                << which;
        }
    }
}

TEST_F(SkinCommands, OpenAlternatesTheTrayRequestsWhateverTheTrayDoes) {
    openDisc(true);
    h.program->drives.currentDrive = QStringLiteral("/dev/sr1");
    // Although /dev/sr1 is chosen, the first press still writes the no-drive text as the disc
    // name, stops playback once and marks the door open.
    gui(QStringLiteral("open"));
    EXPECT_TRUE(h.program->trayDoor().open());
    EXPECT_EQ(h.guiSkin->variable(kDiscName), QStringLiteral("<No DVD drive is selected>"));
    EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("stop")});
    // The fake tray never moves: the second press still asks for the other state.
    gui(QStringLiteral("open"));
    // The door flag flips back to closed from the presses alone, and each press stops the player
    // again.
    EXPECT_FALSE(h.program->trayDoor().open());
    EXPECT_EQ(h.tray.requests,
              (QStringList{QStringLiteral("/dev/sr1:open"), QStringLiteral("/dev/sr1:close")}));
    EXPECT_EQ(h.player->calls, (QStringList{QStringLiteral("stop"), QStringLiteral("stop")}));
}

TEST_F(SkinCommands, OpenWithNoDriveChosenStillWritesStopsAndFlips) {
    // The literal is the same whatever the language pack.
    AppSettings german = h.validSettings();
    german.languageFile = QStringLiteral("German.ini");
    h.writeConfig(german);
    // Reloading settings must leave no drive chosen, which the next assertion requires.
    h.program->settingsStore().load();
    ASSERT_TRUE(h.program->drives.currentDrive.isEmpty());
    gui(QStringLiteral("open"));
    EXPECT_EQ(h.guiSkin->writes,
              QStringList{kDiscName + QStringLiteral("=<No DVD drive is selected>")});
    EXPECT_EQ(h.player->calls, QStringList{QStringLiteral("stop")});
    EXPECT_TRUE(h.program->trayDoor().open());
    // With no drive chosen, the open request still goes out, with an empty device before the
    // colon.
    EXPECT_EQ(h.tray.requests, QStringList{QStringLiteral(":open")});
}

TEST_F(SkinCommands, MiniHidesBothWindowsAndRestoringTheBarBringsTheVideoBack) {
    ASSERT_TRUE(h.main().isVisible());
    ASSERT_TRUE(h.bar().isVisible());
    gui(QStringLiteral("ID_FS_mini"));
    // Minimising the bar and hiding the video window happen together on one command.
    EXPECT_TRUE(h.bar().isMinimized());
    EXPECT_FALSE(h.main().isVisible());
    // Whatever the window system delivers to the minimised bar keeps the video window hidden.
    h.bar().update();
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.main().isVisible());

    // Restoring the bar's state alone, with no command, must bring the video window back.
    h.bar().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_FALSE(h.bar().isMinimized());
}

TEST_F(SkinCommands, ExitEndsTheProcessAtOnceWithoutShuttingDown) {
    // The same command is tried while idle and while loading. exitCode and the records are reset
    // each round, so the second round shows the exit is not held back by loading.
    for (const bool loading : {false, true}) {
        if (loading) h.program->playback().setLoading();
        h.exitCode.reset();
        forget();
        h.guiSkin->raise(QStringLiteral("ID_FS_exit"));
        EXPECT_EQ(h.exitCode, 0);
        // The journal holds only endProcess: no shutdown step ran before it.
        EXPECT_EQ(h.journal, QStringList{QStringLiteral("endProcess")});
        // No window was closed on the way.
        EXPECT_TRUE(h.main().isVisible());
        EXPECT_TRUE(h.bar().isVisible());
        EXPECT_TRUE(h.player->calls.isEmpty());
    }
}

TEST_F(SkinCommands, DriversRebuildsTheDriveItemsAndPopsUpTheDriveMenu) {
    // The general guard is stopped so it cannot close the drive menu before this test's own timer
    // has read the items.
    popupGuard.stop();
    QStringList shownItems;
    QWidget* shownMenu = nullptr;
    QTimer closer;
    closer.setInterval(10);
    // Every 10 ms, when a QMenu is the active pop-up, the menu and the current drive items are
    // recorded and the menu is closed. Closing it ends the pop-up's own loop and lets the command
    // return.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        shownMenu = popup;
        for (QAction* item : controls<QAction>(h.options(), "dvdsList")) shownItems << item->text();
        popup->close();
    });

    // A drive with no label (nullopt) must be listed as "<Please insert a DVD>" followed by its
    // device.
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("FILM")},
                       {QStringLiteral("/dev/sr1"), std::nullopt},
                       {QStringLiteral("/dev/sr2"), QStringLiteral("HOLIDAY")}};
    closer.start();
    gui(QStringLiteral("drivers"));
    EXPECT_EQ(shownMenu, control<QMenu>(h.options(), "openMenu"));
    EXPECT_EQ(shownItems, (QStringList{QStringLiteral("FILM (/dev/sr0)"),
                                       QStringLiteral("<Please insert a DVD> (/dev/sr1)"),
                                       QStringLiteral("HOLIDAY (/dev/sr2)")}));

    // The next pop-up shows the drives as they are then.
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("OTHER")}};
    shownItems.clear();
    shownMenu = nullptr;
    gui(QStringLiteral("drivers"));
    EXPECT_EQ(shownMenu, control<QMenu>(h.options(), "openMenu"));
    EXPECT_EQ(shownItems, QStringList{QStringLiteral("OTHER (/dev/sr0)")});
    // One query per "drivers" command: the list is read afresh each time, not kept from the first
    // pop-up.
    EXPECT_EQ(h.drives.queries, 2);
    // Showing the menu chose nothing.
    EXPECT_TRUE(h.program->drives.currentDrive.isEmpty());
    EXPECT_TRUE(h.player->calls.isEmpty());
}

TEST_F(SkinCommands, KnobReleaseSeeksToTheArgumentsLeadingPercentage) {
    // How the leading number is read is the knob argument's own test; here, what the command
    // makes of it.
    const struct {
        QString args;
        float position;
    } cases[] = {
        {QStringLiteral("50"), 0.5f},
        {QStringLiteral("12.5%"), 0.125f},
        {QStringLiteral("150"), 1.5f},  // not clamped
        {QStringLiteral("-5"), -0.05f},
        {QStringLiteral("abc"), 0.0f},
        // Finite as a double, beyond single precision: no infinite position reaches the player.
        {QStringLiteral("1e300"), 0.0f},
        {QStringLiteral("-1e300"), 0.0f},
    };
    // Each case starts from position 0.9, so a position left unchanged would be caught. The
    // leading number is divided by 100: "12.5%" gives 0.125.
    for (const auto& c : cases) {
        openDisc(true);
        h.player->pos = 0.9f;
        forget();
        skin(QStringLiteral("IDC_FS_KnobReleased"), c.args);
        // Only the first 20 characters name the case in a failure message.
        const std::string which = c.args.left(20).toStdString();
        ASSERT_EQ(h.player->calls.size(), 1) << which;
        EXPECT_TRUE(h.player->calls[0].startsWith(QLatin1String("setPosition("))) << which;
        EXPECT_FLOAT_EQ(h.player->pos, c.position) << which;
    }
}

TEST_F(SkinCommands, RandomCommandsAndArgumentsNeverCrash) {
    // A fixed seed makes every run send the same texts, so a failure repeats.
    std::mt19937 random(20061);
    auto randomText = [&random](int maxLength) {
        QString text;
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(std::uniform_int_distribution<int>(0, 0x2FF)(random)));
        return text;
    };
    openDisc(true);
    const QStringList before = observe(h);
    for (int i = 0; i < 3000; ++i) {
        QString command = randomText(24);
        // Every third text is a real bar command with up to two random characters inserted. An
        // empty insert leaves the real command, which the check below skips.
        if (i % 3 == 0) {
            // Near misses: a real command with a random change.
            command = kGuiCommands[int(random() % kGuiCommands.size())];
            command.insert(int(random() % (command.size() + 1)), randomText(2));
        }
        if (kGuiCommands.contains(command) || kPlayerCommands.contains(command)) continue;
        const QString args = randomText(64);
        gui(command, args);
        skin(command, args);
    }
    // After all the random commands, the observed state must equal the state before them.
    EXPECT_EQ(observe(h), before);

    // The knob's release with any argument gives the player a finite position.
    for (int i = 0; i < 2000; ++i) {
        QString args = randomText(40);
        // Half the arguments start with a whole number from -400 to 400, so seeks with real
        // numbers happen alongside pure junk.
        if (i % 2 == 0)
            args.prepend(QString::number(std::uniform_int_distribution<int>(-400, 400)(random)));
        skin(QStringLiteral("IDC_FS_KnobReleased"), args);
        // ASSERT stops at the first non-finite position and prints the argument that caused it.
        ASSERT_TRUE(std::isfinite(h.player->pos)) << args.toStdString();
    }
}

}  // namespace
}  // namespace vidora::test
