#include "app/KeyCommands.h"

namespace vidora {

std::optional<KeyCommand> keyCommandFor(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_MediaTogglePlayPause:
            return KeyCommand::PlayPause;
        case Qt::Key_Left:
            return KeyCommand::Rewind;
        case Qt::Key_Right:
            return KeyCommand::Forward;
        case Qt::Key_Up:
            return KeyCommand::VolumeUp;
        case Qt::Key_Down:
            return KeyCommand::VolumeDown;
        case Qt::Key_M:
            return KeyCommand::Mute;
        case Qt::Key_F:
            return KeyCommand::FullScreen;
        case Qt::Key_Escape:
            return KeyCommand::LeaveFullScreen;
        case Qt::Key_S:
            return KeyCommand::Snapshot;
        case Qt::Key_Period:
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
        default:
            return std::nullopt;
    }
}

}  // namespace vidora
