#include "platform/linux/DesktopLog.h"

namespace vidora {
Q_LOGGING_CATEGORY(lcDesktop, "vidora.snapshot.desktop")
}  // namespace vidora
