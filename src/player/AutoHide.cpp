/*
 * Tracks whether controls show. A single-shot countdown, restarted by each pointer move, hides
 * them when it runs out unless the pointer is over them, and shownChanged fires only on a real
 * change.
 */
#include "player/AutoHide.h"

namespace vidora {

AutoHide::AutoHide(int hideAfterMs, QObject* parent) : QObject(parent) {
    countdown_.setSingleShot(true);
    countdown_.setInterval(hideAfterMs);
    connect(&countdown_, &QTimer::timeout, this, [this] {
        // If the pointer is over the controls at timeout, nothing restarts the countdown until the
        // pointer leaves.
        if (!over_) setShown(false);
    });
}

void AutoHide::pointerMoved() {
    setShown(true);
    countdown_.start();
}

void AutoHide::setPointerOver(bool over) {
    over_ = over;
    // Off the controls, the countdown starts again: they stay a while longer.
    if (!over && shown_) countdown_.start();
}

void AutoHide::hide() {
    countdown_.stop();
    over_ = false;
    setShown(false);
}

void AutoHide::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    Q_EMIT shownChanged(shown);
}

}  // namespace vidora
