#include "player/FrameExchange.h"

#include <cstring>

namespace vidora {

namespace {

constexpr unsigned kAlignment = 32;
constexpr unsigned kBytesPerPixel = 4;

unsigned alignUp(unsigned value) {
    return (value + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

FrameLayout FrameExchange::configure(unsigned width, unsigned height) {
    const FrameLayout layout{alignUp(width * kBytesPerPixel), alignUp(height)};
    const std::size_t bytes = std::size_t(layout.pitch) * layout.lines;
    Buffer fresh[2];
    for (Buffer& buffer : fresh) {
        buffer.reset(static_cast<unsigned char*>(std::aligned_alloc(kAlignment, bytes)));
        if (!buffer) return {};
    }
    std::lock_guard lock(mutex_);
    for (int i = 0; i < 2; ++i) buffers_[i] = std::move(fresh[i]);
    back_ = 0;
    hasFrame_ = false;
    width_ = width;
    height_ = height;
    layout_ = layout;
    sampleAspect_ = QSize();
    return layout;
}

void* FrameExchange::backBuffer() {
    std::lock_guard lock(mutex_);
    return buffers_[back_].get();
}

void FrameExchange::publish() {
    std::lock_guard lock(mutex_);
    if (!buffers_[back_]) return;
    const std::size_t bytes = std::size_t(layout_.pitch) * height_;
    if (!hasFrame_ || std::memcmp(buffers_[back_].get(), buffers_[back_ ^ 1].get(), bytes) != 0)
        ++pictures_;
    back_ ^= 1;
    hasFrame_ = true;
    ++published_;
}

void FrameExchange::reset() {
    std::lock_guard lock(mutex_);
    for (Buffer& buffer : buffers_) buffer.reset();
    hasFrame_ = false;
    width_ = height_ = 0;
    layout_ = {};
}

QImage FrameExchange::frontImage() const {
    const unsigned char* front = buffers_[back_ ^ 1].get();
    return QImage(front, int(width_), int(height_), qsizetype(layout_.pitch), QImage::Format_RGB32);
}

bool FrameExchange::withFrame(
    const std::function<void(const QImage& frame, QSize sampleAspect)>& use) const {
    std::lock_guard lock(mutex_);
    if (!hasFrame_) return false;
    use(frontImage(), sampleAspect_);
    return true;
}

QImage FrameExchange::copyFrame(QSize* sampleAspect, quint64* number) const {
    std::lock_guard lock(mutex_);
    if (sampleAspect != nullptr) *sampleAspect = sampleAspect_;
    if (number != nullptr) *number = hasFrame_ ? pictures_ : 0;
    if (!hasFrame_) return {};
    return frontImage().copy();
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
