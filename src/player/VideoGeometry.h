#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace vidora {

// The size a frame shows at, given its sample (pixel) aspect ratio: the width is stretched or
// narrowed, the height kept, so a PAL 4:3 frame of 720 x 576 at 16:15 shows as 768 x 576. An
// unknown ratio (a zero or negative side) counts as square pixels.
QSize displaySize(QSize frame, QSize sampleAspect);

// The shape a frame shows in, in its smallest whole terms: 4:3 for PAL's 720 x 576 at 16:15,
// 16:9 at 64:45. Empty for an empty frame.
QSize displayAspectOf(QSize frame, QSize sampleAspect);

// The largest rectangle with the proportions of `display` centred in `area`; the rest of the
// area shows black bars (above and below, or left and right).
QRect letterboxRect(QSize display, const QRect& area);

// The frame resampled to its display size, as a snapshot keeps it.
QImage atDisplayAspect(const QImage& frame, QSize sampleAspect);

}  // namespace vidora
