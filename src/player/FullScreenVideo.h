#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vidora {

class AutoHide;

// Moves the video widget from its home (the video area, whose layout holds it) into a
// full-screen window of its own and back. Escape, closing that window or a second toggle
// bring the video home. Controls handed in with setControls() show over the bottom of the
// full-screen video while the pointer moves, and the pointer hides with them.
class FullScreenVideo : public QObject {
    Q_OBJECT
public:
    // How long the controls stay after the pointer rests.
    static constexpr int kControlsShowMs = 3000;

    FullScreenVideo(QWidget* home, QWidget* video, QObject* parent = nullptr);

    bool active() const;
    void toggle();
    void enter();
    void leave();
    // The controls: a widget of the caller's, borrowed while the video fills the screen and
    // given back to its parent (hidden) when it comes home. Null: none.
    void setControls(QWidget* controls);
    bool controlsShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void showControls(bool shown);

    QPointer<QWidget> home_;
    QPointer<QWidget> video_;
    QPointer<QWidget> window_;
    QPointer<QWidget> controls_;
    QPointer<QWidget> controlsOwner_;  // where the controls live while the video is home
    AutoHide* autoHide_;               // a child of this object
};

}  // namespace vidora
