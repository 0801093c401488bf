#pragma once

#include "player/TitleFrameGrabber.h"
#include "player/VlcHandles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vidora {

// Takes the frames of a title with a libvlc player of its own on the watched player's engine:
// no window (frames go into memory), no sound, no subtitles. The title is opened, paused, and
// for each time moved there; the first picture shown there, once no other follows it, is the
// frame taken.
//
// Threading: the engine is driven from a thread of this object's own, which only posts the
// signals to this object's thread. cancel() and the destructor end that thread's waits at once;
// the destructor then joins it (stopping the engine's player there takes a moment).
class VlcTitleGrabber final : public TitleFrameGrabber {
    Q_OBJECT
public:
    struct Source {
        QString uri;                // the disc's locator, as the watched player opened it
        QStringList engineOptions;  // the target's engine options, without the leading ':'
        int title = -1;             // from 0, as the engine counts titles
    };

    // `instance` is retained for this object's life.
    VlcTitleGrabber(libvlc_instance_t* instance, Source source,
                    std::function<QList<qint64>(qint64 lengthMs)> sampleTimes);
    ~VlcTitleGrabber() override;

    void start() override;
    void cancel() override;

private:
    void run();
    // Waits until `done` holds, the work is cancelled or the engine failed, at most `ms`.
    // Answers whether `done` holds.
    bool waitFor(const std::function<bool()>& done, int ms);
    // Waits until no new frame has come for `quietMs`, at most `ms`. Answers the frame number.
    quint64 waitForStandingFrame(int quietMs, int ms);
    void post(std::function<void()> emitter);
    bool stopping() const { return cancelled_ || engineFailed_; }

    VlcInstance instance_;
    Source source_;
    std::function<QList<qint64>(qint64)> sampleTimes_;

    std::mutex mutex_;
    std::condition_variable changed_;  // a frame, an engine event, cancel
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> engineFailed_{false};
    std::atomic<quint64> frames_{0};  // different pictures shown by the hidden player
    std::thread thread_;
};

}  // namespace vidora
