#pragma once

#include <QLoggingCategory>

namespace vidora {

// The settings file: why it was not loaded or written ("vidora.settings"). Off by default:
// QT_LOGGING_RULES="vidora.settings=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace vidora
