// Keys, the wheel and double clicks: each runs the procedure of the matching skin button, so
// that the buttons' rules (the waits, the skip that keeps the pause, the volume bounds) hold.
#include "app/KeyCommands.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"

#include <cstdlib>

namespace vidora {

namespace {
// One key press or wheel notch moves the volume by this many of the skin's one-unit steps.
constexpr int kVolumeStepsPerPress = 5;
}  // namespace

void MainForm::KeyDown(KeyCommand command) {
    Transport& transport = program_.transport();
    const auto volumeSteps = [&transport](int step) {
        for (int i = 0; i < kVolumeStepsPerPress; ++i) transport.volumeStep(step);
    };
    switch (command) {
        case KeyCommand::PlayPause:
            transport.playPause();
            break;
        case KeyCommand::Rewind:
            rewindButton_Click();
            break;
        case KeyCommand::Forward:
            ffButton_Click();
            break;
        case KeyCommand::VolumeUp:
            volumeSteps(+1);
            break;
        case KeyCommand::VolumeDown:
            volumeSteps(-1);
            break;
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
    }
}

void MainForm::VideoWheel(int notches) {
    KeyCommand step = notches > 0 ? KeyCommand::VolumeUp : KeyCommand::VolumeDown;
    for (int i = 0; i < std::abs(notches); ++i) KeyDown(step);
}

}  // namespace vidora
