#include "player/FullScreenVideo.h"

#include "player/VideoSurface.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace vidora {

FullScreenVideo::FullScreenVideo(QWidget* home, QWidget* video, QObject* parent)
    : QObject(parent), home_(home), video_(video) {}

bool FullScreenVideo::active() const {
    return window_ && window_->isVisible();
}

void FullScreenVideo::toggle() {
    active() ? leave() : enter();
}

void FullScreenVideo::enter() {
    if (active() || !home_ || !video_) return;
    if (!window_) {
        // A child of the video area with its own top-level window: it goes when the area goes.
        window_ = new QWidget(home_, Qt::Window);
        window_->setWindowTitle(home_->window()->windowTitle());
        paintBlack(window_);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        window_->installEventFilter(this);
    }
    window_->layout()->addWidget(video_);
    video_->show();
    // The screen the video area is on; set here too, as without a window manager nobody
    // else sizes a full-screen window.
    window_->setGeometry(home_->screen()->geometry());
    window_->showFullScreen();
    window_->activateWindow();
}

void FullScreenVideo::leave() {
    if (!window_ || !home_ || !video_) return;
    if (home_->layout() != nullptr) {
        home_->layout()->addWidget(video_);
    } else {
        video_->setParent(home_);
        video_->setGeometry(home_->rect());
    }
    video_->show();
    window_->hide();
}

bool FullScreenVideo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            leave();
            return true;
        }
        if (event->type() == QEvent::Close) {
            leave();
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vidora
