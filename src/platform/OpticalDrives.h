#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vidora {

// One optical drive as the system reports it.
struct OpticalDrive {
    QString designator;            // "/dev/sr0" on Linux, "D:" on Windows
    std::optional<QString> label;  // the disc's volume label (may be empty); none = unreadable
};

// The machine's optical drives, queried afresh on every call.
class OpticalDrives {
public:
    virtual ~OpticalDrives() = default;
    // The drives in a stable order (drive-letter order, or device number order); an empty list
    // when there is none or when the query fails. May block while a drive spins up.
    virtual std::vector<OpticalDrive> list() = 0;
};

// For a platform without access to its drives: none is found.
class NullOpticalDrives : public OpticalDrives {
public:
    std::vector<OpticalDrive> list() override { return {}; }
};

}  // namespace vidora
