#include "player/VlcInstanceLoader.h"

#include "player/EngineLog.h"

namespace vidora {

VlcInstanceLoader::VlcInstanceLoader(std::vector<QByteArray> arguments, std::function<void()> done)
    : arguments_(std::move(arguments)) {
    thread_ = std::thread([this, done = std::move(done)] {
        std::vector<const char*> argv;
        for (const QByteArray& argument : arguments_) argv.push_back(argument.constData());
        made_.reset(libvlc_new(int(argv.size()), argv.data()));
        // The engine's messages go into the program's log from here on, not the terminal.
        if (made_) routeEngineLog(made_.get());
        if (!made_) {
            failed_ = true;
            // The engine keeps its error message per thread: read it here.
            const char* reason = libvlc_errmsg();
            failure_ = std::string("The playback engine could not create its instance") +
                       (reason != nullptr ? std::string(": ") + reason : std::string());
        }
        if (done) done();
    });
}

VlcInstanceLoader::~VlcInstanceLoader() {
    if (thread_.joinable()) thread_.join();
}

VlcInstance VlcInstanceLoader::take() {
    if (thread_.joinable()) thread_.join();
    if (failed_) throw PlayerError(failure_);
    return std::move(made_);
}

}  // namespace vidora
