#include "platform/player/VideoSurface.h"

#include "platform/player/FrameExchange.h"
#include "platform/player/VideoGeometry.h"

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

void VideoSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    const bool painted = frames_->withFrame([&](const QImage& frame, QSize sampleAspect) {
        const QRect target = letterboxRect(displaySize(frame.size(), sampleAspect), area);
        const QRegion bars = QRegion(area).subtracted(target);
        for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame);
    });
    if (!painted) painter.fillRect(area, Qt::black);
}

}  // namespace vidora
