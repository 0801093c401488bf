/*
 * An event filter on the window takes its update requests while frames flow. videoFrame marks the
 * next update as the frame's own, and the filter swallows any other request until that frame or
 * the hold timer, whichever comes first, releases it; release then posts the request again.
 */
#include "app/FramePacedUpdates.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace vidora {

FramePacedUpdates::FramePacedUpdates(QWidget* window, Timing timing)
    : QObject(window), window_(window), timing_(timing) {
    release_.setSingleShot(true);
    release_.setTimerType(Qt::PreciseTimer);
    release_.setInterval(timing_.holdMs);
    connect(&release_, &QTimer::timeout, this, &FramePacedUpdates::release);
    window_->installEventFilter(this);
}

void FramePacedUpdates::videoFrame() {
    sinceFrame_.restart();
    frameUpdate_ = true;
    // A frame that arrives while an update is held lets it out now, and release stops the timer.
    if (held_) release();
}

void FramePacedUpdates::release() {
    release_.stop();
    if (!held_) return;
    held_ = false;
    frameUpdate_ = true;
    // The window's own request was taken; until it is answered Qt posts no other, so ask again.
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool FramePacedUpdates::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    // Cleared as it is read, so only one update passes per frame or release.
    if (std::exchange(frameUpdate_, false)) return false;
    if (held_) return true;
    // With the default timing, a request 80 ms after the last frame is held; one 150 ms after, or
    // before any frame, passes at once.
    if (!sinceFrame_.isValid() || sinceFrame_.elapsed() > timing_.framesFlowMs) return false;
    held_ = true;
    release_.start();
    return true;
}

}  // namespace vidora
