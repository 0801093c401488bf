/*
 * Connects the player to a MediaControls object. It builds a MediaState from the player and the
 * playback state, and pushes it to the controls on every progress tick and on the state signals,
 * once start has attached them. Commands coming back from the controls go to the transport, the
 * track choices or a progress seek. After a jump, it watches the following ticks for the place to
 * change before reporting it through seeked.
 */
#include "playback/MediaSession.h"

#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vidora {

namespace {
constexpr qint64 kMicroseconds = 1000000;
// Ticks a jump waits for the player to show its new place: the paused refresh's length.
constexpr int kJumpTicks = 100;
// Between two ticks a playing title moves on by about a tick; more than this is a jump.
constexpr qint64 kJumpUs = 250000;
}  // namespace

MediaSession::MediaSession(PlayerControl& player, PlaybackState& state, Transport& transport,
                           ProgressTick& progress, TrackChoices& tracks, MediaControls& controls)
    : player_(player),
      state_(state),
      transport_(transport),
      progress_(progress),
      tracks_(tracks),
      controls_(controls) {
    connect(&progress_, &ProgressTick::ticked, this, &MediaSession::onTick);
    connect(&progress_, &ProgressTick::jumped, this, &MediaSession::onJumped);
    // What changes outside the tick: the volume, the mute, a command's stop.
    connect(&state_, &PlaybackState::transportEnabledChanged, this, &MediaSession::refresh);
    connect(&state_, &PlaybackState::discLoadedChanged, this, &MediaSession::refresh);
    connect(&state_, &PlaybackState::volumeChanged, this, &MediaSession::refresh);
    connect(&state_, &PlaybackState::mutedChanged, this, &MediaSession::refresh);
    connect(&state_, &PlaybackState::totalSecondsChanged, this, &MediaSession::refresh);
}

MediaSession::~MediaSession() {
    // Only controls that start attached are detached.
    if (started_) controls_.detach();
}

void MediaSession::start() {
    controls_.attach(*this, current());
    started_ = true;
}

void MediaSession::setDiscName(const QString& name) {
    discName_ = name;
    refresh();
}

MediaState MediaSession::current() const {
    MediaState now;
    const bool open = state_.transportEnabled();
    // Playing comes first. Paused needs an open transport and a player with a place (position 0 or
    // more); otherwise the status keeps MediaState's default.
    if (player_.playing())
        now.status = MediaState::Status::Playing;
    else if (open && player_.position() >= 0)
        now.status = MediaState::Status::Paused;
    now.canPlay = state_.discLoaded();
    now.canPause = state_.discLoaded();
    // The 0–100 volume maps to 0.0–1.0, and muted reports 0.
    now.volume = state_.muted() ? 0.0 : state_.volume() / 100.0;
    now.discName = discName_;
    if (open) {
        const int length = state_.totalSeconds();
        // Titles and chapters are counted from 1 here: a title of -1 shows as 1, and no chapter
        // shows as 0.
        now.title = std::max(player_.title(), 0) + 1;
        const int chapter = player_.chapter();
        now.chapter = chapter >= 0 ? chapter + 1 : 0;
        // An unknown (negative) length stays -1; 90 s gives 90000000 µs.
        now.lengthUs = length >= 0 ? qint64(length) * kMicroseconds : -1;
        now.canSeek = length > 0;
        now.canGoPrevious = chapter > 0;
        // For example, chapter index 2 of 5 chapters gives 3 < 5, so next is allowed.
        now.canGoNext = chapter >= 0 && chapter + 1 < chapterCount(now.title, chapter, length);
        now.artFile = artFile();
    }
    return now;
}

int MediaSession::chapterCount(int title, int chapter, int length) const {
    // player_.chapters() is only asked again when the title, chapter or length has changed since
    // the last call.
    if (title != chapters_.title || chapter != chapters_.chapter || length != chapters_.length) {
        chapters_ = {title, chapter, length, int(player_.chapters().size())};
    }
    return chapters_.count;
}

QString MediaSession::artFile() const {
    const QString name = player_.lastSnapshot();
    // The existence check only runs when the snapshot name changes, so a file deleted afterwards
    // is still reported.
    if (name != snapshot_.name) snapshot_ = {name, !name.isEmpty() && QFileInfo::exists(name)};
    return snapshot_.exists ? snapshot_.name : QString();
}

void MediaSession::refresh() {
    // Nothing is pushed before start.
    if (started_) controls_.update(current());
}

void MediaSession::onTick() {
    refresh();
    const qint64 now = positionUs();
    // lastPositionUs_ always holds the previous tick's place, which onJumped takes as the place
    // before the jump.
    const qint64 before = std::exchange(lastPositionUs_, now);
    if (jumpTicks_ <= 0) return;
    // Playing, the place moves on by about a tick between two ticks; paused, it stays. The
    // place before the jump is the last tick's.
    const bool moved =
        player_.playing() ? now < before || now - before > kJumpUs : now != jumpFrom_;
    // If no move is seen, seeked is still sent once kJumpTicks ticks have passed.
    if (moved || --jumpTicks_ == 0) {
        jumpTicks_ = 0;
        controls_.seeked(now);
    }
}

void MediaSession::onJumped() {
    // Before start there are no controls to tell.
    if (!started_) return;
    jumpTicks_ = kJumpTicks;
    jumpFrom_ = lastPositionUs_;
}

void MediaSession::play() {
    transport_.play();
}

void MediaSession::pause() {
    transport_.pause();
}

void MediaSession::playPause() {
    transport_.playPause();
}

void MediaSession::stop() {
    transport_.stop();
}

void MediaSession::next() {
    tracks_.stepChapter(+1);
}

void MediaSession::previous() {
    tracks_.stepChapter(-1);
}

void MediaSession::seekBy(qint64 offsetUs) {
    // The skip works in whole seconds, as the buttons' five.
    const qint64 seconds =
        (offsetUs + (offsetUs < 0 ? -kMicroseconds : kMicroseconds) / 2) / kMicroseconds;
    if (seconds == 0) return;
    // The seconds are clamped to one day either way before the int conversion.
    transport_.skip(int(std::clamp<qint64>(seconds, -86400, 86400)));
}

void MediaSession::seekTo(int title, qint64 positionUs) {
    const MediaState now = current();
    // The request is ignored unless it names the current title and the position lies within a
    // known length.
    if (title != now.title || now.lengthUs <= 0 || positionUs < 0 || positionUs > now.lengthUs)
        return;
    // For example, 30 s in a 120 s title seeks to 0.25.
    progress_.seek(float(double(positionUs) / double(now.lengthUs)));
}

void MediaSession::setVolume(double volume) {
    // The volume is clamped first, then scaled, so 0.5 gives 50.
    transport_.setVolume(int(std::lround(std::clamp(volume, 0.0, 1.0) * 100.0)));
}

void MediaSession::raise() {
    // raiseWindows and quitProgram may be left unset, and then the request is dropped.
    if (raiseWindows) raiseWindows();
}

void MediaSession::quit() {
    if (quitProgram) quitProgram();
}

qint64 MediaSession::positionUs() const {
    const float position = player_.position();
    // A player with no place yet reads as 0.
    if (position < 0) return 0;
    const int length = player_.length();
    // With a known length, the place comes from the fraction: 0.25 of 120 s gives 30000000 µs.
    // Otherwise it comes from the player's whole-second time.
    if (length > 0) return qint64(double(position) * length * double(kMicroseconds));
    return qint64(player_.time()) * kMicroseconds;
}

}  // namespace vidora
