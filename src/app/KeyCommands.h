#pragma once

#include <Qt>

#include <optional>

namespace vidora {

// What a key does in the main window, the control bar and the full-screen video.
enum class KeyCommand {
    PlayPause,
    Rewind,
    Forward,
    VolumeUp,
    VolumeDown,
    Mute,
    FullScreen,
    LeaveFullScreen,
    Snapshot,
    NextFrame,
    NextAudioTrack,
    NextSubtitle,
    PreviousChapter,
    NextChapter,
};

// The command of a key press; none for keys the program leaves alone and for presses with
// Ctrl, Alt or Meta held (those belong to the desktop).
std::optional<KeyCommand> keyCommandFor(int key, Qt::KeyboardModifiers modifiers);

}  // namespace vidora
