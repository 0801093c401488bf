#include "settings/SettingsLog.h"

namespace vidora {

Q_LOGGING_CATEGORY(lcSettings, "vidora.settings", QtWarningMsg)

}  // namespace vidora
