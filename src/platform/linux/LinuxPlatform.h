#pragma once

#include "platform/Platform.h"

#include <memory>

namespace vidora {

// The real services of a Linux desktop, owned for the life of the program.
class LinuxPlatform {
public:
    // `settingsDir` empty: the settings live in the program folder.
    explicit LinuxPlatform(QString appDir, QString settingsDir = {});
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    // The services, for the program; valid while this object lives.
    Platform platform() const;

private:
    struct Services;
    QString appDir_;
    QString settingsDir_;
    std::unique_ptr<Services> services_;
};

}  // namespace vidora
