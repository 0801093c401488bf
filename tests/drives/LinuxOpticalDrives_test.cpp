#include "platform/linux/LinuxOpticalDrives.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace vidora {
namespace {

// The machine's own drives, as sysfs lists them; none on a machine without an optical drive.
TEST(LinuxOpticalDrivesOfThisMachine, AreTheDrivesSysfsLists) {
    QStringList names = QDir("/sys/block").entryList({"sr*"}, QDir::AllEntries | QDir::System);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.mid(2).toUInt() < b.mid(2).toUInt();
    });
    QStringList designators;
    for (const OpticalDrive& drive : LinuxOpticalDrives().list()) designators << drive.designator;

    QStringList expected;
    for (const QString& name : names) expected << "/dev/" + name;
    EXPECT_EQ(designators, expected);
}

}  // namespace
}  // namespace vidora
