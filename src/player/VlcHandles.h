#pragma once

#include "player/PlayerError.h"

#include <vlc/vlc.h>

#include <memory>

namespace vidora {

// libvlc objects as owning smart pointers that call the matching release function. A null
// from libvlc is an engine failure and throws, so a handle that exists is always usable.
template <typename T, void (*Release)(T*)>
struct VlcReleaser {
    void operator()(T* object) const noexcept { Release(object); }
};

using VlcInstance =
    std::unique_ptr<libvlc_instance_t, VlcReleaser<libvlc_instance_t, libvlc_release>>;
using VlcMedia = std::unique_ptr<libvlc_media_t, VlcReleaser<libvlc_media_t, libvlc_media_release>>;
using VlcMediaPlayer =
    std::unique_ptr<libvlc_media_player_t,
                    VlcReleaser<libvlc_media_player_t, libvlc_media_player_release>>;

// The tracks of a media item as libvlc_media_tracks_get lists them, released on destruction.
struct VlcTrackList {
    libvlc_media_track_t** tracks = nullptr;
    unsigned count = 0;

    explicit VlcTrackList(libvlc_media_t* media) {
        if (media != nullptr) count = libvlc_media_tracks_get(media, &tracks);
    }
    ~VlcTrackList() {
        if (tracks != nullptr) libvlc_media_tracks_release(tracks, count);
    }
    VlcTrackList(const VlcTrackList&) = delete;
    VlcTrackList& operator=(const VlcTrackList&) = delete;
};

template <typename Handle>
Handle takeVlcHandle(typename Handle::pointer object, const char* what) {
    if (object == nullptr) {
        const char* reason = libvlc_errmsg();
        throw PlayerError(std::string("The playback engine could not create ") + what +
                          (reason != nullptr ? std::string(": ") + reason : std::string()));
    }
    return Handle(object);
}

}  // namespace vidora
