#pragma once

#include <QObject>

namespace vidora {

class PlayerControl;
class PlaybackState;
class ProgressTick;
class Waits;
class LanguageReader;

// The transport's rules: play, pause, stop, the five-second skips that keep a pause, the frame
// step, mute, the volume and full screen. The buttons, the skins' commands and the keys all come
// here, so that one rule holds however a command is given.
class Transport : public QObject {
    Q_OBJECT
public:
    Transport(PlayerControl& player, Waits& waits, PlaybackState& state, ProgressTick& progress,
              const LanguageReader& captions);

    // Starts or resumes the loaded disc; the first start after idle shows the loading text.
    void play();
    void pause();
    // Play while paused or stopped, pause while playing.
    void playPause();
    // Stops the disc, unless it is still opening.
    void stop();
    // Five seconds forward or back; a paused disc stays paused.
    void forward();
    void rewind();
    // `seconds` forward (back when negative), within the title; a paused disc stays paused.
    void skip(int seconds);
    // One frame forward; pauses a playing disc.
    void frameStep();
    void toggleMute();
    // Sets the volume (0..100) as the slider does; a muted player is unmuted first.
    void setVolume(int volume);
    // One step of the skin's volume buttons (+1 or -1): within 0..100, and not while muted.
    void volumeStep(int delta);
    // Full screen on or off; the full-screen video says how to leave it.
    void toggleFullScreen();
    // Leaves full screen; nothing otherwise.
    void leaveFullScreen();

Q_SIGNALS:
    // A disc that plays or is paused is about to stop: the last moment to see where it is.
    void stopping();

private:
    PlayerControl& player_;
    Waits& waits_;
    PlaybackState& state_;
    ProgressTick& progress_;
    const LanguageReader& captions_;
};

}  // namespace vidora
