#include "player/FrameExchange.h"
#include "player/VideoSurface.h"

#include "DecodedFrames.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// A decoded PAL frame of one colour, as the engine would publish it: the first of a new format
// (new buffers, and a ratio it tells at once) or the next one of the same format.
void publishFrame(FrameExchange& frames, QRgb colour, QSize sampleAspect = {}) {
    static const FrameLayout layout = FrameExchange().configure(720, 576);
    const bool newFormat = sampleAspect.isValid();
    if (newFormat) frames.configure(720, 576);
    test::publishFrame(frames, layout, {720, 576}, [colour](int, int) { return colour; });
    if (newFormat) frames.setSampleAspect(sampleAspect);
}

bool isBlack(QRgb pixel) {
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}
bool isRed(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

class VideoSurfaceTest : public ::testing::Test {
protected:
    QImage paint(QSize size) {
        VideoSurface surface(frames);
        surface.resize(size);
        return surface.grab().toImage();
    }
    std::shared_ptr<FrameExchange> frames = std::make_shared<FrameExchange>();
};

TEST_F(VideoSurfaceTest, BlackWithoutAFrame) {
    const QImage shown = paint({385, 283});
    for (const QPoint p : {QPoint(0, 0), QPoint(192, 141), QPoint(384, 282)}) {
        EXPECT_TRUE(isBlack(shown.pixel(p)));
    }
}

TEST_F(VideoSurfaceTest, FourByThreePalIsPillarboxedInTheVideoArea) {
    publishFrame(*frames, qRgb(255, 0, 0), {16, 15});
    const QImage shown = paint({385, 283});
    // 768 x 576 scaled into 385 x 283 is 377 x 283, 4 black columns either side.
    for (int y : {0, 141, 282}) {
        EXPECT_TRUE(isBlack(shown.pixel(2, y))) << y;
        EXPECT_TRUE(isRed(shown.pixel(6, y))) << y;
        EXPECT_TRUE(isRed(shown.pixel(378, y))) << y;
        EXPECT_TRUE(isBlack(shown.pixel(382, y))) << y;
    }
}

TEST_F(VideoSurfaceTest, WideFrameIsLetterboxed) {
    publishFrame(*frames, qRgb(255, 0, 0), {64, 45});  // 16:9 PAL
    const QImage shown = paint({385, 283});
    // 1024 x 576 scaled into 385 x 283 is 385 x 216 from row 33.
    EXPECT_TRUE(isBlack(shown.pixel(192, 20)));
    EXPECT_TRUE(isRed(shown.pixel(192, 40)));
    EXPECT_TRUE(isRed(shown.pixel(0, 141)));
    EXPECT_TRUE(isBlack(shown.pixel(192, 262)));
}

bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 240 && qRed(pixel) < 16 && qGreen(pixel) < 16;
}

// The surface keeps the scaled picture between paints: it must follow every new frame, a
// ratio learned late and a new size, and never show a picture of the old ones.
TEST_F(VideoSurfaceTest, KeptPictureFollowsNewFramesRatiosAndSizes) {
    VideoSurface surface(frames);
    surface.resize(385, 283);
    publishFrame(*frames, qRgb(255, 0, 0), {16, 15});
    EXPECT_TRUE(isRed(surface.grab().toImage().pixel(192, 141)));

    // The next frame, same size and ratio: only the picture changes.
    publishFrame(*frames, qRgb(0, 0, 255));
    EXPECT_TRUE(isBlue(surface.grab().toImage().pixel(192, 141)));

    // The ratio learned after the frame: 16:9 is letterboxed, the old side bars are picture.
    frames->setSampleAspect({64, 45});
    QImage shown = surface.grab().toImage();
    EXPECT_TRUE(isBlack(shown.pixel(192, 20)));
    EXPECT_TRUE(isBlue(shown.pixel(1, 141)));

    // A larger area gets a picture scaled for it.
    surface.resize(770, 566);
    shown = surface.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(770, 566));
    EXPECT_TRUE(isBlue(shown.pixel(769, 283)));
    EXPECT_TRUE(isBlack(shown.pixel(385, 40)));

    // The engine closed its output: black again.
    frames->reset();
    shown = surface.grab().toImage();
    EXPECT_TRUE(isBlack(shown.pixel(385, 283)));
}

}  // namespace
}  // namespace vidora
