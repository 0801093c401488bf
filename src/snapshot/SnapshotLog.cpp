#include "snapshot/SnapshotLog.h"

namespace vidora {

Q_LOGGING_CATEGORY(lcSnapshot, "vidora.snapshot", QtWarningMsg)

}  // namespace vidora
