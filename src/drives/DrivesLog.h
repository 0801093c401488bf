#pragma once

#include <QLoggingCategory>

namespace vidora {

// The disc drives: enumeration, labels, drive status, tray ("vidora.drives"). Off by default:
// QT_LOGGING_RULES="vidora.drives=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcDrives)

}  // namespace vidora
