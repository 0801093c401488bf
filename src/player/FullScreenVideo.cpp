#include "player/FullScreenVideo.h"

#include "player/AutoHide.h"
#include "player/VideoSurface.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace vidora {

namespace {
// The controls' distance from the bottom of the screen.
constexpr int kControlsMargin = 32;
}  // namespace

FullScreenVideo::FullScreenVideo(QWidget* home, QWidget* video, QObject* parent)
    : QObject(parent), home_(home), video_(video), autoHide_(new AutoHide(kControlsShowMs, this)) {
    connect(autoHide_, &AutoHide::shownChanged, this, &FullScreenVideo::showControls);
}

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
        window_->setMouseTracking(true);
    }
    window_->layout()->addWidget(video_);
    video_->show();
    // Moves over the video reach the window's filter through the video's.
    video_->setMouseTracking(true);
    video_->installEventFilter(this);
    if (controls_) {
        controls_->setParent(window_);
        controls_->hide();
        controls_->installEventFilter(this);
    }
    // The screen the video area is on; set here too, as without a window manager nobody
    // else sizes a full-screen window.
    window_->setGeometry(home_->screen()->geometry());
    window_->showFullScreen();
    window_->activateWindow();
    // The controls show at first, as after a move, so that the user sees where they are.
    autoHide_->pointerMoved();
}

void FullScreenVideo::leave() {
    if (!window_ || !home_ || !video_) return;
    autoHide_->hide();
    video_->removeEventFilter(this);
    if (controls_) {
        controls_->removeEventFilter(this);
        controls_->setParent(controlsOwner_);
        controls_->hide();
    }
    if (home_->layout() != nullptr) {
        home_->layout()->addWidget(video_);
    } else {
        video_->setParent(home_);
        video_->setGeometry(home_->rect());
    }
    video_->show();
    window_->unsetCursor();
    window_->hide();
}

void FullScreenVideo::setControls(QWidget* controls) {
    // Controls borrowed now go back to their owner.
    if (controls_ && controls_ != controls) {
        controls_->removeEventFilter(this);
        controls_->setParent(controlsOwner_);
        controls_->hide();
    }
    controls_ = controls;
    controlsOwner_ = controls != nullptr ? controls->parentWidget() : nullptr;
    if (controls_) controls_->hide();
}

bool FullScreenVideo::controlsShown() const {
    return controls_ && active() && controls_->isVisible();
}

void FullScreenVideo::placeControls() {
    if (!controls_ || !window_) return;
    const QSize hint = controls_->sizeHint().expandedTo(controls_->minimumSize());
    const int width = std::min(hint.width(), window_->width());
    controls_->setGeometry((window_->width() - width) / 2,
                           window_->height() - hint.height() - kControlsMargin, width,
                           hint.height());
}

void FullScreenVideo::showControls(bool shown) {
    if (!window_) return;
    // The pointer shows with the controls and hides with them, as over a film it is in the way.
    if (shown)
        window_->unsetCursor();
    else
        window_->setCursor(Qt::BlankCursor);
    if (!controls_) return;
    if (shown) {
        placeControls();
        controls_->show();
        controls_->raise();
    } else {
        controls_->hide();
    }
}

bool FullScreenVideo::eventFilter(QObject* watched, QEvent* event) {
    const bool inWindow = watched == window_ || (window_ && watched == video_);
    if (inWindow && event->type() == QEvent::MouseMove) autoHide_->pointerMoved();
    if (watched == controls_ && controls_) {
        if (event->type() == QEvent::Enter) autoHide_->setPointerOver(true);
        if (event->type() == QEvent::Leave) autoHide_->setPointerOver(false);
    }
    if (watched == window_) {
        if (event->type() == QEvent::Resize) placeControls();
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
