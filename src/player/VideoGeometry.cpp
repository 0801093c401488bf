/*
 * Derives the size and whole-number proportions a frame shows at from its stored size and sample
 * aspect, centres that shape in an area, and resamples frames to it.
 */
#include "player/VideoGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vidora {

QSize displaySize(QSize frame, QSize sampleAspect) {
    if (frame.isEmpty()) return {};
    if (sampleAspect.width() <= 0 || sampleAspect.height() <= 0) return frame;
    // Only the width takes the sample ratio: 720 x 16 / 15 = 768, then rounded and kept at least
    // 1.
    const double width = double(frame.width()) * sampleAspect.width() / sampleAspect.height();
    return {std::max(1, int(std::lround(width))), frame.height()};
}

QSize displayAspectOf(QSize frame, QSize sampleAspect) {
    const QSize shown = displaySize(frame, sampleAspect);
    if (shown.isEmpty()) return {};
    // 768 and 576 share 192, leaving 4:3.
    const int divisor = std::gcd(shown.width(), shown.height());
    return QSize(shown.width() / divisor, shown.height() / divisor);
}

QRect letterboxRect(QSize display, const QRect& area) {
    if (display.isEmpty() || area.isEmpty()) return {};
    const QSize fitted = display.scaled(area.size(), Qt::KeepAspectRatio);
    // Integer halving puts an odd leftover pixel on the right or bottom bar.
    const int x = area.x() + (area.width() - fitted.width()) / 2;
    const int y = area.y() + (area.height() - fitted.height()) / 2;
    return {QPoint(x, y), fitted};
}

QImage atDisplayAspect(const QImage& frame, QSize sampleAspect) {
    const QSize size = displaySize(frame.size(), sampleAspect);
    if (size.isEmpty() || size == frame.size()) return frame;
    return frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vidora
