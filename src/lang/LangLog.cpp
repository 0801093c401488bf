/*
 * Defines the lcLang logging category under the name vidora.lang.
 */
#include "lang/LangLog.h"

#include "platform/Logging.h"

namespace vidora {
VIDORA_LOGGING_CATEGORY(lcLang, "vidora.lang")
}  // namespace vidora
