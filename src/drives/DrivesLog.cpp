/*
 * Defines the lcDrives logging category under the name "vidora.drives".
 */
#include "drives/DrivesLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcDrives, "vidora.drives")

}  // namespace vidora
