// Resuming on the real engine and the sample disc: stopped at a known place, started again, the
// disc goes past its menu to that place. The truth is the frame number the sample title carries
// in every picture.
#include "Controls.h"
#include "QStringPrinter.h"
#include "RealProgram.h"
#include "SampleFrames.h"
#include "playback/DiscResume.h"
#include "settings/ResumeFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace vidora::test {
namespace {

TEST(Resume, ADiscStartedAgainResumesWhereItWasStopped) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    PlayerControl* stage = &p.program->player();

    // Well into the one-minute title, paused: the picture there stands.
    stage->setPosition(0.6f);
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<int> shown = sampleFrameOnScreen(stage->widget());
            return shown && *shown > 30 * kSampleFramesPerSecond;
        },
        20000));
    p.bar().gui_FSCommand(QStringLiteral("pause"), QString());
    const std::optional<int> stopped = waitForStandingPicture(stage->widget(), 20000);
    ASSERT_TRUE(stopped);
    ASSERT_GT(*stopped, 30 * kSampleFramesPerSecond);
    p.bar().gui_FSCommand(QStringLiteral("stop"), QString());
    const ResumeData kept = loadResumeFile(p.appDir.path());
    ASSERT_EQ(kept.discs.size(), 1);
    const int seconds = kept.discs[0].seconds;
    EXPECT_NEAR(seconds * kSampleFramesPerSecond, *stopped, 2 * kSampleFramesPerSecond);

    // The next run: the question, and the disc plays on from there.
    p.program.reset();
    p.messages.shown.clear();
    p.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].buttons, MessageButtons::YesNo);
    stage = &p.program->player();
    ASSERT_TRUE(waitUntil([&] { return !p.program->discResume().pending(); }, 30000));
    // The first pictures of the title may still show while the jump takes effect (on a slow,
    // sanitized build for more than five seconds of them): the first picture past the title's
    // first quarter is the place it was stopped at, well past half of it (played from the start,
    // the title would show every picture in between first).
    constexpr int kTitleStart = 15 * kSampleFramesPerSecond;
    std::optional<int> resumed;
    ASSERT_TRUE(waitUntil(
        [&] {
            resumed = sampleFrameOnScreen(stage->widget());
            return resumed && *resumed > kTitleStart;
        },
        30000));
    EXPECT_GE(*resumed, (seconds - 1) * kSampleFramesPerSecond);
    EXPECT_LE(*resumed, (seconds + 8) * kSampleFramesPerSecond);
}

}  // namespace
}  // namespace vidora::test
