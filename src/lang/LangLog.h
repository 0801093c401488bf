#pragma once

#include <QLoggingCategory>

namespace vidora {
// Language packs, caption lookup and the error log.
Q_DECLARE_LOGGING_CATEGORY(lcLang)
}  // namespace vidora
