// The real engine on a drive faked by umockdev: a start while the tray is open, or after the
// disc was taken out, fails as a disc the engine gives up on.
#include "TestEnvironment.h"
#include "drives_umockdev/FakeDriveBed.h"
#include "platform/player/VlcPlayer.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

using test::FakeDriveBed;
using test::waitUntil;

TEST(VlcPlayerOnADrive, PlayWithTheTrayOpenOrTheDiscOutFailsTheStartOnce) {
    ASSERT_TRUE(FakeDriveBed::active()) << "run this test through umockdev-wrapper";
    FakeDriveBed bed;
    bed.addDevice("sr0", test::sampleDisc());
    VlcPlayer player({"--aout=adummy", "--quiet"});
    int failures = 0;
    QObject::connect(&player, &PlayerControl::playbackFailed, [&] { ++failures; });

    player.addTarget("dvd:///dev/sr0", {}, 2, 0);
    const int statuses[] = {CDS_TRAY_OPEN, CDS_NO_DISC};
    for (const int status : statuses) {
        SCOPED_TRACE(status);
        bed.setStatus("sr0", status);
        const int before = failures;
        EXPECT_NO_THROW(player.play());
        EXPECT_FALSE(player.playing());
        EXPECT_LT(player.position(), 0.0f);
        EXPECT_TRUE(waitUntil([&] { return failures == before + 1; }, 5000));
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(failures, before + 1);
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.playlistCount(), 1);
    }
}

}  // namespace
}  // namespace vidora
