// Preloaded into the sanitized test runs only (never sanitized itself, since it is preloaded into
// the other programs the tests start too): every library stays loaded until the process ends.
// The leak check runs at the very end; a library unloaded before it (the engine unloads its
// plugins and all they brought in when the player goes) takes along the globals that pointed to
// the memory it still held, and its addresses then belong to whatever was loaded there since.
// Such memory would be reported as leaked under another library's name, or none, where no
// suppression can find it. Kept loaded, the memory a library still holds stays reachable, and a
// true leak is reported under the name of the library that made it.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*handle*/) {
    return 0;
}
