#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace vidora {

// The decoded frames are planar YUV 4:2:0 (I420), as the decoder makes them: a luma plane at
// the decoded size and two chroma planes (U, then V) at half its width and height, rounded up.
constexpr int kFramePlanes = 3;

class FrameConverter;

// Row pitch and row count of each plane of the frame buffers, as the engine is to fill them.
struct FrameLayout {
    unsigned pitches[kFramePlanes] = {};
    unsigned lines[kFramePlanes] = {};
    bool valid() const { return pitches[0] != 0; }
};

// A read-only view of one decoded frame's planes.
struct FramePlanes {
    QSize size;  // the decoded size, in pixels
    const unsigned char* data[kFramePlanes] = {};
    int pitches[kFramePlanes] = {};
};

// The decoded frames between the engine's video thread and the user-interface thread: two
// buffers of 32-byte aligned planes at the decoded size. The engine fills the back buffer
// without a lock and publishes it by swapping it to the front under the mutex; the user
// interface only ever reads the front buffer, under the same mutex.
class FrameExchange {
public:
    FrameExchange();
    ~FrameExchange();
    FrameExchange(const FrameExchange&) = delete;
    FrameExchange& operator=(const FrameExchange&) = delete;

    // Engine side (video thread).
    // New buffers for frames of width x height; none is shown until the first is published.
    // An invalid layout when the buffers cannot be had.
    FrameLayout configure(unsigned width, unsigned height);
    // The back buffer's planes, to be filled with the next frame; null before configure().
    void backPlanes(void* planes[kFramePlanes]);
    // The back buffer holds a complete frame: it becomes the front one.
    void publish();
    // The video output closed: the buffers go and there is no frame any more.
    void reset();

    // User-interface side.
    // Calls `use` with the front frame's planes and its sample aspect ratio (0 x 0 when
    // unknown) under the mutex; answers false, without calling, when there is no frame.
    bool withFrame(
        const std::function<void(const FramePlanes& frame, QSize sampleAspect)>& use) const;
    // The front frame as an RGB32 picture at its decoded size (null without one), with its
    // sample aspect ratio and its pictureNumber().
    QImage copyFrame(QSize* sampleAspect = nullptr, quint64* number = nullptr) const;
    // The decoded size of the front frame; empty while there is none.
    QSize frameSize() const;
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

    // Call these with the mutex held.
    FramePlanes planesOf(const unsigned char* buffer) const;
    bool samePicture(const unsigned char* a, const unsigned char* b) const;

    mutable std::mutex mutex_;
    Buffer buffers_[2];
    int back_ = 0;
    bool hasFrame_ = false;
    quint64 published_ = 0;  // frames published since construction
    quint64 pictures_ = 0;   // of those, the ones that differ from the frame before
    QSize size_;
    FrameLayout layout_;
    std::size_t offsets_[kFramePlanes] = {};
    QSize sampleAspect_;
    std::unique_ptr<FrameConverter> stillConverter_;  // for copyFrame(); used under the mutex
};

}  // namespace vidora
