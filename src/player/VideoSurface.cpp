/*
 * Paints decoded frames from the FrameExchange, letterboxed in black. frameArrived() picks the
 * area to repaint, and each paintEvent first calls refreshPicture(). That converts and scales a
 * frame only when the frame number or the widget size has changed since picture_ was made. The
 * paint then fills the bars and copies the asked parts of picture_.
 */
#include "player/VideoSurface.h"

#include "player/FrameConversion.h"
#include "player/FrameExchange.h"
#include "player/VideoGeometry.h"

#include <QPaintEvent>
#include <QPainter>

namespace vidora {

// The Window role turned black and filled automatically, so the widget's own background is black.
void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

VideoSurface::VideoSurface(std::shared_ptr<const FrameExchange> frames, QWidget* parent)
    : QWidget(parent), frames_(std::move(frames)), converter_(std::make_unique<FrameConverter>()) {
    // Every pixel is painted below, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

VideoSurface::~VideoSurface() = default;

bool VideoSurface::hasFrame() const {
    return frames_->hasFrame();
}

void VideoSurface::frameArrived() {
    // Where the new frame will show: when it keeps the place of the picture shown, the black
    // bars stay as they are.
    QRect target;
    // With no frame the callback does not run and target stays empty, which forces a full repaint
    // below.
    frames_->withFrame([&](const FramePlanes& frame, QSize sampleAspect) {
        target = letterboxRect(displaySize(frame.size, sampleAspect), rect());
    });
    // Only the frame's rectangle is repainted when the last picture sits at the same place and the
    // widget has not resized; otherwise everything is, so the bars get redrawn.
    if (!picture_.isNull() && !target.isEmpty() && target == target_ && size() == pictureArea_)
        update(target);
    else
        update();
}

void VideoSurface::refreshPicture() {
    const quint64 newest = frames_->frameNumber();
    // The same frame number at the same size means picture_ is already current, so nothing is
    // converted again.
    if (newest == pictureFrame_ && size() == pictureArea_) return;
    pictureFrame_ = newest;
    pictureArea_ = size();
    const bool framed = frames_->withFrame([&](const FramePlanes& frame, QSize sampleAspect) {
        target_ = letterboxRect(displaySize(frame.size, sampleAspect), rect());
        picture_ = converter_->scaledView(frame, target_.size());
    });
    // Without a frame or a converted picture, both are cleared so that paintEvent fills black.
    if (!framed || picture_.isNull()) {
        picture_ = QImage();
        target_ = QRect();
    }
}

void VideoSurface::paintEvent(QPaintEvent* event) {
    refreshPicture();
    QPainter painter(this);
    const QRegion asked = event->region();
    if (picture_.isNull()) {
        for (const QRect& part : asked) painter.fillRect(part, Qt::black);
        return;
    }
    for (const QRect& bar : asked.subtracted(target_)) painter.fillRect(bar, Qt::black);
    // The source is offset by the target's corner: with target_ at (0,60), part (100,100,50,50)
    // copies from (100,40).
    for (const QRect& part : asked.intersected(target_))
        painter.drawImage(part.topLeft(), picture_, part.translated(-target_.topLeft()));
}

}  // namespace vidora
