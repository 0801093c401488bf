/*
 * Defines the skin host's log category; debug messages stay off unless enabled.
 */
#include "platform/skinhost/SkinHostLog.h"

namespace vidora {

// Messages at info level and above are on by default.
Q_LOGGING_CATEGORY(lcSkinHost, "vidora.skinhost", QtInfoMsg)

}  // namespace vidora
