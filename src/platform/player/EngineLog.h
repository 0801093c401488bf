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

// The engine's ALSA audio output goes through the sound library, which prints its own errors
// to the terminal (eight lines per attempt on a machine without sound). Where that library is
// installed its errors go into lcEngine too; elsewhere nothing happens.
void routeSoundLibraryLog();

}  // namespace vidora
