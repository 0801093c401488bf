/*
 * Checks the geometry helpers: the display size a sample aspect gives, where the picture sits in
 * an area, and the resampled snapshot picture.
 */
#include "player/VideoGeometry.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

TEST(VideoGeometry, DisplaySizeFollowsTheSampleAspect) {
    const struct {
        QSize frame, sampleAspect, display;
    } cases[] = {
        {{720, 576}, {16, 15}, {768, 576}},   // PAL 4:3
        {{720, 576}, {64, 45}, {1024, 576}},  // PAL 16:9
        {{720, 480}, {8, 9}, {640, 480}},     // NTSC 4:3
        {{720, 480}, {32, 27}, {853, 480}},   // NTSC 16:9
        {{640, 480}, {1, 1}, {640, 480}},
        {{720, 576}, {0, 0}, {720, 576}},  // unknown: square pixels
        {{720, 576}, {16, 0}, {720, 576}},
        {{0, 0}, {16, 15}, {}},
    };
    // The width is multiplied by the aspect's first part over its second, and the height is kept;
    // 720·32/27 = 853.3 gives 853. An aspect with a zero part leaves the frame size unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frame.width() << "x" << c.frame.height() << " at "
                     << c.sampleAspect.width() << ":" << c.sampleAspect.height());
        EXPECT_EQ(displaySize(c.frame, c.sampleAspect), c.display);
    }
}

TEST(VideoGeometry, LetterboxCentresThePictureInTheArea) {
    const struct {
        QSize display;
        QRect area, picture;
    } cases[] = {
        {{768, 576}, {0, 0, 385, 283}, {4, 0, 377, 283}},      // 4:3 in the video area
        {{1024, 576}, {0, 0, 385, 283}, {0, 33, 385, 216}},    // 16:9 in the video area
        {{768, 576}, {0, 0, 1280, 1024}, {0, 32, 1280, 960}},  // full screen, 5:4
        {{768, 576}, {10, 20, 400, 300}, {10, 20, 400, 300}}, {{768, 576}, {0, 0, 0, 0}, {}},
    };
    // The picture is scaled to fit, then centred. For 768x576 into 385x283 the width is 377.3, so
    // 377, and x = (385 − 377)/2 = 4. A 4:3 area is filled whole from its own origin.
    for (const auto& c : cases) {
        EXPECT_EQ(letterboxRect(c.display, c.area), c.picture);
    }
}

TEST(VideoGeometry, SnapshotPictureIsResampledToTheDisplaySize) {
    QImage frame(720, 576, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    const QImage picture = atDisplayAspect(frame, {16, 15});
    EXPECT_EQ(picture.size(), QSize(768, 576));
    // The far corner keeps the frame colour after resampling.
    EXPECT_EQ(picture.pixelColor(767, 575), QColor(Qt::blue));
    EXPECT_EQ(atDisplayAspect(frame, {}).size(), QSize(720, 576));
}

}  // namespace
}  // namespace vidora
