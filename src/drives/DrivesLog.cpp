#include "drives/DrivesLog.h"

namespace vidora {

Q_LOGGING_CATEGORY(lcDrives, "vidora.drives", QtWarningMsg)

}  // namespace vidora
