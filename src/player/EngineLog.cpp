/*
 * Routes the playback engine's and the sound library's messages into the lcEngine category as
 * level, module and text. Messages are dropped early unless that category's debug output is on.
 */
#include "player/EngineLog.h"

#include "platform/Logging.h"
#include "platform/SoundLibraryLog.h"

#include <cstdarg>
#include <cstdio>

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcEngine, "vidora.engine")

namespace {

const char* levelName(int level) {
    switch (level) {
        case LIBVLC_ERROR:
            return "error";
        case LIBVLC_WARNING:
            return "warning";
        case LIBVLC_NOTICE:
            return "notice";
        // Any other level, the engine's debug among them, is logged as "debug".
        default:
            return "debug";
    }
}

void onEngineMessage(void* /*data*/, int level, const libvlc_log_t* context, const char* format,
                     va_list arguments) {
    // This is checked first, so disabled logging costs no formatting.
    if (!lcEngine().isDebugEnabled()) return;
    char text[1024];
    // Longer messages are cut to 1023 characters; vsnprintf always ends the buffer with a
    // terminator.
    std::vsnprintf(text, sizeof text, format, arguments);
    const char* module = nullptr;
    const char* file = nullptr;
    unsigned line = 0;
    libvlc_log_get_context(context, &module, &file, &line);
    // A context without a module shows "?".
    qCDebug(lcEngine, "%s %s: %s", levelName(level), module != nullptr ? module : "?", text);
}

// A line of the sound library's, into the engine's category.
void onSoundLibraryLine(const char* line) {
    if (lcEngine().isDebugEnabled()) qCDebug(lcEngine, "%s", line);
}

}  // namespace

void routeSoundLibraryToEngineLog() {
    routeSoundLibraryLog(&onSoundLibraryLine);
}

void routeEngineLog(libvlc_instance_t* instance) {
    libvlc_log_set(instance, &onEngineMessage, nullptr);
}

}  // namespace vidora
