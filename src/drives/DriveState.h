#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

// The drive list the drive menu was last built from, and the drive last chosen.
struct DriveState {
    // Designators of the drives found by the last enumeration that found any, in menu order
    // (menu item k stands for dvdDrives[k]).
    QStringList dvdDrives;
    // The caption of each drive's menu item: label + " (" + designator + ")".
    QStringList dvdLabels;
    // The designator of the drive last chosen; starts empty and is never cleared.
    QString currentDrive;
    // Disc images and DVD folders opened during this run; they follow the optical drives in
    // the drive list for the life of the process.
    QStringList discImages;
};

}  // namespace vidora
