#include "platform/SoundLibraryLog.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace vidora {

namespace {

std::atomic<SoundLibraryLogger> logger{nullptr};

// The sound library's error handler: file, line, function, error number, then a format.
void onSoundLibraryError(const char* file, int line, const char* function, int error,
                         const char* format, ...) {
    const SoundLibraryLogger log = logger.load();
    if (log == nullptr) return;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    char entry[1400];
    std::snprintf(entry, sizeof entry, "alsa %s:%d %s: %s (%d)", file, line, function, text, error);
    log(entry);
}

using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler);

}  // namespace

void routeSoundLibraryLog(SoundLibraryLogger log) {
    logger.store(log);
    // Loaded here and kept for the process's life: the engine's audio output loads the same
    // library later, and the handler is the library's, process-wide.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return;
    if (auto set =
            reinterpret_cast<SetSoundErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&onSoundLibraryError);
}

}  // namespace vidora
