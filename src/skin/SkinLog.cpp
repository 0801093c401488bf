#include "skin/SkinLog.h"

namespace vidora {

Q_LOGGING_CATEGORY(lcSkin, "vidora.skin", QtWarningMsg)

}  // namespace vidora
