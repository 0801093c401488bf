#include "platform/player/EngineLog.h"

#include "platform/Logging.h"

#include <dlfcn.h>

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
        default:
            return "debug";
    }
}

void onEngineMessage(void* /*data*/, int level, const libvlc_log_t* context, const char* format,
                     va_list arguments) {
    if (!lcEngine().isDebugEnabled()) return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    const char* module = nullptr;
    const char* file = nullptr;
    unsigned line = 0;
    libvlc_log_get_context(context, &module, &file, &line);
    qCDebug(lcEngine, "%s %s: %s", levelName(level), module != nullptr ? module : "?", text);
}

// The sound library's error handler: file, line, function, error number, then a format.
void onSoundLibraryError(const char* file, int line, const char* function, int error,
                         const char* format, ...) {
    if (!lcEngine().isDebugEnabled()) return;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCDebug(lcEngine, "alsa %s:%d %s: %s (%d)", file, line, function, text, error);
}

using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler);

}  // namespace

void routeSoundLibraryLog() {
    // Loaded here and kept for the process's life: the engine's audio output loads the same
    // library later, and the handler is the library's, process-wide.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return;
    if (auto set =
            reinterpret_cast<SetSoundErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&onSoundLibraryError);
}

void routeEngineLog(libvlc_instance_t* instance) {
    libvlc_log_set(instance, &onEngineMessage, nullptr);
}

}  // namespace vidora
