#pragma once

#include <QString>

#include <cstdint>

namespace vidora {

// Seconds as hh:mm:ss; hours grow past two digits (360000 gives 100:00:00).
QString FormatTime(std::int32_t seconds);

// The knob position text: position x 100 in single precision, up to seven significant
// digits, no leading blank ("50", "12.3456").
QString knobPositionText(float position);

}  // namespace vidora
