/*
 * Widgets that hand their mouse input on as signals with the program's button mask and the point
 * in widget coordinates.
 */
#include "app/FormControls.h"

namespace vidora {

int buttonMask(Qt::MouseButtons buttons) {
    // E.g. left and middle held give 1 | 4 = 5; any other button adds nothing.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

VolumeSlider::VolumeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void VolumeSlider::mouseMoveEvent(QMouseEvent* event) {
    QSlider::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseMoved(buttonMask(event->buttons()), at.x(), at.y());
}

SeekBar::SeekBar(QWidget* parent) : QProgressBar(parent) {}

void SeekBar::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // event->button() is only the button that was pressed, not the ones already held.
    Q_EMIT mousePressed(buttonMask(event->button()), at.x(), at.y());
    event->accept();
}

}  // namespace vidora
