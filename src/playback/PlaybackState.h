#pragma once

#include <QObject>
#include <QString>

namespace vidora {

// What the windows show of the disc: whether the transport works, whether the black cover hides
// the video, the time display (a text, or the loading state), the position knob, the title's
// length, the progress bar, the mute state and the volume, and whether a disc is loaded. The
// logic objects change it; the windows show it and follow its signals. A setter signals only a
// change.
class PlaybackState : public QObject {
    Q_OBJECT
public:
    // Whether the disc plays, stands paused on a picture, or neither (idle, stopped, opening).
    enum class Activity { Stopped, Playing, Paused };

    using QObject::QObject;

    // The transport buttons (and a snapshot) work: a disc has started playing.
    bool transportEnabled() const { return transportEnabled_; }
    void setTransportEnabled(bool enabled);

    // The black cover over the video while nothing plays.
    bool covered() const { return covered_; }
    void setCovered(bool covered);

    // A disc is opening: the time display shows the loading text of the active language until
    // the next time text replaces it.
    bool loading() const { return loading_; }
    void setLoading();
    // The time display's text ("0:00:12/0:01:00", or empty); ends the loading state.
    const QString& timeText() const { return timeText_; }
    void setTimeText(const QString& text);

    // The main skin's knob position text; empty puts the knob back to its start.
    const QString& knobText() const { return knobText_; }
    void setKnobText(const QString& text);
    // The title's length in whole seconds, as the main skin's seek bubble reads it; -1 unknown.
    int totalSeconds() const { return totalSeconds_; }
    void setTotalSeconds(int seconds);
    // The progress bar's value, 0..100.
    int progress() const { return progress_; }
    void setProgress(int value);

    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // 0..100.
    int volume() const { return volume_; }
    void setVolume(int volume);

    // The player holds a disc (its playlist is not empty): Play has something to start.
    bool discLoaded() const { return discLoaded_; }
    void setDiscLoaded(bool loaded);

    Activity activity() const { return activity_; }
    void setActivity(Activity activity);

Q_SIGNALS:
    void transportEnabledChanged(bool enabled);
    void coveredChanged(bool covered);
    // The loading state or the time text changed.
    void timeChanged();
    void knobTextChanged(const QString& text);
    void totalSecondsChanged(int seconds);
    void progressChanged(int value);
    void mutedChanged(bool muted);
    void volumeChanged(int volume);
    void discLoadedChanged(bool loaded);
    void activityChanged(vidora::PlaybackState::Activity activity);

private:
    bool transportEnabled_ = false;
    bool covered_ = true;
    bool loading_ = false;
    QString timeText_;
    QString knobText_;
    int totalSeconds_ = -1;
    int progress_ = 0;
    bool muted_ = false;
    int volume_ = 50;
    bool discLoaded_ = false;
    Activity activity_ = Activity::Stopped;
};

// The skins' word for an activity: "playing", "paused" or "stopped".
QString playStateText(PlaybackState::Activity activity);

}  // namespace vidora
