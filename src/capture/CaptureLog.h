#pragma once

#include <QLoggingCategory>

namespace vidora {

// Stills and the capture settings file: why a value of Capture.ini was not taken, why a still
// has no metadata ("vidora.capture"). Off by default: QT_LOGGING_RULES="vidora.capture=true"
// shows it.
Q_DECLARE_LOGGING_CATEGORY(lcCapture)

}  // namespace vidora
