#include "player/VlcPlayer.h"

#include "capture/StillWriter.h"
#include "platform/WholeFile.h"
#include "player/EngineLog.h"
#include "player/FrameExchange.h"
#include "player/FullScreenVideo.h"
#include "player/PlayerLog.h"
#include "player/TargetLocator.h"
#include "player/VideoGeometry.h"
#include "player/VideoNotice.h"
#include "player/VideoSurface.h"
#include "player/VlcInstanceLoader.h"
#include "player/VlcTitleGrabber.h"
#include "player/VlcVideoOutput.h"
#include "snapshot/SnapshotWriter.h"

#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vidora {

namespace {

// The program's own engine arguments. Video goes through our frame callbacks only, so the
// engine needs no X connection of its own. It must never write text into the picture (the
// disc's title at a start, volume or time after a key), or snapshots would carry it: the
// on-screen display is switched off here, where the video output reads it; as an option of
// the media it would not reach the video output.
constexpr const char* kProgramArguments[] = {"--no-xlib", "--no-video-title-show", "--no-osd"};

constexpr libvlc_event_type_t kEngineEvents[] = {
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerEndReached, libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerESAdded};

constexpr int kMaxVolume = 200;
// Frames after a format change in which the sample aspect ratio is looked for on every frame,
// should the engine not know it at once.
constexpr int kAspectTries = 50;

}  // namespace

VlcPlayer::VlcPlayer(DiscDevices& devices, const QStringList& engineArguments, QObject* parent)
    : PlayerControl(parent), devices_(devices), stage_(new QWidget) {
    std::vector<QByteArray> arguments;
    for (const char* argument : kProgramArguments) arguments.emplace_back(argument);
    for (const QString& argument : engineArguments) arguments.push_back(argument.toUtf8());
    routeSoundLibraryToEngineLog();
    // The engine starts while the program loads its skins. Once it is there, its player is
    // made on this thread; an engine that cannot start is a broken installation, reported from
    // there as before.
    loader_ = std::make_unique<VlcInstanceLoader>(std::move(arguments),
                                                  [this] { postToUi([this] { engine(); }); });

    frames_ = std::make_shared<FrameExchange>();
    videoOutput_ = std::make_unique<VlcVideoOutput>(
        frames_,
        VlcVideoOutput::Notifications{[this] { onVideoFormat(); }, [this] { onVideoFrame(); }});

    stage_->setObjectName(QStringLiteral("stage"));
    paintBlack(stage_.get());
    auto* layout = new QVBoxLayout(stage_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    surface_ = new VideoSurface(frames_, stage_.get());
    layout->addWidget(surface_);
    fullScreen_ = new FullScreenVideo(stage_.get(), surface_, this);
    notice_ = new VideoNotice(surface_);
}

VlcPlayer::~VlcPlayer() {
    // Its thread posts to this object: it must be gone first.
    loader_.reset();
    if (player_) {
        // Stopping joins the engine's threads; after that no callback runs into this object.
        libvlc_media_player_stop(player_.get());
        detachEvents();
        player_.reset();
    }
}

QWidget* VlcPlayer::widget() {
    return stage_.get();
}

bool VlcPlayer::playing() const {
    // A pause asked for counts at once, although the engine reports it only a moment later.
    return engineStarted_ && !failed_ && !pauseRequested_ &&
           libvlc_media_player_is_playing(player_.get()) != 0;
}

float VlcPlayer::position() const {
    if (!engineStarted_ || failed_) return -1.0f;
    return libvlc_media_player_get_position(player_.get());  // -1 without an open item
}

void VlcPlayer::setPosition(float fraction) {
    if (!itemOpen() || !std::isfinite(fraction)) return;
    libvlc_media_player_set_position(player_.get(), std::clamp(fraction, 0.0f, 1.0f));
}

int VlcPlayer::time() const {
    if (!engineStarted_ || failed_) return 0;
    const libvlc_time_t milliseconds = libvlc_media_player_get_time(player_.get());
    return milliseconds > 0 ? int(milliseconds / 1000) : 0;
}

int VlcPlayer::length() const {
    if (!engineStarted_ || failed_) return 0;
    const libvlc_time_t milliseconds = libvlc_media_player_get_length(player_.get());
    return milliseconds > 0 ? int(milliseconds / 1000) : 0;
}

int VlcPlayer::volume() const {
    return volume_;
}

void VlcPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, kMaxVolume);
    if (player_) libvlc_audio_set_volume(player_.get(), volume_);
}

int VlcPlayer::playlistCount() const {
    return int(targets_.size());
}

void VlcPlayer::play() {
    const Target* target = currentTarget();
    if (target == nullptr) return;
    if (target->id == loadedTargetId_ && !failed_) {
        // The engine takes requests in order but reports their effect late: the last request
        // decides, not the state it reports now (a pause just asked for may still read as
        // playing, a resume just asked for as paused).
        const libvlc_state_t state = libvlc_media_player_get_state(player_.get());
        switch (state) {
            case libvlc_Paused:
            case libvlc_Playing:
                if (pauseRequested_ || state == libvlc_Paused)
                    libvlc_media_player_set_pause(player_.get(), 0);
                pauseRequested_ = false;
                return;
            case libvlc_Opening:
            case libvlc_Buffering:
                pauseRequested_ = false;
                return;
            default:  // stopped or ended: start afresh
                break;
        }
    }
    start(*target);
}

void VlcPlayer::pause() {
    if (!engineStarted_ || failed_ || pauseRequested_) return;
    // Only an item that shows its picture can pause: asked earlier, the engine would stop it.
    const libvlc_state_t state = libvlc_media_player_get_state(player_.get());
    if (state == libvlc_Playing || state == libvlc_Paused) {
        libvlc_media_player_set_pause(player_.get(), 1);
        pauseRequested_ = true;
    }
}

void VlcPlayer::stop() {
    stopEngine();
}

void VlcPlayer::shuttle(int seconds) {
    if (!itemOpen()) return;
    const libvlc_time_t now = libvlc_media_player_get_time(player_.get());
    if (now < 0) return;
    const libvlc_time_t target = std::max<libvlc_time_t>(0, now + libvlc_time_t(seconds) * 1000);
    const libvlc_time_t end = libvlc_media_player_get_length(player_.get());
    if (end <= 0) {
        libvlc_media_player_set_time(player_.get(), target);
        return;
    }
    // The jump goes to the place in the item, as the progress bar's does. A disc's jump by
    // time, aimed shortly before the end of one of its cells, lands at the start of the next
    // while the engine goes on counting from the cell before: its clock then stays a whole
    // cell behind the picture until the next cell begins.
    libvlc_media_player_set_position(player_.get(),
                                     float(double(std::min(target, end)) / double(end)));
}

void VlcPlayer::toggleMute() {
    muted_ = !muted_;
    if (player_) libvlc_audio_set_mute(player_.get(), muted_ ? 1 : 0);
}

void VlcPlayer::addTarget(const QString& uri, const QStringList& options, int mode, int position) {
    ensureTargetReadable(uri, devices_);
    const TargetOptions resolved = resolveTargetOptions(options);
    Target target;
    target.id = nextTargetId_++;
    target.uri = uri;
    target.snapshot = resolved.snapshot;
    target.engineOptions = resolved.engineOptions;
    const QByteArray locator = uri.toUtf8();
    libvlc_instance_t* instance = engine();
    target.media = takeVlcHandle<VlcMedia>(
        uri.contains(u"://") ? libvlc_media_new_location(instance, locator.constData())
                             : libvlc_media_new_path(instance, locator.constData()),
        "a media item");
    for (const QString& option : resolved.engineOptions) {
        libvlc_media_add_option(target.media.get(), option.toUtf8().constData());
    }

    if (mode & kReplacePlaylist) {
        stopEngine();
        targets_.clear();
    }
    const quint64 id = target.id;
    const bool first = targets_.empty();
    const auto at = position >= 0 && std::size_t(position) <= targets_.size()
                        ? targets_.begin() + position
                        : targets_.end();
    targets_.insert(at, std::move(target));
    if (first || (mode & kStartAtOnce)) currentTargetId_ = id;
    qCDebug(lcPlayer) << "added" << uri << resolved.engineOptions;
    if (mode & kStartAtOnce) start(*currentTarget());
}

void VlcPlayer::playlistClear() {
    stopEngine();
    targets_.clear();
    currentTargetId_ = 0;
}

void VlcPlayer::setFullScreenControls(QWidget* controls) {
    fullScreen_->setControls(controls);
}

bool VlcPlayer::fullScreen() const {
    return fullScreen_->active();
}

void VlcPlayer::setFullScreen(bool on) {
    if (on != fullScreen_->active()) fullScreen_->toggle();
}

int VlcPlayer::engineVolume() const {
    return player_ ? libvlc_audio_get_volume(player_.get()) : volume_;
}

void VlcPlayer::showNotice(const QString& text) {
    if (notice_) notice_->showText(text);
}

void VlcPlayer::showActionNotice(const QString& text, const QString& hint,
                                 std::function<void()> action) {
    if (notice_) notice_->showText(text, std::move(action), hint);
}

bool VlcPlayer::activateNotice() {
    return notice_ && notice_->activate();
}

QString VlcPlayer::noticeShown() const {
    return notice_ ? notice_->shownText() : QString();
}

void VlcPlayer::nextFrame() {
    if (!itemOpen()) return;
    libvlc_media_player_next_frame(player_.get());
}

namespace {

// The engine's list of track descriptions, released when read.
QList<PlayerChoice> takeDescriptions(libvlc_track_description_t* list) {
    QList<PlayerChoice> choices;
    for (const libvlc_track_description_t* item = list; item != nullptr; item = item->p_next)
        choices.append({item->i_id, QString::fromUtf8(item->psz_name)});
    if (list != nullptr) libvlc_track_description_list_release(list);
    return choices;
}

bool hasChoice(const QList<PlayerChoice>& choices, int id) {
    return std::any_of(choices.cbegin(), choices.cend(),
                       [id](const PlayerChoice& choice) { return choice.id == id; });
}

}  // namespace

QList<PlayerChoice> VlcPlayer::audioTracks() const {
    if (!itemOpen()) return {};
    // The engine lists "Disable" (-1) first; turning the sound off is the mute button's job.
    QList<PlayerChoice> tracks =
        takeDescriptions(libvlc_audio_get_track_description(player_.get()));
    tracks.removeIf([](const PlayerChoice& track) { return track.id < 0; });
    return tracks;
}

int VlcPlayer::audioTrack() const {
    return itemOpen() ? libvlc_audio_get_track(player_.get()) : -1;
}

void VlcPlayer::setAudioTrack(int id) {
    if (!hasChoice(audioTracks(), id)) return;
    qCDebug(lcPlayer) << "audio track" << id;
    libvlc_audio_set_track(player_.get(), id);
}

QList<PlayerChoice> VlcPlayer::subtitleTracks() const {
    // A menu's button highlight is drawn by a subpicture stream of the menu's own: choosing
    // another stream, or none, there would take the highlight away for good.
    if (!itemOpen() || inDiscMenu()) return {};
    return takeDescriptions(libvlc_video_get_spu_description(player_.get()));
}

int VlcPlayer::subtitleTrack() const {
    return itemOpen() && !inDiscMenu() ? libvlc_video_get_spu(player_.get()) : -1;
}

void VlcPlayer::setSubtitleTrack(int id) {
    if (!hasChoice(subtitleTracks(), id)) return;
    qCDebug(lcPlayer) << "subtitle stream" << id;
    libvlc_video_set_spu(player_.get(), id);
}

QList<PlayerChoice> VlcPlayer::chapters() const {
    if (!itemOpen()) return {};
    QList<PlayerChoice> chapters;
    libvlc_chapter_description_t** descriptions = nullptr;
    const int count =
        libvlc_media_player_get_full_chapter_descriptions(player_.get(), -1, &descriptions);
    for (int i = 0; i < count; ++i)
        chapters.append({i, QString::fromUtf8(descriptions[i]->psz_name)});
    if (descriptions != nullptr && count > 0)
        libvlc_chapter_descriptions_release(descriptions, unsigned(count));
    return chapters;
}

int VlcPlayer::chapter() const {
    return itemOpen() ? libvlc_media_player_get_chapter(player_.get()) : -1;
}

int VlcPlayer::title() const {
    return itemOpen() ? libvlc_media_player_get_title(player_.get()) : -1;
}

void VlcPlayer::setChapter(int index) {
    if (!itemOpen() || index < 0 || index >= libvlc_media_player_get_chapter_count(player_.get()))
        return;
    qCDebug(lcPlayer) << "chapter" << index;
    libvlc_media_player_set_chapter(player_.get(), index);
}

void VlcPlayer::setTitle(int index) {
    if (!itemOpen() || index < 0 || index >= libvlc_media_player_get_title_count(player_.get()))
        return;
    qCDebug(lcPlayer) << "title" << index;
    libvlc_media_player_set_title(player_.get(), index);
}

bool VlcPlayer::itemOpen() const {
    if (!player_ || failed_) return false;
    switch (libvlc_media_player_get_state(player_.get())) {
        case libvlc_Opening:
        case libvlc_Buffering:
        case libvlc_Playing:
        case libvlc_Paused:
            return true;
        default:
            return false;
    }
}

bool VlcPlayer::inDiscMenu() const {
    if (!itemOpen()) return false;
    const int current = libvlc_media_player_get_title(player_.get());
    if (current < 0) return false;
    libvlc_title_description_t** titles = nullptr;
    const int count = libvlc_media_player_get_full_title_descriptions(player_.get(), &titles);
    bool menu = false;
    if (count > 0 && current < count && titles[current] != nullptr)
        menu = (titles[current]->i_flags & (libvlc_title_menu | libvlc_title_interactive)) != 0;
    if (titles != nullptr) libvlc_title_descriptions_release(titles, unsigned(std::max(count, 0)));
    return menu;
}

VlcPlayer::Target* VlcPlayer::currentTarget() {
    if (targets_.empty()) return nullptr;
    const auto it = std::find_if(targets_.begin(), targets_.end(),
                                 [this](const Target& t) { return t.id == currentTargetId_; });
    if (it != targets_.end()) return &*it;
    currentTargetId_ = targets_.front().id;
    return &targets_.front();
}

void VlcPlayer::start(const Target& target) {
    engine();
    // Stopping joins the previous item's threads: none of its events can arrive after this.
    stopEngine();
    ++generation_;
    failed_ = false;
    pauseRequested_ = false;
    loadedTargetId_ = target.id;
    loadedSnapshot_ = target.snapshot;
    // The image may have been deleted, the tray opened or the disc taken out since the target
    // was added. That start fails as one the engine gives up on: reported later, never thrown.
    if (const std::optional<QString> reason = targetUnreadableReason(target.uri, devices_)) {
        failStart(*reason);
        return;
    }
    libvlc_media_player_set_media(player_.get(), target.media.get());
    if (libvlc_media_player_play(player_.get()) != 0) {
        failStart(QStringLiteral("the engine refused to start it"));
        return;
    }
    engineStarted_ = true;
    qCDebug(lcPlayer) << "started" << target.uri;
}

void VlcPlayer::failStart(const QString& reason) {
    qCInfo(lcPlayer) << "the disc did not start:" << reason;
    failed_ = true;
    const unsigned generation = generation_;
    postToUi([this, generation] { handleFailure(generation); });
}

void VlcPlayer::stopEngine() {
    engineStarted_ = false;
    if (player_) libvlc_media_player_stop(player_.get());
    pauseRequested_ = false;
}

libvlc_instance_t* VlcPlayer::engine() {
    if (!player_) {
        if (!instance_) instance_ = loader_->take();
        player_ = takeVlcHandle<VlcMediaPlayer>(libvlc_media_player_new(instance_.get()),
                                                "its media player");
        videoOutput_->attachTo(player_.get());
        attachEvents();
        applyAudio();
    }
    return instance_.get();
}

void VlcPlayer::applyAudio() {
    libvlc_audio_set_volume(player_.get(), volume_);
    libvlc_audio_set_mute(player_.get(), muted_ ? 1 : 0);
}

void VlcPlayer::navigate(MenuKey key) {
    // Outside a menu the engine would turn the keys into volume steps and jumps of its own,
    // behind the program's back: there they do nothing.
    if (!inDiscMenu()) return;
    const libvlc_navigate_mode_t mode = [key] {
        switch (key) {
            case MenuKey::Up:
                return libvlc_navigate_up;
            case MenuKey::Down:
                return libvlc_navigate_down;
            case MenuKey::Left:
                return libvlc_navigate_left;
            case MenuKey::Right:
                return libvlc_navigate_right;
            case MenuKey::Activate:
                break;
        }
        return libvlc_navigate_activate;
    }();
    qCDebug(lcPlayer) << "menu navigation" << mode;
    libvlc_media_player_navigate(player_.get(), mode);
}

StillFrame VlcPlayer::stillFrame() const {
    StillFrame still;
    if (!itemOpen()) return still;
    QSize sampleAspect;
    const QImage frame = frames_->copyFrame(&sampleAspect, &still.number);
    if (frame.isNull()) return still;
    if (sampleAspect.isEmpty()) sampleAspect = engineSampleAspect(player_.get());
    still.picture = atDisplayAspect(frame, sampleAspect);
    still.stored = frame;
    still.sampleAspect = sampleAspect;
    still.storedSize = frame.size();
    still.timeMs = libvlc_media_player_get_time(player_.get());
    still.title = title();
    still.chapter = chapter();
    return still;
}

std::unique_ptr<TitleFrameGrabber> VlcPlayer::grabTitleFrames(
    std::function<QList<qint64>(qint64 lengthMs)> sampleTimes) {
    const auto loaded = std::find_if(targets_.cbegin(), targets_.cend(),
                                     [this](const Target& t) { return t.id == loadedTargetId_; });
    // A disc's menu is no title to take frames of.
    if (!itemOpen() || loaded == targets_.cend() || title() < 0 || inDiscMenu()) return nullptr;
    const QString uri = loaded->uri.contains(u"://")
                            ? loaded->uri
                            : QUrl::fromLocalFile(loaded->uri).toString(QUrl::FullyEncoded);
    return std::make_unique<VlcTitleGrabber>(
        instance_.get(), VlcTitleGrabber::Source{uri, loaded->engineOptions, title()},
        std::move(sampleTimes));
}

void VlcPlayer::takeSnapshot() {
    lastSnapshot_.clear();
    if (loadedTargetId_ == 0) return;
    refreshSampleAspect();
    QSize sampleAspect;
    const QImage frame = frames_->copyFrame(&sampleAspect);
    if (frame.isNull()) {
        qCDebug(lcPlayer) << "no frame to take a snapshot of";
        return;
    }
    SnapshotSettings settings = loadedSnapshot_;
    if (!snapshotFolder_.isEmpty()) settings.folder = snapshotFolder_;
    // Where the frame came from, for the name and the metadata. The time is the engine's clock:
    // libvlc 3 gives none with each frame, and a disc's clock moves in steps of its video object
    // units (about half a second), ahead of the picture by what the engine has buffered.
    StillOrigin origin;
    origin.discLabel = capture_ ? capture_->discLabel : QString();
    const int titleIndex = libvlc_media_player_get_title(player_.get());
    const int chapterIndex = libvlc_media_player_get_chapter(player_.get());
    // The engine counts a disc's menu as title 0, so its titles keep the disc's own numbers.
    origin.title = qMax(titleIndex, 0);
    origin.chapter = inDiscMenu() || chapterIndex < 0 ? 0 : chapterIndex + 1;
    origin.timeMs = qMax<libvlc_time_t>(libvlc_media_player_get_time(player_.get()), 0);
    origin.storedSize = frame.size();
    origin.displayAspect = displayAspectOf(frame.size(), sampleAspect);
    origin.captured = QDateTime::currentDateTime();
    try {
        lastSnapshot_ =
            capture_
                ? writeStill(stillPicture(frame, sampleAspect, capture_->settings.size), origin,
                             capture_->settings, snapshotFolder(settings), settings.prefix)
                : writeSnapshot(atDisplayAspect(frame, sampleAspect), settings, origin.captured,
                                origin);
        if (!lastSnapshot_.isEmpty()) qCDebug(lcPlayer) << "snapshot written to" << lastSnapshot_;
    } catch (const FileWriteError& error) {
        qCWarning(lcPlayer) << "snapshot not written:" << error.what();
        Q_EMIT snapshotNotWritten(snapshotFolder(settings), error.diskFull());
    }
}

void VlcPlayer::setCapture(const CaptureSettings& settings, const QString& discLabel) {
    capture_ = Capture{settings, discLabel};
}

void VlcPlayer::refreshSampleAspect() {
    if (frames_->sampleAspectKnown()) return;
    const QSize sampleAspect = engineSampleAspect(player_.get());
    if (sampleAspect.isValid() && !sampleAspect.isEmpty()) frames_->setSampleAspect(sampleAspect);
}

void VlcPlayer::onEngineEvent(const libvlc_event_t* event, void* opaque) {
    // The engine's thread: only atomics and posting.
    auto* self = static_cast<VlcPlayer*>(opaque);
    const unsigned generation = self->generation_.load();
    switch (event->type) {
        case libvlc_MediaPlayerEncounteredError:
            self->failed_ = true;
            self->postToUi([self, generation] { self->handleFailure(generation); });
            break;
        case libvlc_MediaPlayerEndReached:
            self->postToUi([self, generation] { self->handleEnd(generation); });
            break;
        case libvlc_MediaPlayerPlaying:
            self->postToUi([self] { self->applyAudio(); });
            break;
        case libvlc_MediaPlayerESAdded:
            if (event->u.media_player_es_changed.i_type == libvlc_track_audio) {
                self->postToUi([self] { self->applyAudio(); });
            }
            break;
        default:
            break;
    }
}

void VlcPlayer::attachEvents() {
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_.get());
    for (const libvlc_event_type_t type : kEngineEvents) {
        if (libvlc_event_attach(events, type, &VlcPlayer::onEngineEvent, this) != 0) {
            throw PlayerError("The playback engine could not report its events");
        }
    }
}

void VlcPlayer::detachEvents() {
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_.get());
    for (const libvlc_event_type_t type : kEngineEvents) {
        libvlc_event_detach(events, type, &VlcPlayer::onEngineEvent, this);
    }
}

void VlcPlayer::postToUi(std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void VlcPlayer::handleFailure(unsigned generation) {
    if (generation != generation_ || generation == reportedFailure_) return;
    reportedFailure_ = generation;
    qCWarning(lcPlayer) << "the engine could not play the current item";
    stopEngine();
    Q_EMIT playbackFailed();
}

void VlcPlayer::handleEnd(unsigned generation) {
    if (generation != generation_) return;
    // An item at its end reads as closed, as after stop.
    stopEngine();
}

void VlcPlayer::onVideoFormat() {
    postToUi([this] {
        aspectTries_ = 0;
        refreshSampleAspect();
    });
}

void VlcPlayer::onVideoFrame() {
    // One repaint at most per frame, however far behind the interface is.
    if (!framePosted_.exchange(true)) postToUi([this] { handleFrame(); });
}

void VlcPlayer::handleFrame() {
    framePosted_ = false;
    // The engine may learn the picture's aspect only some time into the stream: ask on every
    // frame at first, then on every tenth until it is known.
    if (!frames_->sampleAspectKnown() && (++aspectTries_ <= kAspectTries || aspectTries_ % 10 == 0))
        refreshSampleAspect();
    Q_EMIT videoFrame();
    if (surface_) surface_->frameArrived();
}

}  // namespace vidora
