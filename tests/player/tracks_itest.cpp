// Frame stepping, audio tracks, subtitles and chapters against the real engine on the sample
// disc: two audio tracks, one subtitle stream, chapters at 0, 30 and 45 seconds.
#include "TestEnvironment.h"

#include "platform/linux/LinuxDiscDevices.h"
#include "player/VlcPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace vidora {
namespace {

using test::waitUntil;

void settle(int ms) {
    waitUntil([] { return false; }, ms);
}

class EngineChoices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        player.addTarget("dvd://" + test::sampleDisc(),
                         {"snapshot-path=" + folder.path(), "snapshot-format=png",
                          "snapshot-prefix=IMG_", "snapshot-sequential"},
                         PlayerControl::kReplacePlaylist, 0);
        player.play();
        ASSERT_TRUE(waitUntil([&] { return player.playing() && player.time() > 0; }, 20000));
        // Out of the menu into the title.
        player.navigate(MenuKey::Activate);
        ASSERT_TRUE(waitUntil(
            [&] { return player.length() >= 50 && player.playing() && player.time() >= 2; },
            20000));
    }

    // The picture on screen now, as a snapshot takes it.
    QImage picture() {
        player.takeSnapshot();
        const QString file = player.lastSnapshot();
        return file.isEmpty() ? QImage() : QImage(file);
    }

    QTemporaryDir folder;
    LinuxDiscDevices devices;
    VlcPlayer player{devices, QStringList{"--aout=adummy", "--quiet"}};
};

TEST_F(EngineChoices, FrameStepMovesThePausedPictureByOneFrame) {
    player.pause();
    ASSERT_TRUE(waitUntil([&] { return !player.playing(); }, 5000));
    // Paused means the picture stands still.
    QImage before = picture();
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage again = picture();
            const bool still = again == before;
            before = again;
            return still;
        },
        5000));
    const float positionBefore = player.position();

    player.nextFrame();
    // The new picture, once it stands still again.
    QImage after;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage now = picture();
            const bool settled = now != before && now == after;
            after = now;
            if (!settled) settle(100);
            return settled;
        },
        5000));
    EXPECT_FALSE(player.playing());
    // The burned-in time code changed; the colour bars above it did not.
    const auto differs = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < after.width(); x += 2)
                if (qGray(after.pixel(x, y)) / 16 != qGray(before.pixel(x, y)) / 16) return true;
        return false;
    };
    EXPECT_FALSE(differs(130, 300));
    EXPECT_TRUE(differs(after.height() - 150, after.height() - 60));
    // One frame of 25 is far less than a second of the 60 s title.
    EXPECT_LT(player.position() - positionBefore, 1.0f / 60.0f);

    // And it stays there: still paused, the same picture.
    settle(300);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(picture(), after);
}

TEST_F(EngineChoices, AudioTracksSubtitlesAndChaptersCanBeChosen) {
    ASSERT_TRUE(waitUntil([&] { return player.audioTracks().size() == 2; }, 10000))
        << player.audioTracks().size();
    const QList<PlayerChoice> audio = player.audioTracks();
    EXPECT_EQ(player.audioTrack(), audio.first().id);
    player.setAudioTrack(audio.last().id);
    EXPECT_TRUE(waitUntil([&] { return player.audioTrack() == audio.last().id; }, 5000));

    ASSERT_TRUE(waitUntil([&] { return player.subtitleTracks().size() == 2; }, 10000))
        << player.subtitleTracks().size();
    const QList<PlayerChoice> subtitles = player.subtitleTracks();
    EXPECT_EQ(subtitles.first().id, -1);  // off
    player.setSubtitleTrack(subtitles.last().id);
    EXPECT_TRUE(waitUntil([&] { return player.subtitleTrack() == subtitles.last().id; }, 5000));
    player.setSubtitleTrack(12345);  // not on the disc: nothing changes
    EXPECT_EQ(player.subtitleTrack(), subtitles.last().id);

    ASSERT_EQ(player.chapters().size(), 3);
    EXPECT_EQ(player.chapter(), 0);
    player.setChapter(2);
    EXPECT_TRUE(waitUntil([&] { return player.chapter() == 2 && player.time() >= 44; }, 10000));
    player.setChapter(7);  // no such chapter
    settle(300);
    EXPECT_EQ(player.chapter(), 2);

    // The choices hold across the chapter change.
    EXPECT_EQ(player.audioTrack(), audio.last().id);
    EXPECT_EQ(player.subtitleTrack(), subtitles.last().id);
}

}  // namespace
}  // namespace vidora
