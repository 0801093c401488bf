/*
 * Maps a key and its modifiers to a player command. Ctrl alone picks from the control table and
 * Shift alone gives About or Burst; any other mix with Ctrl, Alt or Meta gives nothing, and every
 * other key, plain or with Shift alone, goes to the plain table. The same key can mean several
 * things: S is Stop with Ctrl, Snapshot alone and Burst with Shift.
 */
#include "app/KeyCommands.h"

namespace vidora {

namespace {

// Keys with Ctrl: the program's menus, windows and the commands that end something.
std::optional<KeyCommand> controlKey(int key) {
    // Keys missing from the table give no command, even with Ctrl held.
    switch (key) {
        case Qt::Key_O:
            return KeyCommand::OpenImage;
        case Qt::Key_D:
            return KeyCommand::DriveMenu;
        case Qt::Key_T:
            return KeyCommand::TracksMenu;
        case Qt::Key_S:
            return KeyCommand::Stop;
        case Qt::Key_E:
            return KeyCommand::Tray;
        case Qt::Key_Comma:
            return KeyCommand::Options;
        case Qt::Key_Q:
            return KeyCommand::Quit;
        default:
            return std::nullopt;
    }
}

std::optional<KeyCommand> plainKey(int key) {
    switch (key) {
        case Qt::Key_Space:
        // The media play-pause key and Space give the same command.
        case Qt::Key_MediaTogglePlayPause:
            return KeyCommand::PlayPause;
        case Qt::Key_MediaStop:
            return KeyCommand::Stop;
        case Qt::Key_Eject:
            return KeyCommand::Tray;
        case Qt::Key_Left:
            return KeyCommand::Rewind;
        case Qt::Key_Right:
            return KeyCommand::Forward;
        case Qt::Key_Up:
            return KeyCommand::VolumeUp;
        case Qt::Key_Down:
            return KeyCommand::VolumeDown;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyCommand::Activate;
        case Qt::Key_M:
            return KeyCommand::Mute;
        case Qt::Key_F:
            return KeyCommand::FullScreen;
        case Qt::Key_Escape:
            return KeyCommand::LeaveFullScreen;
        case Qt::Key_S:
            return KeyCommand::Snapshot;
        case Qt::Key_T:
            return KeyCommand::ThumbnailSheet;
        case Qt::Key_Period:
        // The period and E both step one frame.
        case Qt::Key_E:
            return KeyCommand::NextFrame;
        case Qt::Key_A:
            return KeyCommand::NextAudioTrack;
        case Qt::Key_V:
            return KeyCommand::NextSubtitle;
        case Qt::Key_PageUp:
            return KeyCommand::PreviousChapter;
        case Qt::Key_PageDown:
            return KeyCommand::NextChapter;
        case Qt::Key_F1:
            return KeyCommand::Help;
        case Qt::Key_O:
            // Without Ctrl, O is NoticeAction; with Ctrl it opens an image.
            return KeyCommand::NoticeAction;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyCommand> keyCommandFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's Enter comes with the keypad flag; no other flag of the keypad matters.
    modifiers &= ~Qt::KeypadModifier;
    // Exact equality: Ctrl with Shift does not match here and is refused by the check below.
    if (modifiers == Qt::ControlModifier) return controlKey(key);
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_F1) return KeyCommand::About;
    // Any other key with Shift alone is read from the plain table, e.g. Shift+Space is PlayPause.
    if (modifiers == Qt::ShiftModifier && key == Qt::Key_S) return KeyCommand::Burst;
    // E.g. Alt+F and Ctrl+Shift+O give no command.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    return plainKey(key);
}

}  // namespace vidora
