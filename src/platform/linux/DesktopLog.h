#pragma once

#include <QLoggingCategory>

namespace vidora {
// The desktop's wallpaper and the user's folders, as the snapshots use them.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
}  // namespace vidora
