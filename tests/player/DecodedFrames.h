#pragma once

#include "player/FrameExchange.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace vidora::test {

// The YUV (BT.601, video range) of an RGB colour, as a decoder of standard-definition video
// makes it.
struct Yuv {
    unsigned char y, u, v;
};
inline Yuv yuvOf(QRgb rgb) {
    const double r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    const auto byte = [](double value) {
        return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {byte(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255),
            byte(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255),
            byte(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255)};
}

// Fills the back buffer of `frames` (configured for `size`, with `layout`) the way the engine
// does, every pixel the colour `colourAt` gives for it (chroma from the top-left pixel of each
// 2 x 2 block), and publishes it.
inline void publishFrame(FrameExchange& frames, const FrameLayout& layout, QSize size,
                         const std::function<QRgb(int x, int y)>& colourAt) {
    void* planes[kFramePlanes] = {};
    frames.backPlanes(planes);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Yuv yuv = yuvOf(colourAt(x, y));
            static_cast<unsigned char*>(planes[0])[y * layout.pitches[0] + x] = yuv.y;
            if (x % 2 == 0 && y % 2 == 0) {
                static_cast<unsigned char*>(planes[1])[y / 2 * layout.pitches[1] + x / 2] = yuv.u;
                static_cast<unsigned char*>(planes[2])[y / 2 * layout.pitches[2] + x / 2] = yuv.v;
            }
        }
    }
    frames.publish();
}

// The largest difference between two colours in one channel.
inline int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace vidora::test
