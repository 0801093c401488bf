/*
 * Defines the "vidora.skin" logging category declared in the header.
 */
#include "skin/SkinLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcSkin, "vidora.skin")

}  // namespace vidora
