// Keys, the wheel and double clicks: each runs the procedure of the matching skin button or
// menu entry, so that their rules (the waits, the skip that keeps the pause, the volume bounds,
// a stop refused while a disc opens) hold.
#include "app/KeyCommands.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"

#include <cstdlib>
#include <optional>

namespace vidora {

namespace {

// One key press or wheel notch moves the volume by this many of the skin's one-unit steps.
constexpr int kVolumeStepsPerPress = 5;

void volumeSteps(Transport& transport, int step) {
    for (int i = 0; i < kVolumeStepsPerPress; ++i) transport.volumeStep(step);
}

// On a disc's menu the arrows and Return are its remote's keys.
std::optional<MenuKey> menuKeyOf(KeyCommand command) {
    switch (command) {
        case KeyCommand::VolumeUp:
            return MenuKey::Up;
        case KeyCommand::VolumeDown:
            return MenuKey::Down;
        case KeyCommand::Rewind:
            return MenuKey::Left;
        case KeyCommand::Forward:
            return MenuKey::Right;
        case KeyCommand::Activate:
            return MenuKey::Activate;
        default:
            return std::nullopt;
    }
}

}  // namespace

void MainForm::KeyDown(KeyCommand command) {
    if (const std::optional<MenuKey> menuKey = menuKeyOf(command)) {
        if (stage->inDiscMenu()) {
            stage->navigate(*menuKey);
            return;
        }
    }
    Transport& transport = program_.transport();
    // The control bar's own commands, as its buttons raise them.
    const auto barCommand = [this](const char* name) {
        program_.bar().gui_FSCommand(QLatin1String(name), QString());
    };
    switch (command) {
        case KeyCommand::PlayPause:
            transport.playPause();
            break;
        case KeyCommand::Stop:
            barCommand("stop");
            break;
        case KeyCommand::Rewind:
            rewindButton_Click();
            break;
        case KeyCommand::Forward:
            ffButton_Click();
            break;
        case KeyCommand::VolumeUp:
            volumeSteps(transport, +1);
            break;
        case KeyCommand::VolumeDown:
            volumeSteps(transport, -1);
            break;
        case KeyCommand::Activate:
            break;  // only a disc's menu has something to press
        case KeyCommand::Mute:
            muteStatus_Click();
            break;
        case KeyCommand::FullScreen:
            FullScreen();
            break;
        case KeyCommand::LeaveFullScreen:
            transport.leaveFullScreen();
            break;
        case KeyCommand::Snapshot:
            Snapshot();
            break;
        case KeyCommand::Burst:
            Burst();
            break;
        case KeyCommand::ThumbnailSheet:
            MakeSheet();
            break;
        case KeyCommand::NextFrame:
            FrameStep();
            break;
        case KeyCommand::NextAudioTrack:
            program_.tracks().nextAudioTrack();
            break;
        case KeyCommand::NextSubtitle:
            program_.tracks().nextSubtitle();
            break;
        case KeyCommand::PreviousChapter:
            program_.tracks().stepChapter(-1);
            break;
        case KeyCommand::NextChapter:
            program_.tracks().stepChapter(+1);
            break;
        case KeyCommand::OpenImage:
            program_.options().openImageCommand_Click();
            break;
        case KeyCommand::DriveMenu:
            barCommand("drivers");
            break;
        case KeyCommand::TracksMenu:
            barCommand("tracks");
            break;
        case KeyCommand::Tray:
            barCommand("open");
            break;
        case KeyCommand::Options:
            barCommand("option");
            break;
        case KeyCommand::Help:
            program_.options().howToUseMenu_Click();
            break;
        case KeyCommand::About:
            program_.options().aboutMenu_Click();
            break;
        case KeyCommand::Quit:
            barCommand("ID_FS_exit");
            break;
        case KeyCommand::NoticeAction:
            program_.player().activateNotice();
            break;
    }
}

void MainForm::VideoWheel(int notches) {
    // The volume, on a disc's menu too: the wheel is not one of its remote's keys.
    for (int i = 0; i < std::abs(notches); ++i)
        volumeSteps(program_.transport(), notches > 0 ? +1 : -1);
}

}  // namespace vidora
