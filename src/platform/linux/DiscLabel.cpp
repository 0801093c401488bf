/*
 * Reads a disc's volume label with libblkid, accepting only ISO 9660 and UDF; the path overload
 * opens the file and hands its descriptor to the probe.
 */
#include "platform/linux/DiscLabel.h"

#include "drives/DrivesLog.h"
#include "platform/linux/UniqueFd.h"

#include <QFile>

#include <blkid/blkid.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace vidora {

namespace {

struct ProbeDeleter {
    void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};
using Probe = std::unique_ptr<std::remove_pointer_t<blkid_probe>, ProbeDeleter>;

}  // namespace

std::optional<QString> readDiscLabel(int fd) {
    Probe probe(blkid_new_probe());
    // An offset and size of 0 probe the whole device or file.
    if (!probe || blkid_probe_set_device(probe.get(), fd, 0, 0) != 0) {
        qCDebug(lcDrives) << "cannot probe descriptor" << fd;
        return std::nullopt;
    }
    // Only the file systems of optical discs count: anything else is as unreadable as a blank.
    char iso9660[] = "iso9660";
    char udf[] = "udf";
    // The filter takes a null-terminated array of mutable names, hence the writable copies.
    char* discFileSystems[] = {iso9660, udf, nullptr};
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    blkid_probe_filter_superblocks_type(probe.get(), BLKID_FLTR_ONLYIN, discFileSystems);

    const int found = blkid_do_safeprobe(probe.get());
    // blkid_do_safeprobe answers 0 when exactly one file system matched, 1 when none matched, and
    // a negative value for errors or ambiguity.
    if (found == 1) {
        qCDebug(lcDrives) << "no disc file system found";
        return std::nullopt;
    }
    if (found != 0) {
        // The medium could not be read, or it holds contradicting file systems.
        qCDebug(lcDrives) << "the disc cannot be probed, result" << found;
        return std::nullopt;
    }
    const char* label = nullptr;
    // A file system without a LABEL gives an empty text, not none, so callers can tell a blank
    // label from an unreadable disc.
    if (blkid_probe_lookup_value(probe.get(), "LABEL", &label, nullptr) != 0 || !label)
        return QString();
    return QString::fromUtf8(label);
}

std::optional<QString> readDiscLabel(const QString& path) {
    // O_CLOEXEC keeps the descriptor out of any program started later.
    const UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        qCDebug(lcDrives) << "cannot open" << path << std::strerror(errno);
        return std::nullopt;
    }
    return readDiscLabel(fd.get());
}

}  // namespace vidora
