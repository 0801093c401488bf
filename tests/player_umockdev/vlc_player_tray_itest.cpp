// The real engine on a drive faked by umockdev: a start while the tray is open, or after the
// disc was taken out, fails as a disc the engine gives up on.
#include "TestEnvironment.h"
#include "drives_umockdev/FakeDriveBed.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "player/VlcPlayer.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

using test::FakeDriveBed;
using test::holdsFor;
using test::waitUntil;

TEST(VlcPlayerOnADrive, PlayWithTheTrayOpenOrTheDiscOutFailsTheStartOnce) {
    FakeDriveBed bed;
    ASSERT_TRUE(FakeDriveBed::active()) << "run this test through umockdev-wrapper";
    bed.addDevice("sr0", test::sampleDisc());
    LinuxDiscDevices devices;
    VlcPlayer player(devices, {"--aout=adummy", "--quiet"});
    int failures = 0;
    QObject::connect(&player, &PlayerControl::playbackFailed, [&] { ++failures; });

    player.addTarget("dvd:///dev/sr0", {}, PlayerControl::kReplacePlaylist, 0);
    // The disc in the drive plays; then the tray opens (the bar's eject stops it first).
    player.play();
    ASSERT_TRUE(waitUntil([&] { return player.playing() && player.length() > 0; }, 20000));
    player.stop();
    ASSERT_EQ(failures, 0);
    const int statuses[] = {CDS_TRAY_OPEN, CDS_NO_DISC};
    for (const int status : statuses) {
        SCOPED_TRACE(status);
        bed.setStatus("sr0", status);
        const int before = failures;
        EXPECT_NO_THROW(player.play());
        EXPECT_FALSE(player.playing());
        EXPECT_LT(player.position(), 0.0f);
        EXPECT_TRUE(waitUntil([&] { return failures == before + 1; }, 5000));
        EXPECT_TRUE(holdsFor([&] { return failures == before + 1; }, 300));
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.playlistCount(), 1);
    }
}

}  // namespace
}  // namespace vidora
