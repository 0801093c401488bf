#pragma once

#include <QObject>
#include <QString>

namespace vidora {

class PlayerControl;
class PlaybackState;
class ScreenSaverRule;

// The progress timer's work, ten milliseconds apart while a disc is open: it reads the player,
// and from what it finds sets the time display, the knob and the title's length, turns the
// transport on once a disc plays and off (with the cover over the video) once nothing is open,
// and keeps the screen saver away while a disc plays. Seeks from the progress bar and the knob
// go through here too, since a paused player's new place is shown by the next ticks.
//
// While the program is idle (nothing loading, playing or paused) a tick has nothing to show:
// the first tick that finds it idle puts the windows in their idle state and says the ticks may
// sleep; a disc that starts opening (its loading text) wakes them at once, whatever opened it.
class ProgressTick : public QObject {
    Q_OBJECT
public:
    ProgressTick(PlayerControl& player, PlaybackState& state, ScreenSaverRule& screenSaver);

    // One tick. Every failure ends the tick quietly; the next one starts afresh.
    void tick();
    // A new picture while paused (a seek, a chapter, a frame step): the time and the knob show
    // its position, as the picture appears and not before. Runs with every video frame.
    void showPausedPicturePosition();
    // Moves to `fraction` of the title (not clamped); paused, the new picture shows it.
    void seek(float fraction);
    // The player was told to jump (a skip, a chapter, a frame step): says so with jumped().
    void noteJump();
    // Puts the knob back to its start.
    void resetKnob();
    // Notes whether the player holds a disc now (Play has something to start).
    void readDiscLoaded();
    // Whether the ticks have work: false from the first tick that finds the program idle until
    // a disc starts opening.
    bool awake() const { return awake_; }

Q_SIGNALS:
    // A tick ended.
    void ticked();
    // The title jumps (a seek, a skip, a frame step, a chapter): the player shows the new place
    // within a few ticks.
    void jumped();
    // The ticks may sleep (false), or must run again at once (true).
    void awakeChanged(bool awake);

private:
    void showTimeAndKnob(float position);
    void setAwake(bool awake);

    PlayerControl& player_;
    PlaybackState& state_;
    ScreenSaverRule& screenSaver_;
    bool awake_ = true;
    // What the tick last formatted, so that a tick that finds the same time and position builds
    // no new text: the time changes once a second, the tick runs every 10 ms.
    int time_ = -1;
    int length_ = -1;
    QString timeText_;
    float position_ = -2.0f;
    QString knobText_;
};

}  // namespace vidora
