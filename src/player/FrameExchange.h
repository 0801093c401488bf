#pragma once

#include <QImage>
#include <QSize>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace vidora {

// Row pitch and row count of the frame buffers, as the engine is to fill them.
struct FrameLayout {
    unsigned pitch = 0;
    unsigned lines = 0;
};

// The decoded frames between the engine's video thread and the user-interface thread: two
// 32-byte aligned RGB32 buffers at the decoded size. The engine fills the back buffer without
// a lock and publishes it by swapping it to the front under the mutex; the user interface only
// ever reads the front buffer, under the same mutex.
class FrameExchange {
public:
    // Engine side (video thread).
    // New buffers for frames of width x height; none is shown until the first is published.
    FrameLayout configure(unsigned width, unsigned height);
    // The back buffer, to be filled with the next frame; null before configure().
    void* backBuffer();
    // The back buffer holds a complete frame: it becomes the front one.
    void publish();
    // The video output closed: the buffers go and there is no frame any more.
    void reset();

    // User-interface side.
    // Calls `use` with the front frame and its sample aspect ratio (0 x 0 when unknown) under
    // the mutex; answers false, without calling, when there is no frame.
    bool withFrame(const std::function<void(const QImage& frame, QSize sampleAspect)>& use) const;
    // A copy of the front frame (null without one), with its sample aspect ratio and its
    // pictureNumber().
    QImage copyFrame(QSize* sampleAspect = nullptr, quint64* number = nullptr) const;
    // Counts the frames published that differ from the one before: the engine also shows the
    // same picture again (several times a second while paused), which frameNumber() counts.
    // 0 while there is no frame.
    quint64 pictureNumber() const;
    bool hasFrame() const;
    // Counts the frames published: a different number means a different front frame. 0 while
    // there is no frame.
    quint64 frameNumber() const;
    void setSampleAspect(QSize sampleAspect);
    bool sampleAspectKnown() const;

private:
    struct FreeBytes {
        void operator()(unsigned char* bytes) const noexcept { std::free(bytes); }
    };
    using Buffer = std::unique_ptr<unsigned char[], FreeBytes>;

    QImage frontImage() const;  // a view of the front buffer; call with the mutex held

    mutable std::mutex mutex_;
    Buffer buffers_[2];
    int back_ = 0;
    bool hasFrame_ = false;
    quint64 published_ = 0;  // frames published since construction
    quint64 pictures_ = 0;   // of those, the ones that differ from the frame before
    unsigned width_ = 0;
    unsigned height_ = 0;
    FrameLayout layout_;
    QSize sampleAspect_;
};

}  // namespace vidora
