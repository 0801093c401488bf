/*
 * Computes where the control bar and video window open by trying stacked, then side-by-side, then
 * bar-at-bottom layouts, and finally clamping each rectangle onto the screen.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace vidora {

namespace {

// `window` moved the least so that it lies on `screen`; its top left corner on the screen's
// where it is larger.
QRect onScreen(QRect window, const QRect& screen) {
    // The min keeps the right edge inside the screen; the outer max wins for a window wider than
    // the screen and pins it to the left edge.
    window.moveLeft(
        std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width())));
    window.moveTop(
        std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height())));
    return window;
}

int centred(const QRect& screen, int width) {
    return screen.x() + (screen.width() - width) / 2;
}

}  // namespace

WindowPlaces placeWindows(const QRect& screen, QSize bar, QSize video) {
    const int bottom = screen.bottom() + 1;
    // Example: with a screen 1080 high, a bar 100 high and a video 600 high, spare is 380, so the
    // gap is the full 30 and the bar spans 950 to 1050.
    const int spare = screen.height() - bar.height() - std::max(0, video.height());
    WindowPlaces places;
    if (spare >= 0 || video.isEmpty()) {
        const int gap = std::clamp(spare, 0, kBarBottomGap);
        places.bar = QRect(QPoint(centred(screen, bar.width()), bottom - gap - bar.height()), bar);
        places.video =
            QRect(QPoint(centred(screen, video.width()), places.bar.top() - video.height()), video);
    } else if (bar.width() + video.width() <= screen.width() &&
               std::max(bar.height(), video.height()) <= screen.height()) {
        // Side by side, both bottoms sit `gap` above the screen's bottom, and the gap shrinks to
        // whatever room the taller window leaves.
        const int gap =
            std::min(kBarBottomGap, screen.height() - std::max(bar.height(), video.height()));
        const int left = centred(screen, bar.width() + video.width());
        places.video = QRect(QPoint(left, bottom - gap - video.height()), video);
        places.bar = QRect(QPoint(left + video.width(), bottom - gap - bar.height()), bar);
    } else {
        places.bar = QRect(QPoint(centred(screen, bar.width()), bottom - bar.height()), bar);
        places.video = QRect(QPoint(centred(screen, video.width()), screen.top()), video);
    }
    return {onScreen(places.bar, screen), onScreen(places.video, screen)};
}

}  // namespace vidora
