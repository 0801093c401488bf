/*
 * Checks leadingNumber on a table of texts. It skips leading blanks, takes an optional sign and a
 * decimal number with an optional exponent, and stops at the first character that cannot continue
 * the number. It gives 0 for text with no number, for nan, inf, hexadecimal and values beyond a
 * double.
 */
#include "skin/KnobArgument.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

TEST(LeadingNumber, ReadsTheLeadingDecimalNumberOrZero) {
    const struct {
        QString text;
        double value;
    } cases[] = {
        {QStringLiteral("50"), 50.0},
        {QStringLiteral("12.5abc"), 12.5},
        {QStringLiteral("150"), 150.0},
        {QStringLiteral("-5"), -5.0},
        {QStringLiteral("  7"), 7.0},
        {QStringLiteral("+3"), 3.0},
        {QStringLiteral("abc"), 0.0},
        {QString(), 0.0},
        {QStringLiteral("nan"), 0.0},
        {QStringLiteral("inf"), 0.0},
        {QStringLiteral("1e999"), 0.0},
        {QStringLiteral("1e2"), 100.0},
        {QStringLiteral("0x10"), 0.0},
        {QStringLiteral("3,5"), 3.0},
        {QString::fromUtf8("\x01\x02\xff"), 0.0},
    };
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so results such as 12.5 and 1e2 compare as
    // equal.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text.toStdString();
}

TEST(LeadingNumber, NumbersBeyondADoubleGiveZeroAndTrailingJunkIsIgnored) {
    // Over a million 9s after 42 overflow a double and give 0, while the same number of letters is
    // only trailing text, so 42 is kept.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("42") + QString(1 << 20, QLatin1Char('9'))), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("42") + QString(1 << 20, QLatin1Char('x'))),
                     42.0);
}

}  // namespace
}  // namespace vidora
