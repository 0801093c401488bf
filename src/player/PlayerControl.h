#pragma once

#include "capture/CaptureSettings.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace vidora {

// One choice among the current title's audio tracks, subtitle streams or chapters: the id the
// player knows it by, and the name the engine gives it (empty when it has none).
struct PlayerChoice {
    int id = 0;
    QString name;
    friend bool operator==(const PlayerChoice&, const PlayerChoice&) = default;
};

// The frame on screen as a still picture, with where in the disc it lies.
struct StillFrame {
    QImage picture;      // at its display aspect; null when no frame is on screen
    QImage stored;       // the same frame as the disc stores it
    QSize sampleAspect;  // the shape of its samples (16:15 for 4:3 PAL); empty when unknown
    QSize storedSize;    // the frame as the disc stores it (720 x 576 for PAL)
    qint64 timeMs = -1;  // the engine's time of the running title
    int title = -1;      // from 0, as title() counts
    int chapter = -1;    // from 0, as chapter() counts
    quint64 number = 0;  // a different number is a different frame
};

class TitleFrameGrabber;

// A key of a disc menu's remote: move the highlight, or press the highlighted button.
enum class MenuKey { Up, Down, Left, Right, Activate };

// The media-player control behind the video area `stage`. Every member answers also with
// nothing loaded: Playing false, Position negative, PlaylistCount 0.
class PlayerControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PlayerControl() override = default;

    // The widget the video is drawn into; the main window places it as `stage`. This object
    // owns it wherever it is placed (SeamWidget): a window never deletes it.
    virtual QWidget* widget() = 0;

    virtual bool playing() const = 0;    // true while an item plays; false paused, stopped, empty
    virtual float position() const = 0;  // 0..1 of the current item; negative when none is open
    // Jumps (setPosition, shuttle, setChapter) keep playing or paused as it was; a paused item
    // shows the picture at the new place, with a videoFrame.
    virtual void setPosition(float fraction) = 0;
    virtual int time() const = 0;    // elapsed whole seconds
    virtual int length() const = 0;  // total whole seconds
    virtual int volume() const = 0;  // 50 at creation
    virtual void setVolume(int volume) = 0;
    virtual int playlistCount() const = 0;

    // Starts or resumes the current item. Never throws: a target that cannot be read now (an
    // image deleted, a tray open, a disc taken out) fails as one the engine gives up on, with
    // playbackFailed. Pause and play honour the last request, whatever the engine still reports.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void shuttle(int seconds) = 0;  // `seconds` forward (or back), within the item
    virtual void toggleMute() = 0;

    // addTarget's mode flags: kReplacePlaylist empties the playlist first (stopping what
    // played); kStartAtOnce starts the target at once. Without kReplacePlaylist the target is
    // inserted at index `position` (appended when out of range).
    static constexpr int kReplacePlaylist = 2;
    static constexpr int kStartAtOnce = 8;

    // Adds a target with its option texts (no leading ':'), applied in order, a later text for
    // the same option overriding an earlier one. Throws PlayerError when the target cannot be
    // opened.
    virtual void addTarget(const QString& uri, const QStringList& options, int mode,
                           int position) = 0;
    virtual void playlistClear() = 0;

    // One frame forward; the player stays (or becomes) paused. Nothing without an open item.
    virtual void nextFrame() = 0;
    // Whether the running title is a disc menu, whose buttons take the remote's keys; false
    // without an open item.
    virtual bool inDiscMenu() const = 0;
    // A key of the disc menu's remote; nothing outside a disc menu (where the engine would turn
    // it into jumps and volume steps of its own).
    virtual void navigate(MenuKey key) = 0;
    // The frame on screen now; a null picture without one.
    virtual StillFrame stillFrame() const = 0;
    // Frames of the running title taken by a player of their own, which neither shows nor
    // sounds and leaves this one alone. `sampleTimes` is handed the title's length in
    // milliseconds and answers the times to take. Null without an open title, or where this
    // player cannot make a second one.
    virtual std::unique_ptr<TitleFrameGrabber> grabTitleFrames(
        std::function<QList<qint64>(qint64 lengthMs)> sampleTimes) = 0;
    // Writes the frame on screen as the current target's snapshot options say; lastSnapshot()
    // then names the file, or snapshotNotWritten says why there is none.
    virtual void takeSnapshot() = 0;

    // The audio tracks, the subtitle streams (the engine lists "off" as id -1) and the
    // chapters of the running title (id = chapter index from 0), each with the current choice
    // (-1 when none). Empty lists without an open item; a choice the item lacks changes nothing.
    // A disc's menu offers no subtitle streams: its buttons' highlight is a subpicture stream
    // of its own, which stays as the disc set it.
    virtual QList<PlayerChoice> audioTracks() const = 0;
    virtual int audioTrack() const = 0;
    virtual void setAudioTrack(int id) = 0;
    virtual QList<PlayerChoice> subtitleTracks() const = 0;
    virtual int subtitleTrack() const = 0;
    virtual void setSubtitleTrack(int id) = 0;
    virtual QList<PlayerChoice> chapters() const = 0;
    virtual int chapter() const = 0;
    // The index of the running title (from 0); -1 without an open item.
    virtual int title() const = 0;
    virtual void setChapter(int index) = 0;
    // Plays title `index` (from 0) from its start; nothing without an open item or for a title
    // the item lacks. The engine switches a moment later: title() tells when.
    virtual void setTitle(int index) = 0;

    // Whether the video fills the screen.
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // Controls shown over the full-screen video while the pointer moves there, hidden again a
    // few seconds after it rests. The widget stays the caller's: it is borrowed while the video
    // fills the screen and given back, hidden, to its parent afterwards. Null: none.
    virtual void setFullScreenControls(QWidget* controls) = 0;
    // Shows a short text over the video, wherever the video is, for about two seconds. It is
    // drawn over the picture on screen and is never part of a frame or a snapshot.
    virtual void showNotice(const QString& text) = 0;
    // The same notice with an action: while it shows, a click on it, or activateNotice(), runs
    // `action`; `hint` says so where the pointer rests on it.
    virtual void showActionNotice(const QString& text, const QString& hint,
                                  std::function<void()> action) = 0;
    // Runs the action of the notice on screen; false when none shows or it has none.
    virtual bool activateNotice() = 0;
    // The folder takeSnapshot() writes into from now on, whatever target is open: in place of
    // the folder the target's options name ("snapshot-path="). An empty text goes back to the
    // target's folder.
    virtual void setSnapshotFolder(const QString& folder) = 0;
    // The file the last takeSnapshot() wrote; empty when it wrote none.
    virtual QString lastSnapshot() const = 0;
    // How takeSnapshot() names, encodes and sizes its pictures from now on, and the name of the
    // disc they come from (for their names and metadata): the numbered names keep the target's
    // prefix, the rest is `settings`'. Until it is first called the target's snapshot options
    // decide alone.
    virtual void setCapture(const CaptureSettings& settings, const QString& discLabel) = 0;

Q_SIGNALS:
    // The engine gave up on the current item after it was started (unreadable disc, broken
    // stream). Delivered on the UI thread, once per failed item.
    void playbackFailed();
    // takeSnapshot() could not write a file into `folder` (missing, not writable, or full when
    // `diskFull`). Emitted from within takeSnapshot().
    void snapshotNotWritten(const QString& folder, bool diskFull);
    // A new frame of the video is about to be painted, on the UI thread, at most once per
    // frame: what else changes on screen goes out with it.
    void videoFrame();
};

}  // namespace vidora
