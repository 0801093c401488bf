/*
 * Hands decoded I420 frames from the engine's video thread to the user interface through two
 * buffers. configure() allocates them, the engine fills the back one from backPlanes(), and
 * publish() flips `back_`, so the front is always `back_ ^ 1`. All shared state is read and
 * written under `mutex_`, while the back buffer's planes are filled outside it. `published_`
 * counts every publish and every aspect change; `pictures_` counts only frames whose contents
 * changed. After reset(), publish() does nothing until configure() runs again.
 */
#include "player/FrameExchange.h"

#include "player/FrameConversion.h"

#include <cstring>

namespace vidora {

namespace {

constexpr unsigned kAlignment = 32;

unsigned alignUp(unsigned value) {
    return (value + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

FrameExchange::FrameExchange() : stillConverter_(std::make_unique<FrameConverter>()) {}

FrameExchange::~FrameExchange() = default;

FrameLayout FrameExchange::configure(unsigned width, unsigned height) {
    // Chroma planes have half the luma's width and height, rounded up.
    FrameLayout layout;
    // For 1919 x 1080, the chroma planes are 960 x 540. Pitches round up to multiples of 32 as
    // 1920, 960, 960, and line counts as 1088, 544, 544. Each buffer then holds 1920*1088 +
    // 2*960*544 bytes, a multiple of 32 as aligned_alloc needs.
    const unsigned widths[kFramePlanes] = {width, (width + 1) / 2, (width + 1) / 2};
    const unsigned heights[kFramePlanes] = {height, (height + 1) / 2, (height + 1) / 2};
    std::size_t offsets[kFramePlanes] = {};
    std::size_t bytes = 0;
    for (int i = 0; i < kFramePlanes; ++i) {
        layout.pitches[i] = alignUp(widths[i]);
        layout.lines[i] = alignUp(heights[i]);
        offsets[i] = bytes;
        bytes += std::size_t(layout.pitches[i]) * layout.lines[i];
    }
    // Both buffers are allocated before the lock is taken. If either fails, the empty layout is
    // returned and the current buffers stay.
    Buffer fresh[2];
    for (Buffer& buffer : fresh) {
        buffer.reset(static_cast<unsigned char*>(std::aligned_alloc(kAlignment, bytes)));
        if (!buffer) return {};
    }
    std::lock_guard lock(mutex_);
    for (int i = 0; i < 2; ++i) buffers_[i] = std::move(fresh[i]);
    // The counters keep running across configure(). Only hasFrame_ goes back, so frameNumber() and
    // pictureNumber() answer 0 until the next publish().
    back_ = 0;
    hasFrame_ = false;
    size_ = QSize(int(width), int(height));
    layout_ = layout;
    std::memcpy(offsets_, offsets, sizeof offsets_);
    sampleAspect_ = QSize();
    return layout;
}

void FrameExchange::backPlanes(void* planes[kFramePlanes]) {
    std::lock_guard lock(mutex_);
    unsigned char* back = buffers_[back_].get();
    for (int i = 0; i < kFramePlanes; ++i)
        planes[i] = back != nullptr ? back + offsets_[i] : nullptr;
}

void FrameExchange::publish() {
    std::lock_guard lock(mutex_);
    if (!buffers_[back_]) return;
    // Right after configure() the front buffer holds nothing written, so the first frame counts
    // without being compared.
    if (!hasFrame_ || !samePicture(buffers_[back_].get(), buffers_[back_ ^ 1].get())) ++pictures_;
    back_ ^= 1;
    hasFrame_ = true;
    ++published_;
}

void FrameExchange::reset() {
    std::lock_guard lock(mutex_);
    // back_ and sampleAspect_ are left as they are; configure() sets both again.
    for (Buffer& buffer : buffers_) buffer.reset();
    hasFrame_ = false;
    size_ = QSize();
    layout_ = {};
}

bool FrameExchange::samePicture(const unsigned char* a, const unsigned char* b) const {
    // Only what shows counts: the padding at the end of each row is never written.
    const FramePlanes one = planesOf(a);
    const FramePlanes other = planesOf(b);
    const int widths[kFramePlanes] = {size_.width(), (size_.width() + 1) / 2,
                                      (size_.width() + 1) / 2};
    const int heights[kFramePlanes] = {size_.height(), (size_.height() + 1) / 2,
                                       (size_.height() + 1) / 2};
    for (int i = 0; i < kFramePlanes; ++i) {
        for (int y = 0; y < heights[i]; ++y) {
            // Both buffers share one layout, so one row offset serves both.
            const std::size_t row = std::size_t(y) * one.pitches[i];
            if (std::memcmp(one.data[i] + row, other.data[i] + row, std::size_t(widths[i])) != 0)
                return false;
        }
    }
    return true;
}

FramePlanes FrameExchange::planesOf(const unsigned char* buffer) const {
    FramePlanes planes;
    planes.size = size_;
    for (int i = 0; i < kFramePlanes; ++i) {
        planes.data[i] = buffer + offsets_[i];
        planes.pitches[i] = int(layout_.pitches[i]);
    }
    return planes;
}

bool FrameExchange::withFrame(
    const std::function<void(const FramePlanes& frame, QSize sampleAspect)>& use) const {
    std::lock_guard lock(mutex_);
    if (!hasFrame_) return false;
    // `use` runs with the mutex held, so it must not call back into this exchange, whose mutex is
    // not recursive. publish() waits until it returns.
    use(planesOf(buffers_[back_ ^ 1].get()), sampleAspect_);
    return true;
}

QImage FrameExchange::copyFrame(QSize* sampleAspect, quint64* number) const {
    std::lock_guard lock(mutex_);
    if (sampleAspect != nullptr) *sampleAspect = sampleAspect_;
    if (number != nullptr) *number = hasFrame_ ? pictures_ : 0;
    if (!hasFrame_) return {};
    // The conversion runs under the mutex, which also keeps the single converter to one caller at
    // a time. The picture returned owns its pixels.
    return stillConverter_->toPicture(planesOf(buffers_[back_ ^ 1].get()));
}

QSize FrameExchange::frameSize() const {
    std::lock_guard lock(mutex_);
    return hasFrame_ ? size_ : QSize();
}

bool FrameExchange::hasFrame() const {
    std::lock_guard lock(mutex_);
    return hasFrame_;
}

quint64 FrameExchange::frameNumber() const {
    std::lock_guard lock(mutex_);
    return hasFrame_ ? published_ : 0;
}

quint64 FrameExchange::pictureNumber() const {
    std::lock_guard lock(mutex_);
    return hasFrame_ ? pictures_ : 0;
}

void FrameExchange::setSampleAspect(QSize sampleAspect) {
    std::lock_guard lock(mutex_);
    // A new ratio changes the picture as much as a new frame does.
    if (sampleAspect != sampleAspect_) ++published_;
    sampleAspect_ = sampleAspect;
}

bool FrameExchange::sampleAspectKnown() const {
    std::lock_guard lock(mutex_);
    return sampleAspect_.width() > 0 && sampleAspect_.height() > 0;
}

}  // namespace vidora
