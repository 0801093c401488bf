#pragma once

#include <QLoggingCategory>

namespace vidora {

// Diagnostics of the disc drives: enumeration, labels, tray ("vidora.drives").
Q_DECLARE_LOGGING_CATEGORY(lcDrives)

}  // namespace vidora
