// The commands of the control-bar skin. Commands match whole and case-sensitively; anything
// else is ignored.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/player/PlayerControl.h"
#include "platform/skinhost/SkinMovie.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"
#include "skin/SkinVariableNames.h"

#include <QCursor>
#include <QMenu>

#include <array>

namespace vidora {

namespace {

struct NavigationKey {
    const char* command;
    const char* action;
    int code;
};

constexpr std::array<NavigationKey, 5> kNavigationKeys{{
    {"navup", "key-nav-up", 'u'},
    {"navdown", "key-nav-down", 'd'},
    {"navleft", "key-nav-left", 'l'},
    {"navright", "key-nav-right", 'r'},
    {"enter", "key-nav-activate", 'a'},
}};

}  // namespace

void dvdBarForm::gui_FSCommand(const QString& command, const QString& /*args*/) {
    MainForm& main = program_.mainForm();
    if (command == QLatin1String("ID_FS_Ready")) {
        gui->setVariable(skinvars::kTimeElapsed, QString());
        writeVolumeText();
        main.writeSkinState();
        main.writeTooltips();
    } else if (command == QLatin1String("ID_FS_drag")) {
        DragWindow(this);
    } else if (command == QLatin1String("ID_FS_exit")) {
        // Ending at once runs no destructor: the screen saver is let back first.
        main.InhibitScreenSaver(false);
        program_.platform().endProcess(0);
    } else if (command == QLatin1String("drivers")) {
        OptionsDialog& options = program_.options();
        options.fileMenu_Click();
        options.openMenu->exec(QCursor::pos());
    } else if (command == QLatin1String("ID_FS _about")) {
        program_.options().helpMenu->exec(QCursor::pos());
    } else if (command == QLatin1String("vol+")) {
        volumeStep(+1);
    } else if (command == QLatin1String("vol-")) {
        volumeStep(-1);
    } else if (command == QLatin1String("play")) {
        main.playButton_Click();
    } else if (command == QLatin1String("rewind")) {
        main.rewindButton_Click();
    } else if (command == QLatin1String("ff")) {
        main.ffButton_Click();
    } else if (command == QLatin1String("stop")) {
        main.stopButton_Click();
    } else if (command == QLatin1String("pause")) {
        main.pauseButton_Click();
    } else if (command == QLatin1String("mute")) {
        main.muteStatus_Click();
    } else if (command == QLatin1String("fullscreen")) {
        main.FullScreen();
    } else if (command == QLatin1String("ID_FS_mini")) {
        setWindowState(windowState() | Qt::WindowMinimized);
        main.hide();
    } else if (command == QLatin1String("option")) {
        program_.options().Form_Load();
        main.optionsMenuCommand_Click();
    } else if (command == QLatin1String("snapshot")) {
        main.Snapshot();
    } else if (command == QLatin1String("tracks")) {
        main.ShowTracksMenu(QCursor::pos());
    } else if (command == QLatin1String("open")) {
        gui->setVariable(skinvars::kDiscName, QStringLiteral("<No DVD drive is selected>"));
        main.stage->stop();
        doorOpen = !doorOpen;
        SetDoorState(program_.drives.currentDrive, doorOpen);
    } else {
        for (const NavigationKey& key : kNavigationKeys) {
            if (command == QLatin1String(key.command)) {
                main.stage->setVariable(QLatin1String(key.action), key.code);
                main.stage->setVariable(QStringLiteral("key-pressed"), key.code);
                return;
            }
        }
    }
}

void dvdBarForm::volumeStep(int delta) {
    MainForm& main = program_.mainForm();
    const int value = main.volumeSlider->value();
    const bool withinBound = delta > 0 ? value < 100 : value > 0;
    if (!withinBound || main.muteStatus->text() != MainForm::kSoundOnGlyph) return;
    main.volumeSlider->setValue(value + delta);
    main.volumeSlider_MouseMove(1, 0, 0, 0);
    writeVolumeText();
}

}  // namespace vidora
