// The transport against the real engine and the sample disc: a disc that has gone, jumping
// while paused, and the navigation keys outside the disc's menu.
#include "Controls.h"
#include "QStringPrinter.h"
#include "RealProgram.h"
#include "SampleFrames.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <functional>
#include <optional>

namespace vidora::test {
namespace {

TEST(Transport, PlayAfterTheImageWasDeletedSaysSoOnceAndStaysIdle) {
    RealProgram p;
    p.writeSettings(0);
    const QString copy = p.tempDir.filePath(QStringLiteral("Holiday copy.iso"));
    ASSERT_TRUE(QFile::copy(sampleDisc(), copy));
    ASSERT_TRUE(p.start(copy));
    ASSERT_TRUE(p.playTitle());

    // The engine keeps the deleted file open: the title plays on until it is stopped.
    ASSERT_TRUE(QFile::remove(copy));
    p.bar().gui_FSCommand(QStringLiteral("stop"), QString());
    ASSERT_TRUE(waitUntil(
        [&] { return !control<QPushButton>(p.main(), "playButton")->isEnabled(); }, 10000));

    for (const size_t attempt : {1u, 2u}) {
        p.bar().gui_FSCommand(QStringLiteral("play"), QString());
        EXPECT_TRUE(waitUntil([&] { return p.messages.shown.size() == attempt; }, 20000))
            << attempt;
        EXPECT_TRUE(holdsFor([&] { return p.messages.shown.size() == attempt; }, 500));
        ASSERT_EQ(p.messages.shown.size(), attempt);
        EXPECT_EQ(p.messages.shown.back().text, QStringLiteral("Please insert a valid DVD."));
        EXPECT_FALSE(p.program->playback().loading());
        EXPECT_FALSE((&p.program->player())->playing());
        EXPECT_LT((&p.program->player())->position(), 0.0f);
        EXPECT_FALSE(control<QPushButton>(p.main(), "playButton")->isEnabled());
    }
    // The other commands answer too.
    for (const char* command : {"pause", "ff", "rewind", "stop", "enter", "navup", "snapshot"})
        p.bar().gui_FSCommand(QLatin1String(command), QString());
    EXPECT_EQ(p.messages.shown.size(), 2u);
}

// The seconds of a time text (hh:mm:ss/hh:mm:ss); -1 for any other text.
int elapsedSeconds(const QString& text) {
    const QStringList parts = text.section(QLatin1Char('/'), 0, 0).split(QLatin1Char(':'));
    return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt()
                             : -1;
}

// Paused, every jump (skips forward and back, presses on the progress bar) shows the picture at
// the place the control bar then gives, and a snapshot takes that very picture. The truth is
// the frame number the sample title carries in every picture. The engine gives a disc's time
// as that of the disc's navigation data less what it has read ahead of the picture (about a
// third of a second here), so the picture lies within the second the clock shows, up to one
// frame before it or that read-ahead after it.
TEST(Transport, APausedJumpShowsAndCapturesThePictureAtTheTimeShown) {
    constexpr int kReadAhead = kSampleFramesPerSecond / 2;
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    MainForm& main = p.main();
    PlayerControl& stage = p.program->player();
    const auto timeText = [&] { return p.gui("_level0.main.sound.timeElapsed1.text"); };
    int snapshots = 0;
    const auto snapshotFrame = [&]() -> std::optional<int> {
        p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
        const QString file = p.snapshotDir.filePath(
            QStringLiteral("IMG_%1.jpg").arg(++snapshots, 5, 10, QChar('0')));
        return sampleFrameNumber(QImage(file));
    };

    p.bar().gui_FSCommand(QStringLiteral("pause"), QString());
    ASSERT_FALSE(stage.playing());
    std::optional<int> before = waitForStandingPicture(stage.widget(), 10000);
    ASSERT_TRUE(before.has_value());

    const auto check = [&](const std::function<void()>& jump, int expectedStep) {
        const int clockBefore = elapsedSeconds(timeText());
        jump();
        // The picture of the new place arrives, and the clock with it.
        std::optional<int> frame;
        ASSERT_TRUE(waitUntil(
            [&] {
                frame = sampleFrameOnScreen(stage.widget());
                return frame && frame != before && elapsedSeconds(timeText()) == stage.time();
            },
            10000))
            << "still frame " << (before ? *before : -1) << " at " << timeText().toStdString();
        before = frame;
        const int clock = elapsedSeconds(timeText());
        EXPECT_FALSE(stage.playing());
        EXPECT_GE(*frame, clock * kSampleFramesPerSecond - 1) << timeText().toStdString();
        EXPECT_LE(*frame, (clock + 1) * kSampleFramesPerSecond + kReadAhead)
            << timeText().toStdString();
        EXPECT_EQ(snapshotFrame(), frame);
        if (expectedStep != 0) {
            EXPECT_NEAR(clock - clockBefore, expectedStep, 1);
        }
    };
    for (int round = 0; round < 20; ++round) {
        // Places from 8 s to 47 s of the one-minute title, each some seconds from the last.
        const int seconds = 8 + round * 17 % 40;
        SCOPED_TRACE(seconds);
        const int x =
            seconds * control<QProgressBar>(main, "movieProgress")->width() / stage.length();
        ASSERT_NO_FATAL_FAILURE(check([&] { main.movieProgress_MouseDown(1, 0, x, 8); }, 0));
        ASSERT_NO_FATAL_FAILURE(
            check([&] { p.bar().gui_FSCommand(QStringLiteral("ff"), QString()); }, 5));
        ASSERT_NO_FATAL_FAILURE(
            check([&] { p.bar().gui_FSCommand(QStringLiteral("rewind"), QString()); }, -5));
    }
    // Still paused: the picture stands; play goes on from there.
    EXPECT_TRUE(holdsFor(
        [&] { return sampleFrameOnScreen(stage.widget()) == before && !stage.playing(); }, 500));
    const int pausedAt = stage.time();
    p.bar().gui_FSCommand(QStringLiteral("play"), QString());
    EXPECT_TRUE(waitUntil([&] { return stage.playing() && stage.time() >= pausedAt + 2; }, 10000));
}

// The mean difference of grey levels in the worst 32 x 32 block of two pictures of one size,
// outside `ignored`.
int worstBlockDifference(const QImage& a, const QImage& b, const QRect& ignored) {
    int worst = 0;
    for (int by = 0; by + 32 <= a.height(); by += 32) {
        for (int bx = 0; bx + 32 <= a.width(); bx += 32) {
            if (ignored.intersects(QRect(bx, by, 32, 32))) continue;
            int sum = 0;
            for (int y = by; y < by + 32; ++y)
                for (int x = bx; x < bx + 32; ++x)
                    sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            worst = std::max(worst, sum / (32 * 32));
        }
    }
    return worst;
}

TEST(Transport, NavigationKeysDuringTheTitleChangeNeitherVolumeNorPositionNorThePicture) {
    RealProgram p;
    // An audio output that keeps a volume, so that a change behind the program's back shows.
    p.engineArguments = {"--aout=alsa", "--alsa-audio-device=null", "--quiet"};
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    auto& engine = static_cast<VlcPlayer&>(*(&p.program->player()));
    ASSERT_TRUE(waitUntil([&] { return engine.engineVolume() == 50; }, 10000))
        << engine.engineVolume();

    // On a busy machine the first frame of the title may still be on its way: a snapshot
    // without a frame writes nothing.
    const QString before = p.snapshotDir.filePath(QStringLiteral("IMG_00001.jpg"));
    ASSERT_TRUE(waitUntil(
        [&] {
            p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
            return QFile::exists(before);
        },
        10000));

    for (const char* key : {"navup", "navup", "navdown"})
        p.bar().gui_FSCommand(QLatin1String(key), QString());
    // A change would show within moments.
    EXPECT_TRUE(holdsFor([&] { return engine.engineVolume() == 50; }, 400));
    p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
    const QString after = p.snapshotDir.filePath(QStringLiteral("IMG_00002.jpg"));
    ASSERT_TRUE(QFile::exists(after));
    EXPECT_EQ(engine.engineVolume(), 50);
    EXPECT_EQ(engine.volume(), 50);
    EXPECT_EQ(control<QSlider>(p.main(), "volumeSlider")->value(), 50);
    EXPECT_EQ(p.gui("_level0.main.sound.volumeText1.text"), QStringLiteral("Volume 50"));

    // Nothing was written into the picture: apart from the running time code, the frame after
    // the keys is the frame before them.
    const QImage first(before);
    const QImage second(after);
    ASSERT_FALSE(first.isNull());
    ASSERT_EQ(first.size(), second.size());
    const QRect timeCode(0, first.height() * 400 / 576, first.width(), first.height() * 110 / 576);
    EXPECT_LT(worstBlockDifference(first, second, timeCode), 8);

    // Three steps to the right would jump 30 s, three to the left back.
    const int start = engine.time();
    for (int i = 0; i < 3; ++i) p.bar().gui_FSCommand(QStringLiteral("navright"), QString());
    EXPECT_TRUE(holdsFor([&] { return engine.time() < start + 10; }, 400));
    EXPECT_GE(engine.time(), start);
    const int beforeLeft = engine.time();
    for (int i = 0; i < 3; ++i) p.bar().gui_FSCommand(QStringLiteral("navleft"), QString());
    EXPECT_TRUE(holdsFor([&] { return engine.time() >= beforeLeft; }, 400));
    EXPECT_TRUE(engine.playing());
}

}  // namespace
}  // namespace vidora::test
