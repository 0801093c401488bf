#pragma once

#include <QLoggingCategory>

namespace vidora {

// Snapshots and their staging folders: why a snapshot delivered nothing ("vidora.snapshot").
// Off by default: QT_LOGGING_RULES="vidora.snapshot=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcSnapshot)

}  // namespace vidora
