#pragma once

#include <QSize>

#include <vlc/vlc.h>

#include <functional>
#include <memory>

namespace vidora {

class FrameExchange;

// The sample aspect ratio of the video track `player` shows, as the engine knows it so far:
// 0 x 0 while it knows none.
QSize engineSampleAspect(libvlc_media_player_t* player);

// Has the engine decode into a FrameExchange: planar YUV 4:2:0 frames at their decoded size. The
// two notifications run on the engine's video thread; they must only post work to the
// user-interface thread.
class VlcVideoOutput {
public:
    struct Notifications {
        std::function<void()> formatChanged;  // new buffers: a new size, perhaps a new aspect
        std::function<void()> frameReady;     // a new front frame
    };

    VlcVideoOutput(std::shared_ptr<FrameExchange> frames, Notifications notifications);

    // Installs the callbacks; this object must outlive the player's video output.
    void attachTo(libvlc_media_player_t* player);

private:
    static unsigned setup(void** opaque, char* chroma, unsigned* width, unsigned* height,
                          unsigned* pitches, unsigned* lines);
    static void cleanup(void* opaque);
    static void* lock(void* opaque, void** planes);
    static void display(void* opaque, void* picture);

    std::shared_ptr<FrameExchange> frames_;
    Notifications notifications_;
};

}  // namespace vidora
