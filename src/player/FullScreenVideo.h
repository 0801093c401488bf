#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vidora {

// Moves the video widget from its home (the video area, whose layout holds it) into a
// full-screen window of its own and back. Escape, closing that window or a second toggle
// bring the video home.
class FullScreenVideo : public QObject {
    Q_OBJECT
public:
    FullScreenVideo(QWidget* home, QWidget* video, QObject* parent = nullptr);

    bool active() const;
    void toggle();
    void enter();
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> home_;
    QPointer<QWidget> video_;
    QPointer<QWidget> window_;
};

}  // namespace vidora
