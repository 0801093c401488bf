#include "player/VideoSurface.h"

#include "player/FrameConversion.h"
#include "player/FrameExchange.h"
#include "player/VideoGeometry.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vidora {

void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

VideoSurface::VideoSurface(std::shared_ptr<const FrameExchange> frames, QWidget* parent)
    : QWidget(parent),
      frames_(std::move(frames)),
      converter_(std::make_unique<FrameConverter>(FrameConverter::Quality::Shown)) {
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
    frames_->withFrame([&](const FramePlanes& frame, QSize sampleAspect) {
        target = letterboxRect(displaySize(frame.size, sampleAspect), rect());
    });
    if (!picture_.isNull() && !target.isEmpty() && target == target_ && size() == pictureArea_)
        update(target);
    else
        update();
}

void scaleInto(QImage& picture, const QImage& frame) {
    // Bilinear scaling by the painter, as the picture was always drawn; the frame is opaque,
    // so every pixel of the picture is written. The raster engine hands a fill of more than
    // about 64 rows to its thread pool: for a picture of a few hundred rows, waking the pool
    // and waiting for it costs more than it saves, so the picture is drawn in bands of fewer
    // rows, each with the whole picture's mapping and a few source rows around it so that
    // every band samples what the whole would.
    constexpr int kBandRows = 31;
    const double rowScale = double(frame.height()) / picture.height();
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = 0; top < picture.height(); top += kBandRows) {
        const int bottom = std::min(picture.height(), top + kBandRows);
        painter.setClipRect(0, top, picture.width(), bottom - top);
        const double first = std::max(0.0, std::floor(top * rowScale) - 2);
        const double last = std::min(double(frame.height()), std::ceil(bottom * rowScale) + 2);
        painter.drawImage(QRectF(0, first / rowScale, picture.width(), (last - first) / rowScale),
                          frame, QRectF(0, first, frame.width(), last - first));
    }
}

void VideoSurface::refreshPicture() {
    const quint64 newest = frames_->frameNumber();
    if (newest == pictureFrame_ && size() == pictureArea_) return;
    pictureFrame_ = newest;
    pictureArea_ = size();
    // The frame is converted at its decoded size, under the exchange's lock, then scaled
    // without it: libswscale's conversion of a frame as decoded is several times cheaper than
    // converting and scaling in one of its passes.
    bool converted = false;
    const bool framed = frames_->withFrame([&](const FramePlanes& frame, QSize sampleAspect) {
        target_ = letterboxRect(displaySize(frame.size, sampleAspect), rect());
        if (target_.isEmpty()) return;
        if (decoded_.size() != frame.size) decoded_ = QImage(frame.size, QImage::Format_RGB32);
        converted = !decoded_.isNull() && converter_->convert(frame, decoded_);
    });
    if (converted) {
        if (picture_.size() != target_.size())
            picture_ = QImage(target_.size(), QImage::Format_RGB32);
        converted = !picture_.isNull();
    }
    if (!framed || !converted) {
        picture_ = QImage();
        decoded_ = QImage();
        target_ = QRect();
        return;
    }
    scaleInto(picture_, decoded_);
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
