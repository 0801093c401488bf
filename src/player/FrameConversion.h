#pragma once

#include "player/FrameExchange.h"

#include <QImage>

#include <cstdlib>
#include <memory>

struct SwsContext;

namespace vidora {

// Turns decoded frames into RGB32 pictures (QImage::Format_RGB32) with libswscale. Keeps its
// set-up and buffers between calls for the same sizes. Not thread-safe: one per user.
class FrameConverter {
public:
    FrameConverter();
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // The frame at its decoded size, converted accurately (bicubic chroma at full width,
    // accurate rounding), as stills keep it: a picture of its own. Null for an empty frame.
    QImage toPicture(const FramePlanes& frame);

    // The frame scaled to `size` for the screen: the planes are scaled (bilinear, filtered
    // when shrinking), then converted by the library's fast path, which needs an even number
    // of rows and whole groups of 16 pixels; the converter pads its own buffers for that. The
    // answer is a view of the converter's buffer, valid until the next call or the converter's
    // end. Null for an empty frame or size.
    QImage scaledView(const FramePlanes& frame, QSize size);

private:
    struct FreeBytes {
        void operator()(unsigned char* bytes) const noexcept { std::free(bytes); }
    };
    using Buffer = std::unique_ptr<unsigned char[], FreeBytes>;

    bool prepareScaled(QSize size);

    SwsContext* still_ = nullptr;   // decoded YUV to RGB at the same size, accurately
    SwsContext* scaler_ = nullptr;  // decoded YUV to YUV at the size shown
    SwsContext* shower_ = nullptr;  // that YUV to RGB, the fast path
    QSize scaledSize_;              // the size the buffers below are for
    Buffer scaledPlanes_;           // the scaled YUV planes, padded
    unsigned planePitches_[kFramePlanes] = {};
    std::size_t planeOffsets_[kFramePlanes] = {};
    Buffer rgb_;  // the converted picture, padded
    int rgbPitch_ = 0;
};

}  // namespace vidora
