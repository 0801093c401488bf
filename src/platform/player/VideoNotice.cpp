/*
 * Shows a short text notice centred at the top of the video widget, then fades it out. showText
 * stops any fade, places and shows the notice, and starts the hold timer. When the hold ends, the
 * opacity animation runs from 1 to 0; when that finishes, the widget hides and drops its text. The
 * widget watches its parent's resizes to stay centred, and lets mouse events pass through to the
 * video.
 */
#include "platform/player/VideoNotice.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vidora {

namespace {
constexpr int kHoldMs = 1600;
constexpr int kFadeMs = 400;
constexpr int kMargin = 12;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 6;
}  // namespace

// The fade animates this widget's "opacity" property, which paintEvent applies through opacity_.
VideoNotice::VideoNotice(QWidget* video) : QWidget(video), fade_(this, "opacity") {
    setObjectName(QStringLiteral("videoNotice"));
    // Mouse events pass through, so clicks still reach the video underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);
    hold_.setSingleShot(true);
    hold_.setInterval(kHoldMs);
    connect(&hold_, &QTimer::timeout, this, [this] { fade_.start(); });
    fade_.setDuration(kFadeMs);
    fade_.setStartValue(1.0);
    fade_.setEndValue(0.0);
    connect(&fade_, &QPropertyAnimation::finished, this, [this] {
        hide();
        text_.clear();
    });
    // Watching the parent lets eventFilter re-centre the notice when the video is resized.
    video->installEventFilter(this);
    hide();
}

void VideoNotice::showText(const QString& text) {
    fade_.stop();
    text_ = text;
    // A notice shown during a fade starts again fully opaque with a fresh hold.
    setOpacity(1.0);
    place();
    show();
    raise();
    hold_.start();
}

QString VideoNotice::shownText() const {
    // While the notice is fading it is still visible, so its text is still reported.
    return isHidden() ? QString() : text_;
}

void VideoNotice::setOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

void VideoNotice::place() {
    const QWidget* video = parentWidget();
    if (video == nullptr) return;
    const QFontMetrics metrics(font());
    // The width is the text plus padding, capped at the video width minus both margins. A video
    // narrower than the two margins gives a width of 0.
    const int maxWidth = std::max(0, video->width() - 2 * kMargin);
    const int width = std::min(metrics.horizontalAdvance(text_) + 2 * kPaddingX, maxWidth);
    const int height = metrics.height() + 2 * kPaddingY;
    setGeometry((video->width() - width) / 2, kMargin, width, height);
}

void VideoNotice::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0f, 0x11, 0x14, 220));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(QColor(0xe6, 0xea, 0xf0));
    // Text wider than the capped box is shortened in the middle.
    const QString shown =
        QFontMetrics(font()).elidedText(text_, Qt::ElideMiddle, width() - 2 * kPaddingX);
    painter.drawText(rect(), Qt::AlignCenter, shown);
}

bool VideoNotice::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes while the notice is visible re-place it; showText places it afresh before each
    // showing.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace vidora
