/*
 * Defines the lcDesktop category, under vidora.snapshot.desktop, that the wallpaper code logs to.
 */
#include "platform/linux/DesktopLog.h"

#include "platform/Logging.h"

namespace vidora {
VIDORA_LOGGING_CATEGORY(lcDesktop, "vidora.snapshot.desktop")
}  // namespace vidora
