#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vidora {

// Sequence numbers in snapshot file names, of any size: a number is handled as its decimal
// digits without leading zeros ("1", "100000"), so that no count can wrap.
//
// Up to 99999 a number is written with five digits (00001). Past that it is widened to
// "99999", a length code and the number itself, the code telling the digit count n as
// (n - 6) / 9 nines and then the digit (n - 6) % 9. Each later name then sorts after every
// earlier one, in plain character order and by value: 99999 < 999990100000 (100000) <
// 9999911000000 (1000000) < 9999990100000000000000 (10^14) < 99999911000000000000000 (10^15).
QString snapshotSequenceText(QStringView number);

// The number (its digits without leading zeros) that a name's digits stand for: a five-digit or
// widened form as above, or any other run of digits read as a plain number; nothing for
// anything that is not digits.
std::optional<QString> snapshotSequenceNumber(QStringView digits);

// The longest file name, in bytes, that the file systems the program writes to take.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// Whether one folder could not hold both names where the file system does not tell letter case
// apart: equal when case-folded (as most such file systems compare) or when upper-cased (as FAT,
// exFAT and SMB shares do, where "ı" is an "I").
bool sameNameWithoutCase(const QString& a, const QString& b);

// The entries of a folder, asked as sameNameWithoutCase compares: whether a new name would
// stand beside one of them without regard to case.
class TakenNames {
public:
    explicit TakenNames(const QStringList& names);
    bool contains(const QString& name) const;

private:
    QSet<QString> folded_;
    QSet<QString> upper_;
};

// Whether the file system takes `name` as a file name: not empty, and not too long.
bool fileSystemTakesName(const QString& name);

// The name of the next numbered snapshot among `existingNames` (every entry of the folder, of
// any kind): prefix + the number after the highest one found in names "prefix<digits>.extension"
// (prefix and extension compared without regard to case) + "." + extension. The first is
// prefix00001. The name differs from every existing one without regard to case, and is one the
// file system takes: a number whose next name would be too long is passed over, and where the
// name after the highest is still taken, the lowest free number is used.
QString nextSequentialSnapshotName(const QStringList& existingNames, const QString& prefix,
                                   const QString& extension);

// A name that tells the moment of the snapshot: prefix + date and time to the millisecond
// (2024-05-01-14h03m07s250) + "." + extension.
QString timestampedSnapshotName(const QString& prefix, const QString& extension,
                                const QDateTime& moment);

}  // namespace vidora
