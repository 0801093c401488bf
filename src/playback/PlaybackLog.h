#pragma once

#include <QLoggingCategory>

namespace vidora {

// What failed quietly in playback: the progress timer and the seek ("vidora.playback"). Off by
// default: QT_LOGGING_RULES="vidora.playback=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

}  // namespace vidora
