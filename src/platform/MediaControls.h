#pragma once

#include <QString>

namespace vidora {

// What the desktop's media controls (the shell's player widget, media keys, other remote
// controls) are told of the disc.
struct MediaState {
    enum class Status { Stopped, Playing, Paused };

    Status status = Status::Stopped;
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    double volume = 0.5;  // 0..1; 0 while muted
    // The title that plays: its number from 1, 0 while nothing is open.
    int title = 0;
    // The chapter within the title, from 1; 0 when the title has none or nothing is open.
    int chapter = 0;
    QString discName;      // the disc's label or name; empty before the first disc
    qint64 lengthUs = -1;  // the title's length in microseconds; -1 unknown
    QString artFile;       // a picture of the disc to show; empty for none

    friend bool operator==(const MediaState&, const MediaState&) = default;
};

// The commands the media controls give. Each runs the procedure of the matching button.
class MediaCommands {
public:
    virtual ~MediaCommands() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void playPause() = 0;
    virtual void stop() = 0;
    // The next or the previous chapter.
    virtual void next() = 0;
    virtual void previous() = 0;
    // Moves `offsetUs` microseconds forward (back when negative); a paused disc stays paused.
    virtual void seekBy(qint64 offsetUs) = 0;
    // Moves to `positionUs` of the title `title` (numbered from 1); nothing when that title is
    // no longer the one open or the position lies outside it.
    virtual void seekTo(int title, qint64 positionUs) = 0;
    // 0..1; less is 0, more is 1.
    virtual void setVolume(double volume) = 0;
    // Brings the windows forward.
    virtual void raise() = 0;
    // Ends the program as its exit button does.
    virtual void quit() = 0;
    // Where the title is now, in microseconds; 0 while nothing is open.
    virtual qint64 positionUs() const = 0;
};

// The desktop's media controls: the program offers itself to them for as long as it runs, tells
// them every change of what they show, and takes their commands. A desktop without them (no
// session bus, a name already taken) is logged, never reported.
class MediaControls {
public:
    virtual ~MediaControls() = default;
    // Offers the program, whose commands go to `commands` from now on, in the state `now`.
    virtual void attach(MediaCommands& commands, const MediaState& now) = 0;
    // Withdraws the offer; no command arrives afterwards.
    virtual void detach() = 0;
    // The state changed; the controls hear of each value that differs.
    virtual void update(const MediaState& now) = 0;
    // The title jumped (a seek, a skip, a frame step) to `positionUs`.
    virtual void seeked(qint64 positionUs) = 0;
};

// For a platform without media controls.
class NullMediaControls : public MediaControls {
public:
    void attach(MediaCommands&, const MediaState&) override {}
    void detach() override {}
    void update(const MediaState&) override {}
    void seeked(qint64) override {}
};

}  // namespace vidora
