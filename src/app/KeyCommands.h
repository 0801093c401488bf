#pragma once

#include <Qt>

#include <optional>

namespace vidora {

// What a key does in the main window, the control bar and the full-screen video.
enum class KeyCommand {
    PlayPause,
    Stop,
    Rewind,
    Forward,
    VolumeUp,
    VolumeDown,
    Activate,  // Return: presses the highlighted button of a disc menu
    Mute,
    FullScreen,
    LeaveFullScreen,
    Snapshot,
    Burst,
    ThumbnailSheet,
    NextFrame,
    NextAudioTrack,
    NextSubtitle,
    PreviousChapter,
    NextChapter,
    OpenImage,
    DriveMenu,
    TracksMenu,
    Tray,
    Options,
    Help,
    About,
    Quit,
    NoticeAction,  // what a click on the notice over the video does (open a snapshot's folder)
};

// The command of a key press; none for keys the program leaves alone, among them every other
// combination with Ctrl, Alt or Meta (those belong to the desktop).
std::optional<KeyCommand> keyCommandFor(int key, Qt::KeyboardModifiers modifiers);

}  // namespace vidora
