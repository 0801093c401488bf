// Keys, the wheel and double clicks: each runs the procedure of the matching skin button, so
// that the buttons' rules (the waits, the skip that keeps the pause, the volume bounds) hold.
#include "app/KeyCommands.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/player/PlayerControl.h"
#include "skin/DvdBarForm.h"

namespace vidora {

namespace {
// One key press or wheel notch moves the volume by this many of the skin's one-unit steps.
constexpr int kVolumeStepsPerPress = 5;
}  // namespace

void MainForm::KeyDown(KeyCommand command) {
    dvdBarForm& bar = program_.bar();
    const auto volumeSteps = [&bar](const char* step) {
        for (int i = 0; i < kVolumeStepsPerPress; ++i)
            bar.gui_FSCommand(QLatin1String(step), QString());
    };
    switch (command) {
        case KeyCommand::PlayPause:
            stage->playing() ? pauseButton_Click() : playButton_Click();
            break;
        case KeyCommand::Rewind:
            rewindButton_Click();
            break;
        case KeyCommand::Forward:
            ffButton_Click();
            break;
        case KeyCommand::VolumeUp:
            volumeSteps("vol+");
            break;
        case KeyCommand::VolumeDown:
            volumeSteps("vol-");
            break;
        case KeyCommand::Mute:
            muteStatus_Click();
            break;
        case KeyCommand::FullScreen:
            FullScreen();
            break;
        case KeyCommand::LeaveFullScreen:
            if (stage->fullScreen()) FullScreen();
            break;
        case KeyCommand::Snapshot:
            Snapshot();
            break;
        case KeyCommand::NextFrame:
            FrameStep();
            break;
        case KeyCommand::NextAudioTrack:
            NextAudioTrack();
            break;
        case KeyCommand::NextSubtitle:
            NextSubtitleTrack();
            break;
        case KeyCommand::PreviousChapter:
            StepChapter(-1);
            break;
        case KeyCommand::NextChapter:
            StepChapter(+1);
            break;
    }
}

void MainForm::VideoWheel(int notches) {
    KeyCommand step = notches > 0 ? KeyCommand::VolumeUp : KeyCommand::VolumeDown;
    for (int i = 0; i < std::abs(notches); ++i) KeyDown(step);
}

}  // namespace vidora
