#pragma once

#include "capture/CaptureSettings.h"
#include "player/PlayerControl.h"

#include <QImage>

#include <QObject>
#include <QString>
#include <QTimer>

namespace vidora {

class Program;

// A burst: consecutive frames of the disc, each decoded frame once and in order, each handed to
// the program's still sink. The disc is paused while the burst runs and stays paused on the
// last frame; a notice says how many frames went where. A burst that cannot write a frame
// stops there, keeps what it wrote and says so in a message.
class SnapshotBurst : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultLength = 10;
    static constexpr int kMinimumLength = 2;
    static constexpr int kMaximumLength = 100;

    explicit SnapshotBurst(Program& program);

    // Starts a burst of `length` frames (kept within the bounds above) from the frame on
    // screen, or, while the disc plays, from the frame it stands on once paused. Without a
    // picture, or while a burst runs, a notice says why nothing starts.
    // Each frame is written at `size`: as the viewer sees it, or as the disc stores it.
    void start(int length = kDefaultLength, StillSize size = StillSize::AsViewed);
    bool running() const { return running_; }

Q_SIGNALS:
    // The burst ended, with `written` frames written.
    void ended(int written);

private:
    void onVideoFrame();
    void capture(const StillFrame& still);
    // Ends the burst with a notice of what it wrote.
    void finish();
    // Ends the burst at a frame that could not be written, with a message.
    void failWrite(bool diskFull);

    Program& program_;
    PlayerControl& player_;
    bool running_ = false;
    bool settling_ = false;  // waiting for the paused picture to stand
    int wanted_ = 0;
    StillSize size_ = StillSize::AsViewed;
    int written_ = 0;
    quint64 lastFrame_ = 0;
    QString folder_;  // where the frames went
    QTimer settle_;   // the paused picture stands once it fires
    // A step showed no different picture in time: the next frame looks like the one before.
    QTimer samePicture_;
    int samePictures_ = 0;  // steps in a row that showed no different picture
};

}  // namespace vidora
