/*
 * Defines the capture logging category that CaptureLog.h declares, "vidora.capture".
 */
#include "capture/CaptureLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcCapture, "vidora.capture")

}  // namespace vidora
