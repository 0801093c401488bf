/*
 * Builds and reads the numbers in snapshot file names. nextSequentialSnapshotName reads the digits
 * of each folder name that matches the prefix and extension through snapshotSequenceNumber, keeps
 * the highest, and writes the next one with snapshotSequenceText. Within the range the header
 * gives, snapshotSequenceNumber reads back what snapshotSequenceText writes.
 * timestampedSnapshotName needs no folder names at all.
 */
#include "platform/player/SnapshotNaming.h"

#include <algorithm>

namespace vidora {

namespace {

constexpr qint64 kLastPlain = 99999;
constexpr qsizetype kPlainDigits = 5;
constexpr qsizetype kMaxWidenedDigits = 15;  // the length digit runs from 0 (6 digits) to 9
const QString kWidenedLead = QStringLiteral("99999");

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<qint64> widenedNumber(QStringView digits) {
    // The shortest widened form is the five lead digits, one length digit and six number digits,
    // twelve characters in all.
    if (digits.size() < kPlainDigits + 1 + 6 || !digits.startsWith(kWidenedLead)) return {};
    // The digit after the lead gives the number's length: 999990100000 has '0', so six digits, and
    // reads as 100000.
    const qsizetype count = digits[kPlainDigits].digitValue() + 6;
    const QStringView number = digits.mid(kPlainDigits + 1);
    // A length mismatch or a leading zero means the run is not this form, and the caller reads it
    // as a plain number.
    if (number.size() != count || number.front() == u'0') return {};
    return number.toLongLong();
}

}  // namespace

QString snapshotSequenceText(qint64 number) {
    // The number is zero-padded to five digits, so 42 gives 00042.
    if (number <= kLastPlain) return QString::number(number).rightJustified(kPlainDigits, u'0');
    const QString digits = QString::number(number);
    // For example, 1234567 has seven digits, so it is written as 99999, then 1, then 1234567,
    // giving 9999911234567.
    return kWidenedLead + QString::number(digits.size() - 6) + digits;
}

std::optional<qint64> snapshotSequenceNumber(QStringView digits) {
    if (!allDigits(digits)) return {};
    // Five digits are read directly, which takes in 99999 itself.
    if (digits.size() == kPlainDigits) return digits.toLongLong();
    if (const auto widened = widenedNumber(digits)) return widened;
    // Any other run of digits, as another program may have written it.
    if (digits.size() > kMaxWidenedDigits) return {};
    return digits.toLongLong();
}

QString nextSequentialSnapshotName(const QStringList& existingNames, const QString& prefix,
                                   const QString& extension) {
    const QString suffix = u'.' + extension;
    qint64 highest = 0;
    for (const QString& name : existingNames) {
        // The prefix is compared with case and the extension without. A name that is just prefix
        // plus suffix leaves an empty digit run, which allDigits refuses.
        if (!name.startsWith(prefix) || !name.endsWith(suffix, Qt::CaseInsensitive)) continue;
        const QStringView digits =
            QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (const auto number = snapshotSequenceNumber(digits))
            highest = std::max(highest, *number);
    }
    // When no name matches, highest stays 0 and the result is prefix00001.
    return prefix + snapshotSequenceText(highest + 1) + suffix;
}

QString timestampedSnapshotName(const QString& prefix, const QString& extension,
                                const QDateTime& moment) {
    return prefix + moment.toString(QStringLiteral("yyyy-MM-dd-HH'h'mm'm'ss's'zzz")) + u'.' +
           extension;
}

}  // namespace vidora
