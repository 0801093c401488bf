#pragma once

#include <QString>

namespace vidora {

// Keeps the desktop's screen saver and screen blanking away while a disc plays. inhibit()
// while inhibited and release() while released do nothing; a service that is missing or
// refuses is logged, never reported.
class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    virtual void inhibit(const QString& reason) = 0;
    virtual void release() = 0;
};

// For a platform without such a service.
class NullScreenSaver : public ScreenSaver {
public:
    void inhibit(const QString&) override {}
    void release() override {}
};

}  // namespace vidora
