#pragma once

#include <QLoggingCategory>

#include <vlc/vlc.h>

namespace vidora {

// The playback engine's own messages ("vidora.engine"). Off by default: the engine reports
// every audio-device failure once per audio block. QT_LOGGING_RULES="vidora.engine.debug=true"
// or VIDORA_DEBUG turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

// Sends the instance's messages into lcEngine instead of the terminal. The callback runs on
// the engine's threads and only formats and logs; it stays valid for the instance's life.
void routeEngineLog(libvlc_instance_t* instance);

// The engine's audio output goes through the system's sound library, which prints its own errors
// to the terminal: they go into lcEngine too (platform/SoundLibraryLog.h).
void routeSoundLibraryToEngineLog();

}  // namespace vidora
