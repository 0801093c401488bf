#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vidora {

class DiscDevices;
class OpticalDrives;

// One entry of the drive list: a designator and its menu caption.
struct DriveEntry {
    QString designator;
    QString caption;  // label + " (" + designator + ")"
};

// The drive list: the optical drives in their order, then the disc images and DVD folders
// opened during this run. An unreadable disc is captioned with `insertText`.
std::vector<DriveEntry> listDrives(OpticalDrives& drives, DiscDevices& devices,
                                   const QStringList& discImages, const QString& insertText);

}  // namespace vidora
