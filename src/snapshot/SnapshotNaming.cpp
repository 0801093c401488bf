/*
 * Writes and reads the sequence numbers in snapshot file names and picks the next free name.
 * Numbers travel as decimal digit strings without leading zeros, so plusOne and numericallyLess
 * stand in for arithmetic and no count overflows. snapshotSequenceText writes a number and
 * snapshotSequenceNumber reads one back. nextSequentialSnapshotName uses both while scanning a
 * folder's names, and checks each candidate against TakenNames and the byte limit of
 * fileSystemTakesName.
 */
#include "snapshot/SnapshotNaming.h"

#include <QFile>

#include <algorithm>

namespace vidora {

namespace {

constexpr qsizetype kPlainDigits = 5;
constexpr qsizetype kLeastWidenedDigits = 6;
const QString kWidenedLead = QStringLiteral("99999");

// Only ASCII 0 to 9 count; an empty view is not digits.
bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Keeps at least one digit: "00042" gives "42", and "00000" gives "0".
QString withoutLeadingZeros(QStringView digits) {
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0') ++first;
    return digits.sliced(first).toString();
}

// Numbers as digit strings without leading zeros: the longer is the larger.
bool numericallyLess(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Adds one from right to left, turning each 9 into 0 and carrying: "199" becomes "200". A string
// of all nines grows a leading 1, so "999" becomes "1000".
QString plusOne(QString number) {
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        if (number[i] != u'9') {
            number[i] = QChar(number[i].unicode() + 1);
            return number;
        }
        number[i] = u'0';
    }
    return u'1' + number;
}

// Example "999990100000": no nines follow the lead and the code digit is 0, so exactly 6 digits
// must follow, and "100000" does. A wrong count or a leading zero rejects the form.
std::optional<QString> widenedNumber(QStringView digits) {
    if (!digits.startsWith(kWidenedLead)) return {};
    qsizetype pos = kPlainDigits;
    qsizetype nines = 0;
    while (pos < digits.size() && digits[pos] == u'9') {
        ++nines;
        ++pos;
    }
    if (pos >= digits.size()) return {};
    const qsizetype count = kLeastWidenedDigits + nines * 9 + digits[pos].digitValue();
    const QStringView number = digits.sliced(pos + 1);
    if (number.size() != count || number.front() == u'0') return {};
    return number.toString();
}

}  // namespace

// Example "1234567": 7 digits, code 1, so no extra nines and digit 1, giving "9999911234567". "42"
// gives "00042".
QString snapshotSequenceText(QStringView number) {
    if (number.size() <= kPlainDigits) return number.toString().rightJustified(kPlainDigits, u'0');
    const qsizetype code = number.size() - kLeastWidenedDigits;
    return kWidenedLead + QString(code / 9, u'9') + QString::number(code % 9) + number.toString();
}

std::optional<QString> snapshotSequenceNumber(QStringView digits) {
    if (!allDigits(digits)) return {};
    if (digits.size() == kPlainDigits) return withoutLeadingZeros(digits);
    // A long run that starts with 99999 but whose code does not match falls through to the plain
    // reading.
    if (auto widened = widenedNumber(digits)) return widened;
    // Any other run of digits, as another program (or a hand) may have named a file.
    return withoutLeadingZeros(digits);
}

bool sameNameWithoutCase(const QString& a, const QString& b) {
    return a.toCaseFolded() == b.toCaseFolded() || a.toUpper() == b.toUpper();
}

TakenNames::TakenNames(const QStringList& names) {
    for (const QString& name : names) {
        folded_.insert(name.toCaseFolded());
        upper_.insert(name.toUpper());
    }
}

bool TakenNames::contains(const QString& name) const {
    return folded_.contains(name.toCaseFolded()) || upper_.contains(name.toUpper());
}

// The length counts the bytes of the name in the local file name encoding, not its characters.
bool fileSystemTakesName(const QString& name) {
    return !name.isEmpty() && QFile::encodeName(name).size() <= kMaxFileNameBytes;
}

QString nextSequentialSnapshotName(const QStringList& existingNames, const QString& prefix,
                                   const QString& extension) {
    const QString suffix = u'.' + extension;
    const auto nameOf = [&](const QString& number) {
        return prefix + snapshotSequenceText(number) + suffix;
    };
    const TakenNames existing(existingNames);
    const auto taken = [&](const QString& name) { return existing.contains(name); };

    // Starting at 0 makes an empty folder give number 1, that is prefix00001.
    QString highest = QStringLiteral("0");
    for (const QString& name : existingNames) {
        // Prefix and suffix must leave at least one character between them.
        if (name.size() <= prefix.size() + suffix.size() ||
            !sameNameWithoutCase(name.first(prefix.size()), prefix) ||
            !sameNameWithoutCase(name.last(suffix.size()), suffix))
            continue;
        const QStringView digits =
            QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        const std::optional<QString> number = snapshotSequenceNumber(digits);
        // A number so large that the name after it would be too long for the file system is
        // another writer's: following it, no snapshot could ever be saved again.
        if (number && numericallyLess(highest, *number) &&
            fileSystemTakesName(nameOf(plusOne(*number))))
            highest = *number;
    }
    const QString next = nameOf(plusOne(highest));
    if (fileSystemTakesName(next) && !taken(next)) return next;
    // Past a number left out above, or beside a name that only a case rule of the file system
    // matches: the lowest number that is free.
    for (QString number = QStringLiteral("1");; number = plusOne(number)) {
        if (!taken(nameOf(number))) return nameOf(number);
    }
}

// The letters h, m and s are quoted literals, and zzz adds the milliseconds.
QString timestampedSnapshotName(const QString& prefix, const QString& extension,
                                const QDateTime& moment) {
    return prefix + moment.toString(QStringLiteral("yyyy-MM-dd-HH'h'mm'm'ss's'zzz")) + u'.' +
           extension;
}

}  // namespace vidora
