#pragma once

#include "player/VlcHandles.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vidora {

// Starts the engine's instance on a thread of its own. Without a plugin cache the engine reads
// every plugin it has before it answers, hundreds of milliseconds that the program spends
// loading its skins instead of waiting.
//
// Threading: the constructor starts the thread, which makes the instance and then calls
// `done` (on that thread: it may only post). take() and the destructor wait for the thread.
class VlcInstanceLoader {
public:
    VlcInstanceLoader(std::vector<QByteArray> arguments, std::function<void()> done);
    ~VlcInstanceLoader();  // waits for the thread; releases an instance nobody took
    VlcInstanceLoader(const VlcInstanceLoader&) = delete;
    VlcInstanceLoader& operator=(const VlcInstanceLoader&) = delete;

    // Waits for the instance and hands it over; after that, null. Throws PlayerError, on every
    // call, when the engine could not start.
    VlcInstance take();

private:
    std::vector<QByteArray> arguments_;
    VlcInstance made_;     // written by the thread, read after joining it
    std::string failure_;  // the engine's reason, read on the thread that failed
    bool failed_ = false;
    std::thread thread_;  // last: started once the members above exist
};

}  // namespace vidora
