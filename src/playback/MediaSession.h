#pragma once

#include "platform/MediaControls.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vidora {

class PlayerControl;
class PlaybackState;
class Transport;
class ProgressTick;
class TrackChoices;

// The disc as the desktop's media controls see it, and their commands: what plays (the disc's
// name, the title and chapter, the length, the last snapshot as its picture), whether it plays,
// the volume, and what can be done now. The state follows the playback state and the progress
// tick, and the controls hear of every change; a jump (a seek, a skip, a frame step, a chapter)
// is told once the player shows the new place. Every command runs the procedure of the matching
// button: the transport, the progress bar's seek, the chapter keys.
class MediaSession final : public QObject, public MediaCommands {
    Q_OBJECT
public:
    MediaSession(PlayerControl& player, PlaybackState& state, Transport& transport,
                 ProgressTick& progress, TrackChoices& tracks, MediaControls& controls);
    ~MediaSession() override;
    MediaSession(const MediaSession&) = delete;
    MediaSession& operator=(const MediaSession&) = delete;

    // Offers the program to the desktop's media controls until this object goes.
    void start();
    // A disc was chosen: its label or name.
    void setDiscName(const QString& name);
    // What Raise and Quit do: set by the owner of the windows.
    std::function<void()> raiseWindows;
    std::function<void()> quitProgram;

    // What the controls are told now.
    MediaState current() const;

    void play() override;
    void pause() override;
    void playPause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void seekBy(qint64 offsetUs) override;
    void seekTo(int title, qint64 positionUs) override;
    void setVolume(double volume) override;
    void raise() override;
    void quit() override;
    qint64 positionUs() const override;

private:
    void refresh();
    void onTick();
    void onJumped();
    int chapterCount(int title, int chapter, int length) const;
    QString artFile() const;

    PlayerControl& player_;
    PlaybackState& state_;
    Transport& transport_;
    ProgressTick& progress_;
    TrackChoices& tracks_;
    MediaControls& controls_;
    bool started_ = false;
    QString discName_;
    // The chapter list is read again only when the title, the chapter or the length changes.
    mutable struct { int title = -2, chapter = -2, length = -2, count = 0; } chapters_;
    // The last snapshot, looked up on disk only when its name changes.
    mutable struct {
        QString name;
        bool exists = false;
    } snapshot_;
    // A jump waits for the player to show the new place, for at most this many ticks.
    int jumpTicks_ = 0;
    qint64 jumpFrom_ = 0;
    qint64 lastPositionUs_ = 0;  // where the last tick found the title
};

}  // namespace vidora
