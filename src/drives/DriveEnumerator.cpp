/*
 * Builds the drive menu's entries: optical drives in the order list() gives them, then each opened
 * image or folder. Each entry is captioned label + " (" + designator + ")", with `insertText`
 * standing in for a missing label: "FILM (/dev/sr0)".
 */
#include "drives/DriveEnumerator.h"

#include "drives/DiscImages.h"
#include "platform/OpticalDrives.h"

namespace vidora {

std::vector<DriveEntry> listDrives(OpticalDrives& drives, DiscDevices& devices,
                                   const QStringList& discImages, const QString& insertText) {
    std::vector<DriveEntry> entries;
    auto add = [&](const QString& designator, const std::optional<QString>& label) {
        entries.push_back({designator, label.value_or(insertText) + QStringLiteral(" (") +
                                           designator + QLatin1Char(')')});
    };
    for (const OpticalDrive& drive : drives.list()) add(drive.designator, drive.label);
    for (const QString& image : discImages) add(image, discImageLabel(image, devices));
    return entries;
}

}  // namespace vidora
