#include "player/VlcTitleGrabber.h"

#include "player/FrameExchange.h"
#include "player/PlayerLog.h"
#include "player/VideoGeometry.h"
#include "player/VlcVideoOutput.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>

namespace vidora {

namespace {

// How long the engine may take to open the title and show its first picture, and to show the
// picture at a new place.
constexpr int kOpenMs = 20000;
constexpr int kMoveMs = 4000;
// A picture counts as the one that stays once no other has followed it for this long: after a
// pause the engine shows a frame or two more, after a jump perhaps one before the new place.
constexpr int kQuietMs = 250;
// How often the engine is asked whether the title is open.
constexpr int kPollMs = 50;

constexpr libvlc_event_type_t kFailureEvents[] = {libvlc_MediaPlayerEncounteredError,
                                                  libvlc_MediaPlayerEndReached};

}  // namespace

VlcTitleGrabber::VlcTitleGrabber(libvlc_instance_t* instance, Source source,
                                 std::function<QList<qint64>(qint64 lengthMs)> sampleTimes)
    : source_(std::move(source)), sampleTimes_(std::move(sampleTimes)) {
    libvlc_retain(instance);
    instance_.reset(instance);
}

VlcTitleGrabber::~VlcTitleGrabber() {
    cancel();
    if (thread_.joinable()) thread_.join();
}

void VlcTitleGrabber::start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { run(); });
}

void VlcTitleGrabber::cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
}

void VlcTitleGrabber::post(std::function<void()> emitter) {
    // Dropped once cancelled: nothing reaches the caller after cancel().
    QMetaObject::invokeMethod(
        this,
        [this, emitter = std::move(emitter)] {
            if (!cancelled_) emitter();
        },
        Qt::QueuedConnection);
}

bool VlcTitleGrabber::waitFor(const std::function<bool()>& done, int ms) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping() || done(); });
    return !stopping() && done();
}

quint64 VlcTitleGrabber::waitForStandingFrame(int quietMs, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    quint64 seen = frames_;
    while (!stopping() && std::chrono::steady_clock::now() < end) {
        // Another frame within the quiet time starts the quiet time again.
        if (!waitFor([&] { return frames_ != seen; }, quietMs)) break;
        seen = frames_;
    }
    return seen;
}

void VlcTitleGrabber::run() {
    auto frames = std::make_shared<FrameExchange>();
    const auto notify = [this] {
        { std::lock_guard lock(mutex_); }
        changed_.notify_all();
    };
    // A picture shown again does not count: only a different one.
    VlcVideoOutput output(frames, {notify, [this, &frames, notify] {
                                       frames_ = frames->pictureNumber();
                                       notify();
                                   }});

    // The title of the disc, as the engine's locator names one: "#" and its number.
    const QByteArray locator =
        (source_.uri + QLatin1Char('#') + QString::number(source_.title)).toUtf8();
    VlcMedia media(libvlc_media_new_location(instance_.get(), locator.constData()));
    VlcMediaPlayer player(media ? libvlc_media_player_new_from_media(media.get()) : nullptr);
    if (!player) {
        qCWarning(lcPlayer) << "no second player for the title's frames";
        post([this] { Q_EMIT failed(); });
        return;
    }
    for (const QString& option : source_.engineOptions)
        libvlc_media_add_option(media.get(), option.toUtf8().constData());
    for (const char* option : {":no-audio", ":no-spu", ":no-sub-autodetect-file"})
        libvlc_media_add_option(media.get(), option);
    output.attachTo(player.get());
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player.get());
    const libvlc_callback_t onFailure = [](const libvlc_event_t*, void* opaque) {
        auto* self = static_cast<VlcTitleGrabber*>(opaque);
        {
            std::lock_guard lock(self->mutex_);
            self->engineFailed_ = true;
        }
        self->changed_.notify_all();
    };
    for (const libvlc_event_type_t type : kFailureEvents)
        libvlc_event_attach(events, type, onFailure, this);

    const auto finish = [&](bool complete) {
        // Stopping joins the engine's threads: no callback runs into this frame afterwards.
        libvlc_media_player_stop(player.get());
        for (const libvlc_event_type_t type : kFailureEvents)
            libvlc_event_detach(events, type, onFailure, this);
        if (cancelled_) return;
        if (complete) {
            post([this] { Q_EMIT finished(); });
        } else {
            qCInfo(lcPlayer) << "the title's frames could not be read";
            post([this] { Q_EMIT failed(); });
        }
    };

    // The engine is asked outside the lock that its callbacks take.
    const auto titleShown = [&] {
        return frames_ > 0 && libvlc_media_player_get_length(player.get()) > 0 &&
               libvlc_media_player_get_title(player.get()) == source_.title;
    };
    const auto openEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenMs);
    bool open = libvlc_media_player_play(player.get()) == 0;
    while (open && !titleShown()) {
        const quint64 seen = frames_;
        waitFor([&] { return frames_ != seen; }, kPollMs);
        open = !stopping() && std::chrono::steady_clock::now() < openEnd;
    }
    if (!open) {
        finish(false);
        return;
    }
    const qint64 length = libvlc_media_player_get_length(player.get());
    const QList<qint64> times = sampleTimes_(length);
    const QSize stored = frames->frameSize();
    post([this, length, stored, count = int(times.size())] {
        Q_EMIT opened(length, stored, count);
    });

    libvlc_media_player_set_pause(player.get(), 1);
    waitForStandingFrame(kQuietMs, kMoveMs);
    for (int index = 0; index < times.size() && !stopping(); ++index) {
        const quint64 before = frames_;
        // By place, not by time: a disc's jump by time can land a cell away from its clock.
        libvlc_media_player_set_position(player.get(), float(double(times[index]) / length));
        // A place whose picture looks like the last one's shows no different picture: what is
        // on screen once the wait is over is the picture there.
        if (waitFor([&] { return frames_ != before; }, kMoveMs))
            waitForStandingFrame(kQuietMs, kMoveMs);
        QImage picture;
        qint64 time = -1;
        if (!stopping() && frames_ > 0) {
            picture = atDisplayAspect(frames->copyFrame(), engineSampleAspect(player.get()));
            time = libvlc_media_player_get_time(player.get());
        }
        if (stopping()) break;
        qCDebug(lcPlayer) << "title frame" << index << "asked at" << times[index] << "shown at"
                          << time << (picture.isNull() ? "without picture" : "");
        post([this, index, picture, time] { Q_EMIT frameTaken(index, picture, time); });
    }
    finish(!stopping());
}

}  // namespace vidora
