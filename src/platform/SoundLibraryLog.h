#pragma once

namespace vidora {

// The system's sound library prints its own errors to the terminal (eight lines per attempt of
// the engine's audio output on a machine without sound). Where that library is installed, its
// errors go to `log` instead, one formatted line each, from whichever thread the library reports
// on; `log` must stay callable for the process's life. Elsewhere nothing happens.
using SoundLibraryLogger = void (*)(const char* line);
void routeSoundLibraryLog(SoundLibraryLogger log);

}  // namespace vidora
