/*
 * Implements the state's setters through one helper that compares, assigns and reports a change,
 * so each signal fires only when its field really moves. The loading flag and the time text share
 * the single timeChanged signal, so those two setters settle both fields before deciding whether
 * to signal. playStateText maps each activity to the skins' word.
 */
#include "playback/PlaybackState.h"

namespace vidora {

namespace {
// Sets `field` and reports whether it changed.
template <typename T>
bool change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void PlaybackState::setTransportEnabled(bool enabled) {
    if (change(transportEnabled_, enabled)) Q_EMIT transportEnabledChanged(enabled);
}

void PlaybackState::setCovered(bool covered) {
    if (change(covered_, covered)) Q_EMIT coveredChanged(covered);
}

void PlaybackState::setLoading() {
    // Computed before the test: written after || it would be skipped whenever loading just turned
    // true, leaving an old text such as "0:00:12/0:01:00" beside the loading state.
    const bool textChanged = change(timeText_, QString());
    if (change(loading_, true) || textChanged) Q_EMIT timeChanged();
}

void PlaybackState::setTimeText(const QString& text) {
    // Computed first for the same reason: a changed text must not short-circuit ending the loading
    // state, and both changes together still signal once.
    const bool loadingChanged = change(loading_, false);
    if (change(timeText_, text) || loadingChanged) Q_EMIT timeChanged();
}

void PlaybackState::setKnobText(const QString& text) {
    if (change(knobText_, text)) Q_EMIT knobTextChanged(text);
}

void PlaybackState::setTotalSeconds(int seconds) {
    if (change(totalSeconds_, seconds)) Q_EMIT totalSecondsChanged(seconds);
}

void PlaybackState::setProgress(int value) {
    if (change(progress_, value)) Q_EMIT progressChanged(value);
}

void PlaybackState::setMuted(bool muted) {
    if (change(muted_, muted)) Q_EMIT mutedChanged(muted);
}

void PlaybackState::setVolume(int volume) {
    if (change(volume_, volume)) Q_EMIT volumeChanged(volume);
}

void PlaybackState::setDiscLoaded(bool loaded) {
    if (change(discLoaded_, loaded)) Q_EMIT discLoadedChanged(loaded);
}

void PlaybackState::setActivity(Activity activity) {
    if (change(activity_, activity)) Q_EMIT activityChanged(activity);
}

QString playStateText(PlaybackState::Activity activity) {
    switch (activity) {
        case PlaybackState::Activity::Playing:
            return QStringLiteral("playing");
        case PlaybackState::Activity::Paused:
            return QStringLiteral("paused");
        case PlaybackState::Activity::Stopped:
            // Stopped leaves the switch for the shared return below, which also answers any value
            // outside the enum.
            break;
    }
    return QStringLiteral("stopped");
}

}  // namespace vidora
