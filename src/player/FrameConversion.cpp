#include "player/FrameConversion.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace vidora {

namespace {

// QImage::Format_RGB32 is 0xffRRGGBB in native order: B, G, R, A in memory here. The library
// writes an opaque alpha where the frame has none.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 is BGRA in memory only on little endian");
constexpr AVPixelFormat kRgb32 = AV_PIX_FMT_BGRA;

constexpr unsigned kAlignment = 32;
constexpr unsigned kGroup = 16;  // pixels the fast conversion converts at a time

unsigned alignUp(unsigned value, unsigned to) {
    return (value + to - 1) / to * to;
}

// Runs `context` over a whole source of `rows` rows. The library reads four entries of each
// array, whatever the format uses.
bool scaleAll(SwsContext* context, const unsigned char* const from[], const int fromPitches[],
              int rows, unsigned char* const to[], const int toPitches[], int toRows) {
    const uint8_t* const in[4] = {from[0], from[1], from[2], nullptr};
    const int inPitches[4] = {fromPitches[0], fromPitches[1], fromPitches[2], 0};
    uint8_t* const out[4] = {to[0], to[1], to[2], nullptr};
    const int outPitches[4] = {toPitches[0], toPitches[1], toPitches[2], 0};
    return sws_scale(context, in, inPitches, 0, rows, out, outPitches) == toRows;
}

}  // namespace

FrameConverter::FrameConverter() = default;

FrameConverter::~FrameConverter() {
    sws_freeContext(still_);
    sws_freeContext(scaler_);
    sws_freeContext(shower_);
}

QImage FrameConverter::toPicture(const FramePlanes& frame) {
    if (frame.size.isEmpty()) return {};
    const int width = frame.size.width();
    const int height = frame.size.height();
    still_ = sws_getCachedContext(still_, width, height, AV_PIX_FMT_YUV420P, width, height, kRgb32,
                                  SWS_BICUBIC | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr,
                                  nullptr, nullptr);
    QImage picture(frame.size, QImage::Format_RGB32);
    if (still_ == nullptr || picture.isNull()) return {};
    unsigned char* const to[3] = {picture.bits(), nullptr, nullptr};
    const int toPitches[3] = {int(picture.bytesPerLine()), 0, 0};
    if (!scaleAll(still_, frame.data, frame.pitches, height, to, toPitches, height)) return {};
    return picture;
}

bool FrameConverter::prepareScaled(QSize size) {
    if (size == scaledSize_) return true;
    scaledSize_ = QSize();
    // The fast conversion converts whole groups of 16 pixels and pairs of rows: the buffers
    // hold that many, and the rows and columns beyond the picture are never shown.
    const unsigned width = alignUp(unsigned(size.width()), kGroup);
    const unsigned rows = alignUp(unsigned(size.height()), 2);
    const unsigned widths[kFramePlanes] = {width, width / 2, width / 2};
    const unsigned heights[kFramePlanes] = {rows, rows / 2, rows / 2};
    std::size_t bytes = 0;
    for (int i = 0; i < kFramePlanes; ++i) {
        planePitches_[i] = alignUp(widths[i], kAlignment);
        planeOffsets_[i] = bytes;
        bytes += std::size_t(planePitches_[i]) * heights[i];
    }
    scaledPlanes_.reset(static_cast<unsigned char*>(std::aligned_alloc(kAlignment, bytes)));
    rgbPitch_ = int(width * 4);
    // One group to spare after the last row, should a version of the library write past it.
    const std::size_t rgbBytes = std::size_t(rgbPitch_) * rows + kGroup * 4;
    rgb_.reset(static_cast<unsigned char*>(
        std::aligned_alloc(kAlignment, alignUp(unsigned(rgbBytes), kAlignment))));
    if (!scaledPlanes_ || !rgb_) return false;
    // What lies beyond the scaled picture is converted but never shown: zero, not garbage.
    std::memset(scaledPlanes_.get(), 0, bytes);
    shower_ = sws_getCachedContext(shower_, int(width), int(rows), AV_PIX_FMT_YUV420P, int(width),
                                   int(rows), kRgb32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (shower_ == nullptr) return false;
    scaledSize_ = size;
    return true;
}

QImage FrameConverter::scaledView(const FramePlanes& frame, QSize size) {
    if (frame.size.isEmpty() || size.isEmpty() || !prepareScaled(size)) return {};
    scaler_ = sws_getCachedContext(scaler_, frame.size.width(), frame.size.height(),
                                   AV_PIX_FMT_YUV420P, size.width(), size.height(),
                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr) return {};
    unsigned char* planes[kFramePlanes];
    int pitches[kFramePlanes];
    for (int i = 0; i < kFramePlanes; ++i) {
        planes[i] = scaledPlanes_.get() + planeOffsets_[i];
        pitches[i] = int(planePitches_[i]);
    }
    if (!scaleAll(scaler_, frame.data, frame.pitches, frame.size.height(), planes, pitches,
                  size.height()))
        return {};
    // An odd number of rows: the row after the last repeats it, so that the last pair of rows
    // converts as the picture's own.
    if (size.height() % 2 != 0) {
        const int last = size.height() - 1;
        std::memcpy(planes[0] + std::size_t(last + 1) * pitches[0],
                    planes[0] + std::size_t(last) * pitches[0], std::size_t(pitches[0]));
    }
    const int rows = int(alignUp(unsigned(size.height()), 2));
    unsigned char* const to[3] = {rgb_.get(), nullptr, nullptr};
    const int toPitches[3] = {rgbPitch_, 0, 0};
    const unsigned char* const from[3] = {planes[0], planes[1], planes[2]};
    if (!scaleAll(shower_, from, pitches, rows, to, toPitches, rows)) return {};
    return QImage(rgb_.get(), size.width(), size.height(), rgbPitch_, QImage::Format_RGB32);
}

}  // namespace vidora
