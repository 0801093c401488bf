#include "player/FrameConversion.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace vidora {

FrameConverter::FrameConverter(Quality quality) : quality_(quality) {}

FrameConverter::~FrameConverter() {
    sws_freeContext(context_);
}

bool FrameConverter::convert(const FramePlanes& frame, QImage& picture) {
    if (frame.size.isEmpty() || picture.isNull() || picture.format() != QImage::Format_RGB32)
        return false;
    const int flags = quality_ == Quality::Shown
                          ? SWS_BILINEAR
                          : SWS_BICUBIC | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND;
    // QImage::Format_RGB32 is 0xffRRGGBB in native order: B, G, R, A in memory here. The
    // converter writes an opaque alpha where the frame has none.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 is BGRA in memory only on little endian");
    context_ = sws_getCachedContext(context_, frame.size.width(), frame.size.height(),
                                    AV_PIX_FMT_YUV420P, picture.width(), picture.height(),
                                    AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
    if (context_ == nullptr) return false;
    // The library reads four entries of each array, whatever the format uses.
    const uint8_t* const in[4] = {frame.data[0], frame.data[1], frame.data[2], nullptr};
    const int inPitch[4] = {frame.pitches[0], frame.pitches[1], frame.pitches[2], 0};
    uint8_t* const out[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int outPitch[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    return sws_scale(context_, in, inPitch, 0, frame.size.height(), out, outPitch) ==
           picture.height();
}

}  // namespace vidora
