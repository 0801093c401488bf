/*
 * Defines the player's log category; debug messages stay off unless enabled.
 */
#include "platform/player/PlayerLog.h"

namespace vidora {

// Messages at info level and above are on by default.
Q_LOGGING_CATEGORY(lcPlayer, "vidora.player", QtInfoMsg)

}  // namespace vidora
