#pragma once

#include <QLoggingCategory>

namespace vidora {

// The skin movie host: load failures, the movies' own QML warnings.
Q_DECLARE_LOGGING_CATEGORY(lcSkinHost)

}  // namespace vidora
