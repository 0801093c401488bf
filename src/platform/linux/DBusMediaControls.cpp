/*
 * Offers the program on the session bus as an MPRIS media player and turns the bus's calls into
 * MediaCommands. attach registers a fresh QObject carrying the root and player adaptors, then
 * claims the service name; detach undoes both. The adaptors answer property reads from the last
 * MediaState kept in state_ and forward method calls to commands_, which is null before attach and
 * after detach, so calls then do nothing. update compares each new state with state_ and sends one
 * PropertiesChanged signal holding only the properties that differ.
 */
#include "platform/linux/DBusMediaControls.h"

#include "platform/Logging.h"

#include "platform/linux/MprisAdaptors.h"

#include <QDBusMessage>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace vidora {

// The desktop's media controls: the bus, the name and the calls ("vidora.mpris"). Off by
// default: QT_LOGGING_RULES="vidora.mpris=true" shows it.
VIDORA_LOGGING_CATEGORY(lcMpris, "vidora.mpris")

const QString DBusMediaControls::kServiceName = QStringLiteral("org.mpris.MediaPlayer2.vidora");
const QString DBusMediaControls::kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");

namespace {

const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
// A title's track id is this prefix followed by its number; trackId and titleOf convert in both
// directions.
const QString kTrackPrefix = QStringLiteral("/com/quillmark/Vidora/title/");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

}  // namespace

// ---- the mapping

QString DBusMediaControls::statusText(MediaState::Status status) {
    switch (status) {
        case MediaState::Status::Playing:
            return QStringLiteral("Playing");
        case MediaState::Status::Paused:
            return QStringLiteral("Paused");
        case MediaState::Status::Stopped:
            break;
    }
    return QStringLiteral("Stopped");
}

// A title of 0 or below, meaning nothing is open, maps to the MPRIS no-track path.
QDBusObjectPath DBusMediaControls::trackId(int title) {
    return QDBusObjectPath(title > 0 ? kTrackPrefix + QString::number(title) : kNoTrack);
}

// Inverse of trackId: the prefix followed by 3 gives 3; another prefix, a suffix that is not a
// number, or a number of 0 or less gives 0, which SetPosition treats as no title.
int DBusMediaControls::titleOf(const QDBusObjectPath& trackId) {
    const QString path = trackId.path();
    if (!path.startsWith(kTrackPrefix)) return 0;
    bool ok = false;
    const int title = path.mid(kTrackPrefix.size()).toInt(&ok);
    return ok && title > 0 ? title : 0;
}

// With no title open, only the track id is sent. Example: title 2, chapter 5, a known length and a
// disc name give trackid, xesam:title, mpris:length, xesam:trackNumber 5 and vidora:title 2.
QVariantMap DBusMediaControls::metadata(const MediaState& state) {
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId(state.title)));
    if (state.title <= 0) return map;
    if (!state.discName.isEmpty()) map.insert(QStringLiteral("xesam:title"), state.discName);
    if (state.lengthUs >= 0) map.insert(QStringLiteral("mpris:length"), qlonglong(state.lengthUs));
    // The chapter is the title's "track"; the title is told in the program's own key.
    if (state.chapter > 0) map.insert(QStringLiteral("xesam:trackNumber"), state.chapter);
    map.insert(QStringLiteral("vidora:title"), state.title);
    if (!state.artFile.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"),
                   QString::fromLatin1(QUrl::fromLocalFile(state.artFile).toEncoded()));
    return map;
}

// Builds the PropertiesChanged payload: each player property whose value differs between the two
// states, carrying the new value. Example: if only the status goes from Playing to Paused, the
// result is the single entry PlaybackStatus = "Paused". Metadata is compared as a whole map and,
// if anything in it differs, sent whole.
QVariantMap DBusMediaControls::changedPlayerProperties(const MediaState& before,
                                                       const MediaState& now) {
    QVariantMap changed;
    const auto note = [&changed](const char* name, auto was, auto is) {
        if (was != is) changed.insert(QLatin1String(name), QVariant::fromValue(is));
    };
    note("PlaybackStatus", statusText(before.status), statusText(now.status));
    note("CanPlay", before.canPlay, now.canPlay);
    note("CanPause", before.canPause, now.canPause);
    note("CanSeek", before.canSeek, now.canSeek);
    note("CanGoNext", before.canGoNext, now.canGoNext);
    note("CanGoPrevious", before.canGoPrevious, now.canGoPrevious);
    note("Volume", before.volume, now.volume);
    const QVariantMap metadataBefore = metadata(before);
    const QVariantMap metadataNow = metadata(now);
    if (metadataBefore != metadataNow) changed.insert(QStringLiteral("Metadata"), metadataNow);
    return changed;
}

// ---- the bus

DBusMediaControls::DBusMediaControls(const QDBusConnection& bus) : bus_(bus) {}

// Withdraws the name and the object, so no adaptor outlives the reference it keeps to this object.
DBusMediaControls::~DBusMediaControls() {
    detach();
}

void DBusMediaControls::attach(MediaCommands& commands, const MediaState& now) {
    // Any earlier offer is undone first, so a second attach replaces the first. commands_ and
    // state_ are set even without a bus, so the accessors the adaptors use hold the new values
    // even when nothing is registered.
    detach();
    commands_ = &commands;
    state_ = now;
    if (!bus_.isConnected()) {
        qCInfo(lcMpris) << "no session bus: no media controls";
        return;
    }
    // The adaptors are children of object_, so resetting object_ deletes them; player_ is kept
    // only to emit Seeked.
    object_ = std::make_unique<QObject>();
    new MprisRootAdaptor(object_.get(), *this);
    player_ = new MprisPlayerAdaptor(object_.get(), *this);
    if (!bus_.registerObject(kObjectPath, object_.get(), QDBusConnection::ExportAdaptors)) {
        qCInfo(lcMpris) << "the media-player object could not be registered:"
                        << bus_.lastError().message();
        object_.reset();
        player_ = nullptr;
        return;
    }
    if (!bus_.registerService(kServiceName)) {
        qCInfo(lcMpris) << "the media-player name is not ours:" << bus_.lastError().message();
        // Each failure undoes what succeeded before it and leaves registered_ false, so update and
        // seeked send nothing.
        bus_.unregisterObject(kObjectPath);
        object_.reset();
        player_ = nullptr;
        return;
    }
    registered_ = true;
    qCDebug(lcMpris) << "offered as" << kServiceName;
}

void DBusMediaControls::detach() {
    // commands_ is cleared even when nothing was registered, so a command arriving afterwards
    // finds none.
    commands_ = nullptr;
    if (!object_) return;
    if (registered_) bus_.unregisterService(kServiceName);
    bus_.unregisterObject(kObjectPath);
    registered_ = false;
    player_ = nullptr;
    object_.reset();
}

void DBusMediaControls::update(const MediaState& now) {
    // The progress timer asks a hundred times a second; most times nothing has changed, and
    // the properties' maps are not worth building then.
    if (now == state_) return;
    const QVariantMap changed = changedPlayerProperties(state_, now);
    state_ = now;
    // state_ is updated even while unregistered, so the adaptors read the latest state; only the
    // signal is skipped.
    if (!registered_ || changed.isEmpty()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed properties and an empty list of invalidated
    // properties.
    signal << kPlayerInterface << changed << QStringList();
    bus_.send(signal);
}

void DBusMediaControls::seeked(qint64 positionUs) {
    if (registered_ && player_ != nullptr) Q_EMIT player_->Seeked(positionUs);
}

// ---- the adaptors

MprisRootAdaptor::MprisRootAdaptor(QObject* object, DBusMediaControls& controls)
    : QDBusAbstractAdaptor(object), controls_(controls) {}

QString MprisRootAdaptor::identity() const {
    return QStringLiteral("Vidora");
}

QString MprisRootAdaptor::desktopEntry() const {
    return QStringLiteral(VIDORA_APP_ID);
}

void MprisRootAdaptor::Raise() {
    if (MediaCommands* commands = controls_.commands()) commands->raise();
}

void MprisRootAdaptor::Quit() {
    // The caller has its answer before the program ends; a withdrawn object takes the timer
    // with it.
    QTimer::singleShot(0, this, [this] {
        // commands() is read when the timer fires, so a detach in between means no quit.
        if (MediaCommands* commands = controls_.commands()) commands->quit();
    });
}

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* object, DBusMediaControls& controls)
    : QDBusAbstractAdaptor(object), controls_(controls) {
    // Seeked goes out from this adaptor; nothing else is relayed.
    setAutoRelaySignals(false);
}

QString MprisPlayerAdaptor::playbackStatus() const {
    return DBusMediaControls::statusText(controls_.state().status);
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    return DBusMediaControls::metadata(controls_.state());
}

double MprisPlayerAdaptor::volume() const {
    return controls_.state().volume;
}

void MprisPlayerAdaptor::setVolume(double volume) {
    // A NaN or infinite volume from the bus is ignored; range limits are left to
    // MediaCommands::setVolume.
    if (!std::isfinite(volume)) return;
    if (MediaCommands* commands = controls_.commands()) commands->setVolume(volume);
}

// MediaState carries no position, so it is asked of the commands on each read; 0 while detached.
qlonglong MprisPlayerAdaptor::position() const {
    MediaCommands* commands = controls_.commands();
    return commands != nullptr ? commands->positionUs() : 0;
}

bool MprisPlayerAdaptor::canGoNext() const {
    return controls_.state().canGoNext;
}

bool MprisPlayerAdaptor::canGoPrevious() const {
    return controls_.state().canGoPrevious;
}

bool MprisPlayerAdaptor::canPlay() const {
    return controls_.state().canPlay;
}

bool MprisPlayerAdaptor::canPause() const {
    return controls_.state().canPause;
}

bool MprisPlayerAdaptor::canSeek() const {
    return controls_.state().canSeek;
}

void MprisPlayerAdaptor::Next() {
    if (MediaCommands* commands = controls_.commands()) commands->next();
}

void MprisPlayerAdaptor::Previous() {
    if (MediaCommands* commands = controls_.commands()) commands->previous();
}

void MprisPlayerAdaptor::Pause() {
    if (MediaCommands* commands = controls_.commands()) commands->pause();
}

void MprisPlayerAdaptor::PlayPause() {
    if (MediaCommands* commands = controls_.commands()) commands->playPause();
}

void MprisPlayerAdaptor::Stop() {
    if (MediaCommands* commands = controls_.commands()) commands->stop();
}

void MprisPlayerAdaptor::Play() {
    if (MediaCommands* commands = controls_.commands()) commands->play();
}

// Refused while the last state said seeking is not possible, even if commands are attached.
void MprisPlayerAdaptor::Seek(qlonglong Offset) {
    if (!controls_.state().canSeek) return;
    if (MediaCommands* commands = controls_.commands()) commands->seekBy(Offset);
}

// A track id that names no title is ignored; whether that title is still the one open is left to
// seekTo.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    if (!controls_.state().canSeek) return;
    const int title = DBusMediaControls::titleOf(TrackId);
    if (title <= 0) return;
    if (MediaCommands* commands = controls_.commands()) commands->seekTo(title, Position);
}

void MprisPlayerAdaptor::OpenUri(const QString& /*Uri*/) {
    // No scheme is offered (SupportedUriSchemes is empty): nothing opens.
}

}  // namespace vidora
