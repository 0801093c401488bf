/*
 * Tests ensureTargetReadable on device nodes faked by FakeDriveBed under umockdev. Each case sets
 * the status a node reports for the CD-ROM drive-status request, then checks whether the call
 * throws PlayerError. A node that refuses that request passes. A plain file also passes and is
 * never asked at all. A node that has been removed fails.
 */
#include "drives_umockdev/FakeDriveBed.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "player/PlayerError.h"
#include "player/TargetLocator.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

using test::FakeDriveBed;

class TargetLocatorOnDrives : public ::testing::Test {
protected:
    void SetUp() override {
        // FakeDriveBed only works inside umockdev-wrapper, so the fixture stops at once anywhere
        // else.
        ASSERT_TRUE(FakeDriveBed::active()) << "run this test through umockdev-wrapper";
    }

    FakeDriveBed bed;
    LinuxDiscDevices devices;
};

TEST_F(TargetLocatorOnDrives, OnlyADriveHoldingADiscPasses) {
    const struct {
        int status;
        bool passes;
    } cases[] = {
        {CDS_DISC_OK, true},         {CDS_NO_DISC, false}, {CDS_TRAY_OPEN, false},
        {CDS_DRIVE_NOT_READY, true},  // the disc is still spinning up: the engine will wait
        {CDS_NO_INFO, true},          // a drive that cannot tell
    };
    // One node, sr0, serves every case; only its reported status changes between them.
    bed.addDevice("sr0", QString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        bed.setStatus("sr0", c.status);
        if (c.passes) {
            EXPECT_NO_THROW(ensureTargetReadable("dvd:///dev/sr0", devices));
        } else {
            EXPECT_THROW(ensureTargetReadable("dvd:///dev/sr0", devices), PlayerError);
        }
    }
}

TEST_F(TargetLocatorOnDrives, DevicesThatAreNoOpticalDrivesPass) {
    bed.addDevice("sda", QString());
    // ENOTTY is how a device with no optical drive answers the status request, and such a device
    // is let through.
    bed.refuse("sda", CDROM_DRIVE_STATUS, ENOTTY);
    EXPECT_NO_THROW(ensureTargetReadable("dvd:///dev/sda", devices));
    bed.addRegularFile("film.iso");  // a plain file is never asked
    EXPECT_NO_THROW(ensureTargetReadable("dvd:///dev/film.iso", devices));
    EXPECT_TRUE(bed.calls("film.iso").empty());
    // With the node gone, the same target can no longer be found and must throw.
    bed.removeNode("sda");
    EXPECT_THROW(ensureTargetReadable("dvd:///dev/sda", devices), PlayerError);
}

}  // namespace
}  // namespace vidora
