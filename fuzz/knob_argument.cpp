// The knob and seek argument a skin hands over with "IDC_FS_KnobReleased": any text gives a
// finite number, and a text that is a plain number gives that number, in every locale.
#include "FuzzSupport.h"
#include "skin/KnobArgument.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const double value = leadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));

    static const QRegularExpression plainNumber(QStringLiteral("^ *\\+?([-0-9.eE]+)$"));
    const QRegularExpressionMatch match = plainNumber.match(text);
    if (!match.hasMatch()) return 0;
    bool ok = false;
    const double expected = QLocale::c().toDouble(match.captured(1), &ok);
    // Numbers below the normal range may be read as 0 or as themselves; both seek to the start.
    if (ok && std::isfinite(expected) && (expected == 0.0 || std::abs(expected) >= 1e-300))
        FUZZ_CHECK(value == expected);
    return 0;
}
