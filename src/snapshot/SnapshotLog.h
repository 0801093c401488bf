#pragma once

#include <QLoggingCategory>

namespace vidora {

// Diagnostics of snapshots and their staging folders ("vidora.snapshot").
Q_DECLARE_LOGGING_CATEGORY(lcSnapshot)

}  // namespace vidora
