#pragma once

#include <QLoggingCategory>

namespace vidora {

// The skins' commands and the window hooks ("vidora.skin"). Off by default:
// QT_LOGGING_RULES="vidora.skin=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcSkin)

}  // namespace vidora
