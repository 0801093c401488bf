#pragma once

#include "player/FrameExchange.h"

#include <QImage>

struct SwsContext;

namespace vidora {

// Turns decoded frames into RGB32 pictures (QImage::Format_RGB32), scaled to the picture's size,
// with libswscale. Keeps its conversion set-up between calls for the same sizes. Not
// thread-safe: one per user.
class FrameConverter {
public:
    enum class Quality {
        Shown,  // for the screen: the library's fastest conversion (at the decoded size)
        Kept,   // for stills: bicubic, chroma interpolated at full width, accurate rounding
    };

    explicit FrameConverter(Quality quality);
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // Fills all of `picture` (RGB32, not empty) with `frame` scaled to its size. False, with
    // the picture untouched, when the conversion cannot be set up (an empty frame).
    bool convert(const FramePlanes& frame, QImage& picture);

private:
    Quality quality_;
    SwsContext* context_ = nullptr;
};

}  // namespace vidora
