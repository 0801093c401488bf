#pragma once

#include <QLoggingCategory>

namespace vidora {

// Diagnostics of the player control: engine events, video output, snapshots ("vidora.player").
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)

}  // namespace vidora
