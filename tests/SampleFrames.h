#pragma once

#include <QImage>
#include <QRect>

class QWidget;

#include <optional>

namespace vidora::test {

// The sample disc's title runs at 25 frames a second: frame n shows at n / 25 s.
constexpr int kSampleFramesPerSecond = 25;

// The number of the sample title's frame in `picture`, read from the strip of black and white
// blocks that tools/make-sample-disc draws into every frame of the title. `frame` is where the
// whole 720 x 576 frame lies in `picture`, at any size and aspect (a snapshot is all frame; the
// video area letterboxes it); an empty rectangle means all of `picture`. Answers nothing for a
// picture without a readable strip: the disc's menu, black, a block neither black nor white, a
// parity that does not match.
std::optional<int> sampleFrameNumber(const QImage& picture, QRect frame = {});

// The number of the frame the video area `video` shows now (it letterboxes the 4:3 frame).
std::optional<int> sampleFrameOnScreen(QWidget* video);

// Waits until the picture in `video` stands: the same frame of the title for half a second, as
// once a pause has taken effect (the engine shows a frame or two more after it is asked).
// Answers the frame, or nothing if none stood within `timeoutMs`.
std::optional<int> waitForStandingPicture(QWidget* video, int timeoutMs);

}  // namespace vidora::test
