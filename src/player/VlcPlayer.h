#pragma once

#include "platform/SeamWidget.h"
#include "player/PlayerControl.h"
#include "player/TargetOptions.h"
#include "player/VlcHandles.h"

#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace vidora {

class DiscDevices;
class FrameExchange;
class FullScreenVideo;
class VideoNotice;
class VideoSurface;
class VlcInstanceLoader;
class VlcVideoOutput;

// The player control on libvlc. All members run on the user-interface thread; the engine's
// events and frames arrive on its own threads and are only posted here.
//
// The playlist holds the added targets; play() plays the current one (the first).
class VlcPlayer final : public PlayerControl {
    Q_OBJECT
public:
    // `devices` tells whether a target can be read before the engine is handed it.
    // `engineArguments` follow the program's own engine arguments; tests pass
    // "--aout=adummy" and "--quiet" to stay silent. Throws PlayerError when the engine cannot
    // start.
    explicit VlcPlayer(DiscDevices& devices, const QStringList& engineArguments = {},
                       QObject* parent = nullptr);
    ~VlcPlayer() override;

    QWidget* widget() override;

    bool playing() const override;
    float position() const override;
    void setPosition(float fraction) override;
    int time() const override;
    int length() const override;
    int volume() const override;
    void setVolume(int volume) override;
    int playlistCount() const override;

    void play() override;
    void pause() override;
    void stop() override;
    void shuttle(int seconds) override;
    void toggleMute() override;

    void addTarget(const QString& uri, const QStringList& options, int mode, int position) override;
    void playlistClear() override;

    void nextFrame() override;
    bool inDiscMenu() const override;
    void navigate(MenuKey key) override;
    StillFrame stillFrame() const override;
    std::unique_ptr<TitleFrameGrabber> grabTitleFrames(
        std::function<QList<qint64>(qint64 lengthMs)> sampleTimes) override;
    void takeSnapshot() override;
    QList<PlayerChoice> audioTracks() const override;
    int audioTrack() const override;
    void setAudioTrack(int id) override;
    QList<PlayerChoice> subtitleTracks() const override;
    int subtitleTrack() const override;
    void setSubtitleTrack(int id) override;
    QList<PlayerChoice> chapters() const override;
    int chapter() const override;
    int title() const override;
    void setChapter(int index) override;

    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    void setFullScreenControls(QWidget* controls) override;
    void setTitle(int index) override;
    void showNotice(const QString& text) override;
    void showActionNotice(const QString& text, const QString& hint,
                          std::function<void()> action) override;
    bool activateNotice() override;
    void setSnapshotFolder(const QString& folder) override { snapshotFolder_ = folder; }
    QString lastSnapshot() const override { return lastSnapshot_; }
    void setCapture(const CaptureSettings& settings, const QString& discLabel) override;

    // Beyond the seam: the mute state toggleMute() flips, and the notice on screen now.
    bool muted() const { return muted_; }
    QString noticeShown() const;
    // The volume the engine's audio output plays at now; -1 without one.
    int engineVolume() const;

private:
    struct Target {
        quint64 id = 0;
        QString uri;
        VlcMedia media;
        QStringList engineOptions;
        SnapshotSettings snapshot;
    };

    // The engine's instance, with this object's player on it, made on first use; waits for
    // the engine's start. Throws PlayerError when the engine cannot start.
    libvlc_instance_t* engine();
    bool itemOpen() const;  // an item is opening, playing or paused, and has not failed
    Target* currentTarget();
    void start(const Target& target);
    void failStart(const QString& reason);
    void stopEngine();
    void applyAudio();
    void refreshSampleAspect();

    // On the engine's threads.
    static void onEngineEvent(const libvlc_event_t* event, void* opaque);
    void onVideoFormat();
    void onVideoFrame();

    void attachEvents();
    void detachEvents();
    void postToUi(std::function<void()> work);
    void handleFailure(unsigned generation);
    void handleEnd(unsigned generation);
    void handleFrame();

    DiscDevices& devices_;
    std::unique_ptr<VlcInstanceLoader> loader_;  // until the engine has started
    VlcInstance instance_;
    std::shared_ptr<FrameExchange> frames_;
    std::unique_ptr<VlcVideoOutput> videoOutput_;

    SeamWidget<> stage_;
    QPointer<VideoSurface> surface_;
    FullScreenVideo* fullScreen_ = nullptr;  // owned by this object as its Qt child
    QPointer<VideoNotice> notice_;           // a child of the video surface

    std::vector<Target> targets_;
    quint64 nextTargetId_ = 1;
    quint64 currentTargetId_ = 0;  // the target play() plays
    quint64 loadedTargetId_ = 0;   // the target last handed to the engine
    SnapshotSettings loadedSnapshot_;
    QString snapshotFolder_;  // over the loaded target's snapshot folder when not empty
    QString lastSnapshot_;
    struct Capture {
        CaptureSettings settings;
        QString discLabel;
    };
    std::optional<Capture> capture_;  // none: the target's snapshot options alone
    int volume_ = 50;
    bool muted_ = false;
    int aspectTries_ = 0;
    // An item was handed to the engine and not stopped since: without one, the reads answer
    // "nothing open" without asking the engine, so that the idle progress timer costs nothing.
    bool engineStarted_ = false;
    unsigned reportedFailure_ = 0;  // the generation whose failure was signalled
    bool pauseRequested_ = false;   // the last request to the loaded item was pause

    // Written on the engine's threads.
    std::atomic<unsigned> generation_{0};  // one per start: tells late events of older items
    std::atomic<bool> failed_{false};      // the engine gave up on the current item
    std::atomic<bool> framePosted_{false};

    // Last, so that it goes first: releasing it stops the engine's threads, which call into
    // the members above.
    VlcMediaPlayer player_;
};

}  // namespace vidora
