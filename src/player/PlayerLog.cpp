/*
 * Defines the player's logging category through the platform's macro.
 */
#include "player/PlayerLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcPlayer, "vidora.player")

}  // namespace vidora
