/*
 * Defines the "vidora.skinhost" logging category the skin host logs to.
 */
#include "skinhost/SkinHostLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcSkinHost, "vidora.skinhost")

}  // namespace vidora
