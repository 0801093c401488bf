#include "player/VideoNotice.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vidora {

namespace {
constexpr int kHoldMs = 1600;
constexpr int kFadeMs = 400;
constexpr int kMargin = 12;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 6;
}  // namespace

NoticeLayout layoutNotice(const QFont& font, const QString& text, int videoWidth) {
    // Measured in fractions of a pixel and with the glyphs' overhangs, as the text is drawn: a
    // box sized from whole-pixel advances can be a fraction too narrow, and the text then loses
    // letters.
    const QFontMetricsF metrics(font);
    const qreal maxTextWidth = std::max(1, videoWidth - 2 * kMargin - 2 * kPaddingX);
    const QRectF bounds(0, 0, maxTextWidth, 1e6);
    NoticeLayout layout;
    layout.flags = Qt::AlignCenter;
    QSizeF textSize = metrics.boundingRect(bounds, Qt::AlignLeft | Qt::AlignTop, text).size();
    if (textSize.width() > maxTextWidth) {
        // Words first; a word longer than a line (a long file name) breaks where it must.
        layout.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        if (metrics.boundingRect(bounds, layout.flags, text).width() > maxTextWidth)
            layout.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
        // The lines are laid out across the whole width they were measured in.
        textSize = QSizeF(maxTextWidth, metrics.boundingRect(bounds, layout.flags, text).height());
    }
    const QSizeF textBox(std::ceil(textSize.width()), std::ceil(textSize.height()));
    layout.box = QSize(int(textBox.width()) + 2 * kPaddingX, int(textBox.height()) + 2 * kPaddingY);
    layout.text = QRectF(QPointF(kPaddingX, kPaddingY), textBox);
    return layout;
}

VideoNotice::VideoNotice(QWidget* video) : QWidget(video), fade_(this, "opacity") {
    setObjectName(QStringLiteral("videoNotice"));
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
        action_ = nullptr;
    });
    video->installEventFilter(this);
    hide();
}

void VideoNotice::showText(const QString& text, std::function<void()> action, const QString& hint) {
    fade_.stop();
    text_ = text;
    action_ = std::move(action);
    // Without an action, clicks go through to the video (a double click is full screen).
    setAttribute(Qt::WA_TransparentForMouseEvents, !action_);
    if (action_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    setToolTip(action_ ? hint : QString());
    setOpacity(1.0);
    place();
    show();
    raise();
    hold_.start();
}

bool VideoNotice::activate() {
    if (isHidden() || !action_) return false;
    // The action may show another notice, which replaces this one's.
    const std::function<void()> action = action_;
    action();
    return true;
}

void VideoNotice::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && activate()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void VideoNotice::enterEvent(QEnterEvent* event) {
    // A notice to click on waits for the pointer that came to click it.
    if (action_) {
        hold_.stop();
        fade_.stop();
        setOpacity(1.0);
    }
    QWidget::enterEvent(event);
}

void VideoNotice::leaveEvent(QEvent* event) {
    if (action_ && !isHidden()) hold_.start();
    QWidget::leaveEvent(event);
}

QString VideoNotice::shownText() const {
    return isHidden() ? QString() : text_;
}

void VideoNotice::setOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

void VideoNotice::place() {
    const QWidget* video = parentWidget();
    if (video == nullptr) return;
    layout_ = layoutNotice(font(), text_, video->width());
    setGeometry((video->width() - layout_.box.width()) / 2, kMargin, layout_.box.width(),
                layout_.box.height());
}

void VideoNotice::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0f, 0x11, 0x14, 220));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(QColor(0xe6, 0xea, 0xf0));
    painter.drawText(layout_.text, layout_.flags, text_);
}

bool VideoNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace vidora
