#pragma once

#include "platform/SeamWidget.h"
#include "player/PlayerControl.h"
#include "player/TitleFrameGrabber.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace vidora::test {

// An in-memory player control. Tests set its reads directly; it records every call in order
// ("play", "shuttle(5)", "takeSnapshot", "navigate(up)", "addTarget(dvd:///x,a|b,2,0)") and
// keeps its state as a simple player would: play plays what was added, stop closes the item,
// shuttle moves the time within the length, mode 2 replaces the playlist.
class FakePlayer final : public PlayerControl {
    Q_OBJECT
public:
    explicit FakePlayer(QObject* parent = nullptr);
    ~FakePlayer() override;

    QWidget* widget() override;
    bool playing() const override { return isPlaying; }
    float position() const override { return pos; }
    void setPosition(float fraction) override;
    int time() const override { return seconds; }
    int length() const override { return total; }
    int volume() const override { return vol; }
    void setVolume(int volume) override;
    int playlistCount() const override { return count; }
    void play() override;
    void pause() override;
    void stop() override;
    void shuttle(int step) override;
    void toggleMute() override;
    void addTarget(const QString& uri, const QStringList& options, int mode, int position) override;
    void playlistClear() override;
    void nextFrame() override;
    bool inDiscMenu() const override { return discMenu; }
    void navigate(MenuKey key) override;
    StillFrame stillFrame() const override { return still; }
    std::unique_ptr<TitleFrameGrabber> grabTitleFrames(
        std::function<QList<qint64>(qint64)> /*sampleTimes*/) override {
        return nullptr;
    }
    void takeSnapshot() override;
    QList<PlayerChoice> audioTracks() const override { return audio; }
    int audioTrack() const override { return audioId; }
    void setAudioTrack(int id) override;
    QList<PlayerChoice> subtitleTracks() const override { return subtitles; }
    int subtitleTrack() const override { return subtitleId; }
    void setSubtitleTrack(int id) override;
    QList<PlayerChoice> chapters() const override { return chapterList; }
    int chapter() const override { return chapterIndex; }
    int title() const override { return titleIndex; }
    void setChapter(int index) override;
    bool fullScreen() const override { return isFullScreen; }
    void setFullScreen(bool on) override;
    void setFullScreenControls(QWidget* controls) override { fullScreenControls = controls; }
    void setTitle(int index) override;
    void showNotice(const QString& text) override;
    void showActionNotice(const QString& text, const QString& hint,
                          std::function<void()> action) override;
    bool activateNotice() override;
    void setSnapshotFolder(const QString& folder) override { snapshotFolder = folder; }
    QString lastSnapshot() const override { return snapshotFile; }
    void setCapture(const CaptureSettings& settings, const QString& label) override {
        capture = settings;
        discLabel = label;
    }

    // Emits playbackFailed, as the engine does when it gives up on an item.
    void failPlayback();

    // State, read and written by tests.
    bool isPlaying = false;
    float pos = -1.0f;
    int seconds = 0;
    int total = 0;
    int vol = 50;
    int count = 0;
    bool muted = false;
    bool isFullScreen = false;
    QWidget* fullScreenControls = nullptr;  // what setFullScreenControls() handed in
    QList<PlayerChoice> audio;
    int audioId = -1;
    QList<PlayerChoice> subtitles;
    int subtitleId = -1;
    QList<PlayerChoice> chapterList;
    int chapterIndex = -1;
    int titleIndex = -1;
    bool discMenu = false;               // the running title is a disc menu
    StillFrame still;                    // what stillFrame() answers
    QStringList notices;                 // every text shown over the video, in order
    std::function<void()> noticeAction;  // the action of the last notice; empty: none
    QString noticeHint;                  // what the last notice with an action says of it
    QString snapshotFolder;              // what setSnapshotFolder() set last
    CaptureSettings capture;             // what setCapture() set last
    QString discLabel;
    QString snapshotFile;  // what lastSnapshot() answers; takeSnapshot() sets it from
                           // onSnapshot's answer
    QString lastTarget;
    QStringList lastOptions;

    QStringList calls;           // every call, in order
    bool failAddTarget = false;  // addTarget throws PlayerError
    bool failPlay = false;       // play fails the start: reads idle, playbackFailed follows queued
    // Runs for takeSnapshot() and answers the file it "wrote" (empty: none).
    std::function<QString()> onSnapshot;

private:
    SeamWidget<> widget_;
};

}  // namespace vidora::test
