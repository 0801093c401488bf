/*
 * Defines the snapshot logging category under the name vidora.snapshot.
 */
#include "snapshot/SnapshotLog.h"

#include "platform/Logging.h"

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcSnapshot, "vidora.snapshot")

}  // namespace vidora
