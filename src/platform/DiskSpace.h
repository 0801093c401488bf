#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vidora {

// Free bytes available to the user on the drive holding `path`; none when the query fails.
class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    virtual std::optional<std::uint64_t> freeBytesAvailable(const QString& path) = 0;
};

// For a platform that cannot tell free space: every query fails.
class NullDiskSpace : public DiskSpace {
public:
    std::optional<std::uint64_t> freeBytesAvailable(const QString&) override {
        return std::nullopt;
    }
};

}  // namespace vidora
