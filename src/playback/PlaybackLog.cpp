/*
 * Defines the playback logging category that the header declares.
 */
#include "playback/PlaybackLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcPlayback, "vidora.playback")

}  // namespace vidora
