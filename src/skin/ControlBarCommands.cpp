// The commands of the control-bar skin. Commands match whole and case-sensitively; anything
// else is ignored.
#include "app/MainForm.h"
#include "app/Program.h"
#include "drives/TrayDoor.h"
#include "playback/DiscResume.h"
#include "playback/ScreenSaverRule.h"
#include "playback/Transport.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"
#include "skin/HotkeyEmulation.h"
#include "skin/SkinVariableNames.h"
#include "skinhost/SkinMovie.h"

#include <QCursor>

#include <array>

namespace vidora {

namespace {

// Maps a remote-navigation command from the skin to the name of the hotkey variable it sets and
// the key code written there.
struct NavigationKey {
    const char* command;
    const char* action;
    int code;
};

// The five commands handled by the fallback loop in gui_FSCommand; any command not listed here and
// not matched earlier is ignored.
constexpr std::array<NavigationKey, 5> kNavigationKeys{{
    {"navup", "key-nav-up", 'u'},
    {"navdown", "key-nav-down", 'd'},
    {"navleft", "key-nav-left", 'l'},
    {"navright", "key-nav-right", 'r'},
    {"enter", "key-nav-activate", 'a'},
}};

}  // namespace

QPoint dvdBarForm::menuPlace() const {
    const QPoint pointer = QCursor::pos();
    // Both rectangles are in global coordinates; for the 485 by 301 bar, the fallback is local
    // (242, 150) mapped to the screen.
    return frameGeometry().contains(pointer) ? pointer : mapToGlobal(rect().center());
}

// Each branch compares the whole command string exactly, and the skin's argument string is never
// used.
void dvdBarForm::gui_FSCommand(const QString& command, const QString& /*args*/) {
    MainForm& main = program_.mainForm();
    Transport& transport = program_.transport();
    if (command == QLatin1String("ID_FS_Ready")) {
        // Sent once the skin is ready: the elapsed time is cleared to an empty string, then the
        // volume, button state and tooltips are pushed.
        gui->setVariable(skinvars::kTimeElapsed, QString());
        writeVolumeText();
        writeSkinState();
        writeTooltips();
    } else if (command == QLatin1String("ID_FS_drag")) {
        DragWindow(this);
    } else if (command == QLatin1String("ID_FS_exit")) {
        // Ending at once runs no destructor: the screen saver is let back first, and the place
        // in the disc and the sound are kept for the next run.
        program_.screenSaverRule().release();
        program_.discResume().remember();
        program_.platform().endProcess(0);
    } else if (command == QLatin1String("drivers")) {
        // This command contains a space and must stay identical to the matching key in the tooltip
        // table in DvdBarForm.cpp.
        program_.options().ShowDriveMenu(menuPlace());
    } else if (command == QLatin1String("ID_FS _about")) {
        program_.options().ShowHelpMenu(menuPlace());
    } else if (command == QLatin1String("vol+")) {
        // Steps the volume by one in either direction; the change comes back to the skin through
        // PlaybackState::volumeChanged.
        transport.volumeStep(+1);
    } else if (command == QLatin1String("vol-")) {
        transport.volumeStep(-1);
    } else if (command == QLatin1String("play")) {
        transport.play();
    } else if (command == QLatin1String("rewind")) {
        transport.rewind();
    } else if (command == QLatin1String("ff")) {
        transport.forward();
    } else if (command == QLatin1String("stop")) {
        transport.stop();
    } else if (command == QLatin1String("pause")) {
        transport.pause();
    } else if (command == QLatin1String("mute")) {
        transport.toggleMute();
    } else if (command == QLatin1String("fullscreen")) {
        transport.toggleFullScreen();
    } else if (command == QLatin1String("ID_FS_mini")) {
        // OR-ing keeps any other state flags. The hidden main window returns when Form_Resize or
        // Form_Paint sees the bar restored.
        setWindowState(windowState() | Qt::WindowMinimized);
        main.hide();
    } else if (command == QLatin1String("option")) {
        // The options are loaded before the main window's handler runs, so the dialog shows
        // current settings.
        program_.options().Form_Load();
        main.optionsMenuCommand_Click();
    } else if (command == QLatin1String("snapshot")) {
        main.Snapshot();
    } else if (command == QLatin1String("snapshots")) {
        // Always opens at the pointer, unlike the tracks menu, which uses menuPlace.
        main.ShowSnapshotMenu(QCursor::pos());
    } else if (command == QLatin1String("tracks")) {
        main.ShowTracksMenu(menuPlace());
    } else if (command == QLatin1String("open")) {
        program_.trayDoor().toggle();
    } else {
        // The remote's keys reach the player as key codes bound to its menu actions.
        for (const NavigationKey& key : kNavigationKeys) {
            if (command == QLatin1String(key.command)) {
                // Both variables get the same code. The loop returns on the first match, so an
                // unmatched command falls through and does nothing.
                hotkeys_->setVariable(QLatin1String(key.action), key.code);
                hotkeys_->setVariable(QStringLiteral("key-pressed"), key.code);
                return;
            }
        }
    }
}

}  // namespace vidora
