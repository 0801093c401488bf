/*
 * Defines the settings log category that the header declares.
 */
#include "settings/SettingsLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcSettings, "vidora.settings")

}  // namespace vidora
