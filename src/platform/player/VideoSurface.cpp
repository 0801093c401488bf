#include "platform/player/VideoSurface.h"

#include "platform/player/FrameExchange.h"
#include "platform/player/VideoGeometry.h"

#include <QPaintEvent>
#include <QPainter>

namespace vidora {

void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

VideoSurface::VideoSurface(std::shared_ptr<const FrameExchange> frames, QWidget* parent)
    : QWidget(parent), frames_(std::move(frames)) {
    // Every pixel is painted below, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

bool VideoSurface::hasFrame() const {
    return frames_->hasFrame();
}

void VideoSurface::frameArrived() {
    // Where the new frame will show: when it keeps the place of the picture shown, the black
    // bars stay as they are.
    QRect target;
    frames_->withFrame([&](const QImage& frame, QSize sampleAspect) {
        target = letterboxRect(displaySize(frame.size(), sampleAspect), rect());
    });
    if (!picture_.isNull() && !target.isEmpty() && target == target_ && size() == pictureArea_)
        update(target);
    else
        update();
}

void VideoSurface::refreshPicture() {
    const quint64 newest = frames_->frameNumber();
    if (newest == pictureFrame_ && size() == pictureArea_) return;
    pictureFrame_ = newest;
    pictureArea_ = size();
    const bool framed = frames_->withFrame([this](const QImage& frame, QSize sampleAspect) {
        target_ = letterboxRect(displaySize(frame.size(), sampleAspect), rect());
        if (target_.isEmpty()) return;
        if (picture_.size() != target_.size())
            picture_ = QImage(target_.size(), QImage::Format_RGB32);
        // Bilinear scaling by the painter, as the picture was always drawn; the frame is
        // opaque, so every pixel of the picture is written.
        QPainter painter(&picture_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture_.rect(), frame);
    });
    if (!framed || target_.isEmpty()) {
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
    for (const QRect& part : asked.intersected(target_))
        painter.drawImage(part.topLeft(), picture_, part.translated(-target_.topLeft()));
}

}  // namespace vidora
