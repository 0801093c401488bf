/*
 * Hands libvlc a set of video callbacks so that the engine decodes straight into a shared
 * FrameExchange instead of a window. setup asks the exchange for a buffer layout at the decoded
 * size. lock lends the engine the back planes, and display publishes them as the front frame.
 * cleanup resets the exchange. The two optional notifications tell the owner when buffers change
 * or a frame is ready. engineSampleAspect reads the sample aspect ratio out of the media's track
 * list.
 */
#include "player/VlcVideoOutput.h"

#include "player/FrameExchange.h"
#include "player/VlcHandles.h"

#include <cstring>

namespace vidora {

namespace {

// Upper bound on each decoded side; setup refuses any larger size.
constexpr unsigned kLargestSide = 16384;

}  // namespace

QSize engineSampleAspect(libvlc_media_player_t* player) {
    const VlcMedia media(libvlc_media_player_get_media(player));
    const VlcTrackList list(media.get());
    const int selected = libvlc_video_get_track(player);
    const libvlc_video_track_t* best = nullptr;
    for (unsigned i = 0; i < list.count; ++i) {
        const libvlc_media_track_t* track = list.tracks[i];
        if (track->i_type != libvlc_track_video || track->video == nullptr) continue;
        if (track->video->i_sar_num == 0 || track->video->i_sar_den == 0) continue;
        // The first video track with a known ratio is kept, and the selected track replaces it if
        // it comes later. Example: tracks 3 (64:45) then 5 (1:1) with 5 selected give 1:1. With 3
        // selected, the result is 64:45, because track 5 cannot replace the selected track.
        if (best == nullptr || track->i_id == selected) best = track->video;
    }
    return best != nullptr ? QSize(int(best->i_sar_num), int(best->i_sar_den)) : QSize();
}

VlcVideoOutput::VlcVideoOutput(std::shared_ptr<FrameExchange> frames, Notifications notifications)
    : frames_(std::move(frames)), notifications_(std::move(notifications)) {}

void VlcVideoOutput::attachTo(libvlc_media_player_t* player) {
    libvlc_video_set_callbacks(player, &VlcVideoOutput::lock, nullptr, &VlcVideoOutput::display,
                               this);
    libvlc_video_set_format_callbacks(player, &VlcVideoOutput::setup, &VlcVideoOutput::cleanup);
}

unsigned VlcVideoOutput::setup(void** opaque, char* chroma, unsigned* width, unsigned* height,
                               unsigned* pitches, unsigned* lines) {
    auto* self = static_cast<VlcVideoOutput*>(*opaque);
    // Returning 0 refuses the format, so no buffers are set up for an empty or oversized picture.
    if (*width == 0 || *height == 0 || *width > kLargestSide || *height > kLargestSide) return 0;
    // Frames stay as the decoder makes them, at their decoded size and in planar YUV: the
    // widget converts and scales a frame in one pass when it paints it, at the size it shows,
    // which costs far less than having the engine convert every frame at its full size.
    std::memcpy(chroma, "I420", 4);
    const FrameLayout layout = self->frames_->configure(*width, *height);
    // A layout the exchange could not build also refuses the format, before the engine gets any
    // pitches.
    if (!layout.valid()) return 0;
    for (int i = 0; i < kFramePlanes; ++i) {
        pitches[i] = layout.pitches[i];
        lines[i] = layout.lines[i];
    }
    // Fired only once the buffers exist, so a listener that reads the frame size sees the new one.
    if (self->notifications_.formatChanged) self->notifications_.formatChanged();
    return 1;
}

void VlcVideoOutput::cleanup(void* opaque) {
    auto* self = static_cast<VlcVideoOutput*>(opaque);
    self->frames_->reset();
    // Signalled after the reset, so a listener sees that the frame is gone rather than a stale
    // picture.
    if (self->notifications_.frameReady) self->notifications_.frameReady();
}

void* VlcVideoOutput::lock(void* opaque, void** planes) {
    auto* self = static_cast<VlcVideoOutput*>(opaque);
    self->frames_->backPlanes(planes);
    // The first plane doubles as the picture handle that libvlc passes to display, which ignores
    // it.
    return planes[0];
}

void VlcVideoOutput::display(void* opaque, void*) {
    auto* self = static_cast<VlcVideoOutput*>(opaque);
    self->frames_->publish();
    if (self->notifications_.frameReady) self->notifications_.frameReady();
}

}  // namespace vidora
