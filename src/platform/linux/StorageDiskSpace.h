#pragma once

#include "platform/DiskSpace.h"

namespace vidora {

// Free space through QStorageInfo (statvfs): the bytes available to the user.
class StorageDiskSpace : public DiskSpace {
public:
    std::optional<std::uint64_t> freeBytesAvailable(const QString& path) override;
};

}  // namespace vidora
