#pragma once

#include <QRect>
#include <QSize>

namespace vidora {

// Where the control bar and the video window open on a screen.
struct WindowPlaces {
    QRect bar;
    QRect video;
};

// The gap under the control bar when the screen has room for it.
inline constexpr int kBarBottomGap = 30;

// Places the control bar and the video window (of these sizes, in the screen's own units, which
// a scale factor makes larger than device pixels) wholly on `screen` wherever each fits on it:
// - stacked: both centred, the video window on top of the bar, the bar's bottom edge
//   kBarBottomGap above the bottom of the screen (less where the screen is too short for it);
// - otherwise side by side, the video window left of the bar, their bottoms level;
// - otherwise the bar at the bottom of the screen and the video window in the room above it,
//   over the bar where that room is too small.
// An empty video size places the bar alone. A window larger than the screen sits at its top
// left corner.
WindowPlaces placeWindows(const QRect& screen, QSize bar, QSize video);

}  // namespace vidora
