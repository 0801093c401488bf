#include "skin/KnobArgument.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vidora {

double leadingNumber(const QString& text) {
    // Only the leading run of the number's own alphabet is looked at; from_chars reads it the
    // same whatever the user's locale, and reports a number too large for a double.
    std::string number;
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    if (i < text.size() && text.at(i) == QLatin1Char('+')) ++i;
    for (; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const bool numeric =
            (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '+' || u == 'e' || u == 'E';
        if (!numeric) break;
        number.push_back(static_cast<char>(u));
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    (void)end;
    if (error != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

}  // namespace vidora
