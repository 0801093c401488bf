/*
 * Checks FormatTime's hours:minutes:seconds text and knobPositionText's percent text, each against
 * a table of inputs and the exact strings expected.
 */
#include "playback/FormatTime.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// 3725 s splits into 1 h, 2 min and 5 s, giving 01:02:05; 360000 s gives 100 hours, so the hour
// field widens past two digits.
TEST(FormatTime, WritesHoursMinutesSecondsWithLeadingZeros) {
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},       {3725, "01:02:05"}, {45296, "12:34:56"},
        {59, "00:00:59"},      {60, "00:01:00"},   {8100, "02:15:00"},
        {360000, "100:00:00"}, {-1, "00:00:0-1"},  {2147483647, "596523:14:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTime(c.seconds), QLatin1String(c.text)) << c.seconds;
}

// The position is scaled by 100 and trailing zeros dropped: 0.0001 gives 0.01.
TEST(KnobPositionText, IsSinglePrecisionPercentWithoutLeadingBlank) {
    const struct {
        float position;
        const char* text;
    } cases[] = {
        {0.5f, "50"},      {0.123456f, "12.3456"}, {0.0f, "0"},   {1.0f, "100"},
        {0.0001f, "0.01"}, {0.999999f, "99.9999"}, {1.5f, "150"},
    };
    for (const auto& c : cases) EXPECT_EQ(knobPositionText(c.position), QLatin1String(c.text));
}

}  // namespace
}  // namespace vidora
