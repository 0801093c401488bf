/*
 * Free bytes of the volume holding a path, as QStorageInfo reports them.
 */
#include "platform/linux/StorageDiskSpace.h"

#include <QStorageInfo>

namespace vidora {

std::optional<std::uint64_t> StorageDiskSpace::freeBytesAvailable(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QStorageInfo storage(path);
    // A negative count means there is no answer; it would wrap around in the unsigned cast.
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(storage.bytesAvailable());
}

}  // namespace vidora
