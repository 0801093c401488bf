#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vidora {

// Sequence numbers in snapshot file names. Up to 99999 they are five digits (00001); past
// that the number is widened as "99999", one digit for (digit count - 6) and then the number
// itself, so that each later name still sorts after every earlier one, both in plain character
// order and by numeric value: 99999 < 999990100000 (100000) < 9999911000000 (1000000).
// Numbers from 0 to 999999999999999 can be written.
QString snapshotSequenceText(qint64 number);

// The number a name's digits stand for: a five-digit or widened form as above, or any other
// run of digits read as a plain number; nothing for anything that is not digits.
std::optional<qint64> snapshotSequenceNumber(QStringView digits);

// The name of the next numbered snapshot among `existingNames` (the names in the folder):
// prefix + the number after the highest one found in names "prefix<digits>.extension" (the
// extension compared without regard to case) + "." + extension. The first is prefix00001.
QString nextSequentialSnapshotName(const QStringList& existingNames, const QString& prefix,
                                   const QString& extension);

// A name that tells the moment of the snapshot: prefix + date and time to the millisecond
// (2024-05-01-14h03m07s250) + "." + extension.
QString timestampedSnapshotName(const QString& prefix, const QString& extension,
                                const QDateTime& moment);

}  // namespace vidora
