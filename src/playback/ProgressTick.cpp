#include "playback/ProgressTick.h"

#include "playback/FormatTime.h"
#include "playback/PlaybackLog.h"
#include "playback/PlaybackState.h"
#include "playback/ScreenSaverRule.h"
#include "player/PlayerControl.h"

#include <exception>

namespace vidora {

ProgressTick::ProgressTick(PlayerControl& player, PlaybackState& state,
                           ScreenSaverRule& screenSaver)
    : player_(player), state_(state), screenSaver_(screenSaver) {
    // Before the windows hear of the frame, so that the texts go out with its picture.
    connect(&player_, &PlayerControl::videoFrame, this, &ProgressTick::showPausedPicturePosition);
    // Every way of opening a disc shows its loading text first.
    connect(&state_, &PlaybackState::timeChanged, this, [this] {
        if (state_.loading()) setAwake(true);
    });
}

void ProgressTick::tick() {
    bool discPlays = false;
    bool idle = false;
    try {
        const float position = player_.position();
        const bool playing = player_.playing();
        discPlays = playing;
        if (position < 0 && !playing) {
            // Idle: reset once after playback, and keep the video covered.
            if (state_.transportEnabled()) {
                state_.setTransportEnabled(false);
                readDiscLoaded();
                state_.setProgress(0);
                state_.setTimeText(QString());
                resetKnob();
            }
            state_.setCovered(true);
            state_.setActivity(PlaybackState::Activity::Stopped);
            idle = !state_.loading();
        } else if (playing) {
            showTimeAndKnob(position);
            state_.setCovered(false);
            if (!state_.transportEnabled()) {
                state_.setTransportEnabled(true);
                readDiscLoaded();
            }
            state_.setActivity(PlaybackState::Activity::Playing);
        } else if (state_.transportEnabled()) {
            state_.setActivity(PlaybackState::Activity::Paused);
        }
        // Otherwise a disc still opening: nothing changes. A paused disc's display follows its
        // picture instead (showPausedPicturePosition).
    } catch (const std::exception& error) {
        qCInfo(lcPlayback) << "progress tick failed:" << error.what();
    } catch (...) {
        qCInfo(lcPlayback) << "progress tick failed";
    }
    // The engine's own screen-saver switch belongs to a video window of its own, which the
    // program does not use: the screen saver is kept away here, and let back within a tick.
    screenSaver_.follow(discPlays);
    Q_EMIT ticked();
    if (idle) setAwake(false);
}

void ProgressTick::setAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    Q_EMIT awakeChanged(awake);
}

void ProgressTick::showTimeAndKnob(float position) {
    const int time = player_.time();
    const int length = player_.length();
    if (time != time_ || length != length_) {
        time_ = time;
        length_ = length;
        timeText_ = FormatTime(time) + QLatin1Char('/') + FormatTime(length);
    }
    state_.setTimeText(timeText_);
    if (position != position_) {
        position_ = position;
        knobText_ = knobPositionText(position);
    }
    state_.setKnobText(knobText_);
    // The main skin's seek bubble turns a knob position into a time.
    state_.setTotalSeconds(length);
}

void ProgressTick::showPausedPicturePosition() {
    // Only a paused disc that has played: while playing the tick keeps the display, and a disc
    // still opening keeps its loading text. Failures end quietly, as in the tick.
    try {
        if (!state_.transportEnabled() || player_.playing()) return;
        const float position = player_.position();
        if (position >= 0) showTimeAndKnob(position);
    } catch (const std::exception& error) {
        qCInfo(lcPlayback) << "paused display failed:" << error.what();
    } catch (...) {
        qCInfo(lcPlayback) << "paused display failed";
    }
}

void ProgressTick::noteJump() {
    Q_EMIT jumped();
}

void ProgressTick::seek(float fraction) {
    try {
        player_.setPosition(fraction);
        noteJump();
    } catch (const std::exception& error) {
        qCInfo(lcPlayback) << "seek failed:" << error.what();
    } catch (...) {
        qCInfo(lcPlayback) << "seek failed";
    }
}

void ProgressTick::resetKnob() {
    state_.setKnobText(QString());
}

void ProgressTick::readDiscLoaded() {
    state_.setDiscLoaded(player_.playlistCount() > 0);
}

}  // namespace vidora
