#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace vidora {

// While video frames come, a window that shows the video sends its contents to the screen
// together with the next frame: a change of anything else in it (a skin's render, a hover
// effect) waits for that frame, for a while at most, instead of costing a screen update of its own.
// Without frames (idle, paused, stopped) every change goes out at once, as usual.
class FramePacedUpdates final : public QObject {
public:
    struct Timing {
        // How long a change waits for the next frame at most: longer than a frame of any video.
        int holdMs = 50;
        // Frames this far apart or closer count as a video that plays.
        int framesFlowMs = 100;
    };

    explicit FramePacedUpdates(QWidget* window, Timing timing);
    explicit FramePacedUpdates(QWidget* window) : FramePacedUpdates(window, Timing{}) {}

    // A new video frame is about to be painted in the window: a change held back goes out
    // with it.
    void videoFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget* window_;
    Timing timing_;
    QElapsedTimer sinceFrame_;  // invalid until the first frame
    bool frameUpdate_ = false;  // the window's next update is the frame's own
    bool held_ = false;         // an update of the window waits for the next frame
    QTimer release_;
};

}  // namespace vidora
