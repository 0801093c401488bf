#include "playback/Transport.h"

#include "lang/LanguageReader.h"
#include "platform/Waits.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "player/PlayerControl.h"

#include <algorithm>

namespace vidora {

Transport::Transport(PlayerControl& player, Waits& waits, PlaybackState& state,
                     ProgressTick& progress, const LanguageReader& captions)
    : player_(player), waits_(waits), state_(state), progress_(progress), captions_(captions) {}

void Transport::play() {
    if (player_.playlistCount() <= 0 || player_.playing()) return;
    // The transport is off on the first start after idle: show the loading text.
    if (!state_.transportEnabled()) state_.setLoading();
    player_.play();
    waits_.sleep(kBlockingWaitMs);
}

void Transport::pause() {
    if (player_.position() >= 0 && player_.playing()) player_.pause();
}

void Transport::playPause() {
    player_.playing() ? pause() : play();
}

void Transport::stop() {
    // A disc that is still opening is not stopped.
    if (state_.loading()) return;
    if (player_.position() >= 0) Q_EMIT stopping();
    state_.setProgress(0);
    state_.setTimeText(QString());
    progress_.resetKnob();
    if (player_.position() >= 0) {
        player_.stop();
        waits_.sleep(kBlockingWaitMs);
    }
}

void Transport::skip(int seconds) {
    // The player jumps as it is, playing or paused; paused, it shows the picture at the new
    // place. Resuming it around the jump would let the engine pause again before it has the new
    // place's picture: the old picture would stay on screen, and in snapshots, under the new time.
    if (player_.position() < 0 || player_.playlistCount() <= 0) return;
    player_.shuttle(seconds);
    progress_.noteJump();
}

void Transport::forward() {
    skip(+5);
}

void Transport::rewind() {
    skip(-5);
}

void Transport::frameStep() {
    if (player_.position() < 0 || player_.playlistCount() <= 0) return;
    player_.nextFrame();
    progress_.noteJump();
}

void Transport::toggleMute() {
    player_.toggleMute();
    state_.setMuted(!state_.muted());
}

void Transport::setVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    if (state_.muted()) toggleMute();
    state_.setVolume(volume);
    player_.setVolume(volume);
}

void Transport::volumeStep(int delta) {
    const int volume = state_.volume();
    const bool withinBound = delta > 0 ? volume < 100 : volume > 0;
    if (!withinBound || state_.muted()) return;
    setVolume(volume + delta);
}

void Transport::toggleFullScreen() {
    player_.setFullScreen(!player_.fullScreen());
    // The full-screen video covers the control bar: say how to get back.
    if (player_.fullScreen())
        player_.showNotice(captions_.SetCaptionfromINI(keys::kFullScreenHint));
}

void Transport::leaveFullScreen() {
    if (player_.fullScreen()) toggleFullScreen();
}

}  // namespace vidora
