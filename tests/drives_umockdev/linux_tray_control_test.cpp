/*
 * Checks the door ioctls that LinuxTrayControl::setDoorState sends, by reading what FakeDriveBed's
 * handler recorded for each faked drive. Each test starts with an empty drive sr0. Opening is
 * expected to unlock the door and then eject, and closing to close the tray, each with the
 * argument 0. A refused command must not throw or lead to any further command, and paths that do
 * not name a block device must get no ioctl at all.
 */
#include "drives_umockdev/FakeDriveBed.h"
#include "platform/linux/LinuxTrayControl.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vidora {
namespace {

using test::FakeDriveBed;
using test::IoctlCall;

// CDROM_LOCKDOOR with argument 0 unlocks the door.
const IoctlCall kUnlock{CDROM_LOCKDOOR, 0};
const IoctlCall kEject{CDROMEJECT, 0};
const IoctlCall kClose{CDROMCLOSETRAY, 0};

class LinuxTrayControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FakeDriveBed::active()) << "run this test through umockdev-wrapper";
        // An empty medium copies no content into the node; these tests only look at ioctls.
        bed_.addDevice("sr0", QString());
    }

    FakeDriveBed bed_;
    LinuxTrayControl tray_;
};

TEST_F(LinuxTrayControlTest, OpeningUnlocksTheDoorThenEjects) {
    tray_.setDoorState("/dev/sr0", true);
    EXPECT_EQ(bed_.calls("sr0"), std::vector<IoctlCall>({kUnlock, kEject}));
}

TEST_F(LinuxTrayControlTest, ClosingClosesTheTray) {
    tray_.setDoorState("/dev/sr0", false);
    EXPECT_EQ(bed_.calls("sr0"), std::vector<IoctlCall>({kClose}));
}

TEST_F(LinuxTrayControlTest, TheDrivesRootPathNamesTheDrive) {
    // Trailing slashes, one or two, must still reach sr0, and the calls of both commands pile up
    // in one record.
    tray_.setDoorState("/dev/sr0/", true);
    tray_.setDoorState("/dev/sr0//", false);
    EXPECT_EQ(bed_.calls("sr0"), std::vector<IoctlCall>({kUnlock, kEject, kClose}));
}

// The door may be locked by someone else's hold on the drive, or a mounted disc may refuse to
// leave: each refusal is dropped, and nothing more is tried than the one door command.
TEST_F(LinuxTrayControlTest, RefusalsAreSilent) {
    struct Case {
        unsigned long refused;
        int error;
        bool open;
        std::vector<IoctlCall> expected;
    };
    const Case cases[] = {
        {CDROM_LOCKDOOR, EBUSY, true, {kUnlock, kEject}},
        {CDROM_LOCKDOOR, EPERM, true, {kUnlock, kEject}},
        {CDROMEJECT, EBUSY, true, {kUnlock, kEject}},
        {CDROMEJECT, ENOSYS, true, {kUnlock, kEject}},
        {CDROMCLOSETRAY, ENOSYS, false, {kClose}},
        {CDROMCLOSETRAY, EINVAL, false, {kClose}},
    };
    // Numbering starts at 1 so the names skip sr0 from SetUp; each case needs a drive of its own,
    // because a refusal stays on a drive.
    int index = 1;
    for (const Case& c : cases) {
        const QString name = QString("sr%1").arg(index++);
        SCOPED_TRACE(name.toStdString());
        bed_.addDevice(name, QString());
        bed_.refuse(name, c.refused, c.error);
        EXPECT_NO_THROW(tray_.setDoorState("/dev/" + name, c.open));
        EXPECT_EQ(bed_.calls(name), c.expected);
    }
}

TEST_F(LinuxTrayControlTest, NoCommandReachesAnythingButABlockDevice) {
    // A regular file whose ioctls the bed still records, so a command sent to it would show up in
    // calls("sr1").
    bed_.addRegularFile("sr1");
    for (const bool open : {true, false}) {
        tray_.setDoorState("/dev/sr1", open);
        tray_.setDoorState("", open);
        tray_.setDoorState("/", open);
    }
    EXPECT_TRUE(bed_.calls("sr1").empty());
    // sr0 stays untouched too, so neither "" nor "/" has reached a drive.
    EXPECT_TRUE(bed_.calls("sr0").empty());
}

}  // namespace
}  // namespace vidora
