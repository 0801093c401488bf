#pragma once

#include "app/Platform.h"

#include <memory>

namespace vidora {

// The real services of a Linux desktop, owned for the life of the program.
class LinuxPlatform {
public:
    explicit LinuxPlatform(QString appDir);
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    // The services, for the program; valid while this object lives.
    Platform platform() const;

private:
    struct Services;
    QString appDir_;
    std::unique_ptr<Services> services_;
};

}  // namespace vidora
