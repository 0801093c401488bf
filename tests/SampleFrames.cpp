/*
 * Reads a frame number back from the sample title's pictures. blockGrey averages the middle of
 * each of the 15 blocks. sampleFrameNumber classes each block as black or white, checks the white
 * first and black last block and the parity, then assembles the 12 bits, most significant first.
 * The screen helpers grab the video widget and wait for that number to stand.
 */
#include "SampleFrames.h"

#include "TestEnvironment.h"
#include "player/VideoGeometry.h"

#include <QRectF>
#include <QWidget>

namespace vidora::test {

namespace {

// The strip's layout in the 720 x 576 frame, as tools/make-sample-disc draws it.
constexpr double kFrameWidth = 720;
constexpr double kFrameHeight = 576;
constexpr int kStripLeft = 60;
constexpr int kStripTop = 392;
constexpr int kBlockWidth = 40;
constexpr int kBlockHeight = 28;
constexpr int kBits = 12;
constexpr int kBlocks = kBits + 3;  // white, the bits, parity, black

// The mean grey level of the middle of block `index`, where neither the encoding's nor the
// scaling's blur at the block's edges reaches.
int blockGrey(const QImage& picture, const QRect& frame, int index) {
    // Scale from the 720 x 576 frame to its rectangle: a 360 x 288 area gives 0.5 for each.
    const double sx = frame.width() / kFrameWidth;
    const double sy = frame.height() / kFrameHeight;
    // The middle half each way: block 0 at full size spans x 70 to 89 and y 399 to 412.
    const QRect middle =
        QRectF(frame.x() + (kStripLeft + index * kBlockWidth + kBlockWidth / 4.0) * sx,
               frame.y() + (kStripTop + kBlockHeight / 4.0) * sy, kBlockWidth / 2.0 * sx,
               kBlockHeight / 2.0 * sy)
            .toRect()
            .intersected(picture.rect());
    // A block outside the picture gives -1, which the caller treats as unreadable.
    if (middle.isEmpty()) return -1;
    long sum = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) sum += qGray(picture.pixel(x, y));
    return int(sum / (long(middle.width()) * middle.height()));
}

}  // namespace

std::optional<int> sampleFrameNumber(const QImage& picture, QRect frame) {
    if (picture.isNull()) return std::nullopt;
    if (frame.isEmpty()) frame = picture.rect();
    bool blocks[kBlocks];
    for (int i = 0; i < kBlocks; ++i) {
        const int grey = blockGrey(picture, frame, i);
        // Values from 86 to 169 are neither black nor white and reject the picture.
        if (grey >= 170) {
            blocks[i] = true;
        } else if (grey >= 0 && grey <= 85) {
            blocks[i] = false;
        } else {
            return std::nullopt;
        }
    }
    if (!blocks[0] || blocks[kBlocks - 1]) return std::nullopt;
    int number = 0;
    int ones = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        // Bits 000000000101 give 5.
        number = number * 2 + (blocks[1 + bit] ? 1 : 0);
        ones += blocks[1 + bit] ? 1 : 0;
    }
    // The parity block is white for an odd count of ones; frame 5 has two ones, so its parity
    // block is black.
    if ((ones % 2 == 1) != blocks[kBits + 1]) return std::nullopt;
    return number;
}

std::optional<int> sampleFrameOnScreen(QWidget* video) {
    return sampleFrameNumber(video->grab().toImage(), letterboxRect(QSize(4, 3), video->rect()));
}

std::optional<int> waitForStandingPicture(QWidget* video, int timeoutMs) {
    std::optional<int> frame;
    waitUntil(
        [&] {
            frame = sampleFrameOnScreen(video);
            return frame && holdsFor([&] { return sampleFrameOnScreen(video) == frame; }, 500);
        },
        timeoutMs);
    // The frame is checked once more, so a frame that stood but has since changed answers nothing.
    return frame && sampleFrameOnScreen(video) == frame ? frame : std::nullopt;
}

}  // namespace vidora::test
