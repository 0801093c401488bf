/*
 * Implements the fake player: each PlayerControl call first appends a text record to calls, then
 * updates the public fields as a simple player would. A negative pos means no item is open; stop,
 * playlistClear, a replacing addTarget and a failed play set it to -1, and play opens an item only
 * when the playlist holds something. setPosition, shuttle, setTitle and nextFrame change state
 * only while an item is open, and a track, subtitle or chapter is chosen only when its id is
 * listed.
 */
#include "fakes/FakePlayer.h"

#include "player/PlayerError.h"

#include <algorithm>

namespace vidora::test {

FakePlayer::FakePlayer(QObject* parent) : PlayerControl(parent), widget_(new QWidget) {
    widget_->setObjectName(QStringLiteral("stage"));
}

FakePlayer::~FakePlayer() = default;

QWidget* FakePlayer::widget() {
    return widget_.get();
}

void FakePlayer::setPosition(float fraction) {
    calls << QStringLiteral("setPosition(%1)").arg(fraction);
    if (pos >= 0) {
        pos = fraction;
        // With fraction 0.25 and total 120, seconds becomes 30; the float product is truncated
        // toward zero.
        seconds = int(fraction * float(total));
    }
}

void FakePlayer::setVolume(int volume) {
    calls << QStringLiteral("setVolume(%1)").arg(volume);
    vol = volume;
}

void FakePlayer::play() {
    calls << QStringLiteral("play");
    // With an empty playlist the call is only recorded and nothing starts.
    if (count <= 0) return;
    if (failPlay) {
        // As the engine fails a target that cannot be read now: idle at once, told later.
        isPlaying = false;
        pos = -1.0f;
        // The signal is queued, so it arrives only after play has returned and the event loop
        // runs; the caller first sees the idle state.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT playbackFailed(); }, Qt::QueuedConnection);
        return;
    }
    isPlaying = true;
    // A paused position is kept, and a closed item (-1) starts at 0.
    pos = std::max(pos, 0.0f);
}

void FakePlayer::pause() {
    calls << QStringLiteral("pause");
    isPlaying = false;
}

void FakePlayer::stop() {
    calls << QStringLiteral("stop");
    isPlaying = false;
    pos = -1.0f;
    seconds = 0;
}

void FakePlayer::shuttle(int step) {
    calls << QStringLiteral("shuttle(%1)").arg(step);
    if (pos < 0) return;
    // With seconds 115, step 10 and total 120 this gives 120; a negative total makes the upper
    // bound 0.
    seconds = std::clamp(seconds + step, 0, std::max(total, 0));
    // Only a positive length gives a new fraction, which leaves out the division by zero.
    if (total > 0) pos = float(seconds) / float(total);
}

void FakePlayer::toggleMute() {
    calls << QStringLiteral("toggleMute");
    muted = !muted;
}

void FakePlayer::navigate(MenuKey key) {
    static const char* const kNames[] = {"up", "down", "left", "right", "activate"};
    // The enum's underlying value picks the name in the order up, down, left, right, activate.
    calls << QStringLiteral("navigate(%1)").arg(QLatin1String(kNames[int(key)]));
}

void FakePlayer::takeSnapshot() {
    calls << QStringLiteral("takeSnapshot");
    // Without onSnapshot the last snapshot reads as empty.
    snapshotFile = onSnapshot ? onSnapshot() : QString();
}

void FakePlayer::setTitle(int index) {
    calls << QStringLiteral("setTitle(%1)").arg(index);
    if (pos >= 0) titleIndex = index;
}

void FakePlayer::setFullScreen(bool on) {
    calls << QStringLiteral("setFullScreen(%1)").arg(on ? 1 : 0);
    isFullScreen = on;
}

void FakePlayer::addTarget(const QString& uri, const QStringList& options, int mode, int position) {
    calls << QStringLiteral("addTarget(%1,%2,%3,%4)")
                 .arg(uri, options.join(u'|'))
                 .arg(mode)
                 .arg(position);
    // The call is recorded before the throw, while count and lastTarget stay as they were.
    if (failAddTarget) throw PlayerError("fake: cannot open " + uri.toStdString());
    // Bit 2 replaces the playlist: everything is reset, so the increment below leaves count at 1.
    if (mode & 2) {
        isPlaying = false;
        pos = -1.0f;
        count = 0;
    }
    ++count;
    lastTarget = uri;
    lastOptions = options;
}

void FakePlayer::playlistClear() {
    calls << QStringLiteral("playlistClear");
    count = 0;
    isPlaying = false;
    pos = -1.0f;
}

void FakePlayer::nextFrame() {
    calls << QStringLiteral("nextFrame");
    if (pos >= 0) isPlaying = false;
}

namespace {
bool listed(const QList<PlayerChoice>& choices, int id) {
    // Chapters are matched by index against each choice's id as well.
    return std::any_of(choices.cbegin(), choices.cend(),
                       [id](const PlayerChoice& choice) { return choice.id == id; });
}
}  // namespace

void FakePlayer::setAudioTrack(int id) {
    calls << QStringLiteral("setAudioTrack(%1)").arg(id);
    if (listed(audio, id)) audioId = id;
}

void FakePlayer::setSubtitleTrack(int id) {
    calls << QStringLiteral("setSubtitleTrack(%1)").arg(id);
    if (listed(subtitles, id)) subtitleId = id;
}

void FakePlayer::setChapter(int index) {
    calls << QStringLiteral("setChapter(%1)").arg(index);
    if (listed(chapterList, index)) chapterIndex = index;
}

void FakePlayer::showNotice(const QString& text) {
    notices << text;
    // A plain notice drops the previous action, so activateNotice then returns false.
    noticeAction = nullptr;
    noticeHint.clear();
}

void FakePlayer::showActionNotice(const QString& text, const QString& hint,
                                  std::function<void()> action) {
    notices << text;
    noticeAction = std::move(action);
    noticeHint = hint;
}

bool FakePlayer::activateNotice() {
    if (!noticeAction) return false;
    // The copy keeps the action alive while it runs, even if it shows a new notice and so replaces
    // noticeAction.
    const std::function<void()> action = noticeAction;
    action();
    return true;
}

// Unlike a failed play, the signal is emitted at once, during this call.
void FakePlayer::failPlayback() {
    isPlaying = false;
    pos = -1.0f;
    Q_EMIT playbackFailed();
}

}  // namespace vidora::test
