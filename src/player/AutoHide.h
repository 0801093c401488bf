#pragma once

#include <QObject>
#include <QTimer>

namespace vidora {

// Controls that show while the pointer moves: shown on a move, hidden again once the pointer
// has rested for `hideAfterMs`, but never while it is over the controls themselves.
class AutoHide : public QObject {
    Q_OBJECT
public:
    explicit AutoHide(int hideAfterMs, QObject* parent = nullptr);

    bool shown() const { return shown_; }
    // The pointer moved: shown, and the countdown starts again.
    void pointerMoved();
    // The pointer entered (true) or left (false) the controls.
    void setPointerOver(bool over);
    // Hidden at once, as when the controls' window goes.
    void hide();

Q_SIGNALS:
    void shownChanged(bool shown);

private:
    void setShown(bool shown);

    QTimer countdown_;
    bool shown_ = false;
    bool over_ = false;
};

}  // namespace vidora
