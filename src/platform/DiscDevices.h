#pragma once

#include <QString>

#include <optional>

namespace vidora {

// What a path answers when asked for the disc in it.
enum class DriveStatus {
    Unreadable,  // it cannot be opened for reading (missing, no permission)
    NotADrive,   // it opens and is no drive: a disc image, a DVD folder, a hard disk
    Unknown,     // a drive that gives no status (it cannot tell, or it was not asked)
    NoDisc,
    TrayOpen,
    NotReady,  // still reading a disc just put in
    DiscOk,
};

// The questions the program asks about disc drives and disc images. Paths are drive
// designators ("/dev/sr0" on Linux, "D:" on Windows), disc images, DVD folders or mount points.
class DiscDevices {
public:
    virtual ~DiscDevices() = default;

    // True when `path` is a drive rather than a file or folder.
    virtual bool isDrive(const QString& path) = 0;
    // The designator of the drive `path` stands for: a drive's path or another name of it
    // gives the drive; the folder a drive's disc is mounted at gives that drive. None for
    // anything else.
    virtual std::optional<QString> driveOf(const QString& path) = 0;
    // Whether `path` can be read now and, for a drive, what is in it. Never blocks on the tray.
    virtual DriveStatus status(const QString& path) = 0;
    // The volume label of the disc in a drive or of a disc image file; an empty text when the
    // disc's file system has no label; none when there is no disc or no file system to read.
    virtual std::optional<QString> label(const QString& path) = 0;
    // What tells the disc at `path` (a drive, an image, a DVD folder) from every other, the same
    // however it is reached; empty when there is no disc or it cannot be told. Never blocks on
    // the tray.
    virtual QString fingerprint(const QString& path) = 0;
};

// For a platform without access to its drives: no path is a drive, nothing has a label, and
// every status is unknown (the player finds out for itself).
class NullDiscDevices : public DiscDevices {
public:
    bool isDrive(const QString&) override { return false; }
    std::optional<QString> driveOf(const QString&) override { return std::nullopt; }
    DriveStatus status(const QString&) override { return DriveStatus::Unknown; }
    std::optional<QString> label(const QString&) override { return std::nullopt; }
    QString fingerprint(const QString&) override { return {}; }
};

}  // namespace vidora
