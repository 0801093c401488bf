/*
 * Lists the optical drives by scanning /sys/block for entries named "sr" and a number, sorting
 * them by that number and reading the label of the disc in each. readDriveLabel opens the device
 * without blocking and asks probeDriveStatus whether a disc is ready. Only then does it hand the
 * same descriptor to readDiscLabel. list() calls readDriveLabel once for each drive it finds.
 */
#include "platform/linux/LinuxOpticalDrives.h"

#include "drives/DrivesLog.h"
#include "platform/linux/DiscLabel.h"
#include "platform/linux/DriveProbes.h"
#include "platform/linux/UniqueFd.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

namespace vidora {

namespace {

constexpr const char* kBlockDevices = "/sys/block";

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The number of an optical drive's kernel name ("sr10" gives 10); none for other devices.
std::optional<unsigned> driveNumber(std::string_view name) {
    // "sr" alone, "sda" and "sr1a" give none: from_chars must use up every byte after the prefix,
    // and a number too large for unsigned fails with result_out_of_range.
    constexpr std::string_view prefix = "sr";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<QString> readDriveLabel(const QString& devicePath) {
    // Without O_NONBLOCK, opening a drive without a disc fails with ENOMEDIUM.
    const UniqueFd fd(
        ::open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        qCDebug(lcDrives) << "cannot open" << devicePath << std::strerror(errno);
        return std::nullopt;
    }
    const DriveStatus status = probeDriveStatus(fd.get());
    if (status != DriveStatus::DiscOk) {
        qCDebug(lcDrives) << devicePath << driveStatusName(status);
        return std::nullopt;
    }
    return readDiscLabel(fd.get());
}

std::vector<OpticalDrive> LinuxOpticalDrives::list() {
    std::vector<std::pair<unsigned, QString>> found;
    {
        // The directory is closed when this block ends, before the slower label reads that follow.
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(kBlockDevices));
        if (!dir) {
            qCDebug(lcDrives) << "cannot list" << kBlockDevices << std::strerror(errno);
            return {};
        }
        while (const dirent* entry = ::readdir(dir.get())) {
            if (const auto number = driveNumber(entry->d_name))
                found.emplace_back(*number, QLatin1String("/dev/") + QLatin1String(entry->d_name));
        }
    }
    // Pairs sort by number first, so sr2 comes before sr10, which a sort by name would put the
    // other way round.
    std::sort(found.begin(), found.end());

    std::vector<OpticalDrive> drives;
    drives.reserve(found.size());
    for (const auto& [number, designator] : found)
        drives.push_back({designator, readDriveLabel(designator)});
    return drives;
}

}  // namespace vidora
