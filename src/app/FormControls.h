#pragma once

#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>

namespace vidora {

// The mouse-button mask of the program's handlers: 1 left, 2 right, 4 middle.
int buttonMask(Qt::MouseButtons buttons);

// The volume slider reports every mouse move over it after the slider has taken the new
// position, with the buttons held.
class VolumeSlider : public QSlider {
    Q_OBJECT
public:
    explicit VolumeSlider(QWidget* parent);
Q_SIGNALS:
    void mouseMoved(int buttonMask, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The progress bar is a click target for seeking.
class SeekBar : public QProgressBar {
    Q_OBJECT
public:
    explicit SeekBar(QWidget* parent);
Q_SIGNALS:
    void mousePressed(int buttonMask, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vidora
