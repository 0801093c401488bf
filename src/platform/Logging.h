#pragma once

#include <QLoggingCategory>

// Every logging category of the program is defined through this macro, so that all of them
// follow one rule: off by default (a plain run prints nothing on stderr), and on through Qt's
// logging rules, all of them with VIDORA_DEBUG=1 or QT_LOGGING_RULES="vidora.*=true", one at a
// time with QT_LOGGING_RULES="vidora.snapshot=true". Once on, a category shows every level.
#define VIDORA_LOGGING_CATEGORY(name, id) Q_LOGGING_CATEGORY(name, id, QtFatalMsg)
