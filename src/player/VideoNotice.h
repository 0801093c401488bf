#pragma once

#include <QFont>
#include <QPropertyAnimation>
#include <QRectF>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vidora {

// Where a notice's box and text go: the box's size and the text's rectangle inside it, with the
// flags to draw the text by. The text is never cut: it takes one line where that fits and wraps
// onto more lines where it does not.
struct NoticeLayout {
    QSize box;
    QRectF text;
    int flags = 0;
};
// The layout of `text` in `font` for a video `videoWidth` pixels wide.
NoticeLayout layoutNotice(const QFont& font, const QString& text, int videoWidth);

// A short text over the video, top centre: shown at once, held for a moment, then faded out;
// one with an action takes a click while it shows.
// It is a widget over the video widget, so it is drawn on screen only and never enters a frame
// or a snapshot. Its parent is the video widget; it follows it into the full-screen window.
class VideoNotice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    explicit VideoNotice(QWidget* video);

    // Shows `text`. With an `action`, a click on the notice while it shows runs it: the pointer
    // is a hand over it, `hint` its tooltip, and it stays while the pointer rests on it.
    void showText(const QString& text, std::function<void()> action = {}, const QString& hint = {});
    // Runs the action of the notice on screen; false when none shows or it has none.
    bool activate();
    // The text on screen now; empty once it has faded out.
    QString shownText() const;

    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();

    QString text_;
    std::function<void()> action_;
    NoticeLayout layout_;
    qreal opacity_ = 1.0;
    QTimer hold_;
    QPropertyAnimation fade_;
};

}  // namespace vidora
