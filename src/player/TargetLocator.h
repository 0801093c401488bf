#pragma once

#include <QString>

#include <optional>

namespace vidora {

class DiscDevices;

// The local file, folder or device a target names: "dvd:///dev/sr0" and "dvd:///dev/sr0#1:2"
// give /dev/sr0, "file:///tmp/a%20b.iso" gives /tmp/a b.iso, a plain path gives itself.
// Nothing for network addresses and for a disc locator without a device (the engine's default
// drive).
std::optional<QString> localPathOfTarget(const QString& uri);

// Why the target cannot be read now, as `devices` tell: its local path cannot be opened for
// reading (missing, unreadable), or it names an optical drive that holds no disc or whose tray
// is open. Nothing when it can, and for targets without a local path.
std::optional<QString> targetUnreadableReason(const QString& uri, DiscDevices& devices);

// Throws PlayerError with that reason when the target cannot be read now.
void ensureTargetReadable(const QString& uri, DiscDevices& devices);

}  // namespace vidora
