#include "drives/DriveEnumerator.h"

#include "app/Program.h"
#include "drives/DiscImages.h"
#include "platform/OpticalDrives.h"
#include "settings/OptionsDialog.h"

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

int EnumerateDvdDrives(Program& program, QStringList& labels) {
    const std::vector<DriveEntry> entries =
        listDrives(*program.platform().drives, *program.platform().discDevices,
                   program.drives.discImages, program.caption(keys::kInsertDvd));
    OptionsDialog& options = program.options();
    labels.clear();
    if (entries.empty()) {
        // The drive list keeps what the last enumeration that found a drive left in it.
        options.dvdsList.first()->setText(program.caption(keys::kNoDvdDrives));
    } else {
        program.drives.dvdDrives.clear();
        for (const DriveEntry& entry : entries) {
            program.drives.dvdDrives.append(entry.designator);
            labels.append(entry.caption);
        }
    }
    options.removeDriveItemsFrom(1);
    return static_cast<int>(entries.size());
}

}  // namespace vidora
