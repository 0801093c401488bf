#include "lang/LangLog.h"

namespace vidora {
Q_LOGGING_CATEGORY(lcLang, "vidora.lang")
}  // namespace vidora
