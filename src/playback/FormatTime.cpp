#include "playback/FormatTime.h"

namespace vidora {

namespace {
QString twoDigits(std::int32_t value) {
    // A "0" goes in front of anything below ten, negative parts included.
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}
}  // namespace

QString FormatTime(std::int32_t seconds) {
    const std::int32_t h = seconds / 3600;  // C++ division truncates toward zero
    const std::int32_t rest = seconds - h * 3600;
    const std::int32_t m = rest / 60;
    const std::int32_t s = rest - m * 60;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

QString knobPositionText(float position) {
    const float percent = position * 100.0f;
    return QString::number(static_cast<double>(percent), 'g', 7);
}

}  // namespace vidora
