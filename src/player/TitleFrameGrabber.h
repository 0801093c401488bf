#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

namespace vidora {

// Frames of one title taken at chosen times by a player that neither shows nor sounds, for a
// picture of the whole title. The work runs on threads of its own; the signals arrive on this
// object's thread, in order, and none follows cancel() or the object's end.
class TitleFrameGrabber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TitleFrameGrabber() override = default;

    virtual void start() = 0;
    // Ends the work at once; the object may be deleted right after.
    virtual void cancel() = 0;

Q_SIGNALS:
    // The title is open: its length, the frame's stored size, and how many frames will come.
    void opened(qint64 lengthMs, QSize storedSize, int count);
    // Frame `index` of those asked for, at its display aspect, and the time of the title it
    // stands at. A null picture: nothing could be decoded there.
    void frameTaken(int index, const QImage& picture, qint64 timeMs);
    // Every frame asked for was taken.
    void finished();
    // The title could not be read (the disc taken out, the image gone): no frame follows.
    void failed();
};

}  // namespace vidora
