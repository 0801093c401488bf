/*
 * Checks the text form of snapshot sequence numbers: each text must read back as its number and
 * sort in number order, alone and inside a full name. It also checks how the next name in a folder
 * is chosen and the form of a timestamped name.
 */
#include "platform/player/SnapshotNaming.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// Digit strings compared by the numbers they stand for, however long.
bool numericallyLess(const QString& a, const QString& b) {
    // Shorter strings come first and equal lengths are compared as text. For digit strings of one
    // width, text order is number order.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

TEST(SnapshotNaming, SequenceTexts) {
    const struct {
        qint64 number;
        const char* text;
    } cases[] = {
        {1, "00001"},
        {42, "00042"},
        {99999, "99999"},
        {100000, "999990100000"},
        {123456, "999990123456"},
        {999999, "999990999999"},
        {1000000, "9999911000000"},
        {999999999999999, "999999999999999999999"},
    };
    // The expected texts pad to five digits up to 99999. Above that they hold "99999", then one
    // digit giving the width less six, then the number itself; for example, 123456 gives "99999" +
    // "0" + "123456".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(snapshotSequenceText(c.number), QString::fromLatin1(c.text));
        EXPECT_EQ(snapshotSequenceNumber(QString::fromLatin1(c.text)), c.number);
    }
}

TEST(SnapshotNaming, EachNameSortsAfterThePreviousOne) {
    // Around every change of width, as plain text and as a number both.
    const qint64 around[] = {1, 9999, 99999, 999999, 9999999, 99999999999999};
    for (const qint64 centre : around) {
        // Each pair n, n+1 runs from three below the centre to the step just past it, never below
        // 1. At 99999, the '.' after "IMG_99999" sorts before the '9' that follows the same
        // letters in "IMG_999990100000.jpg".
        for (qint64 n = std::max<qint64>(1, centre - 3); n < centre + 3; ++n) {
            SCOPED_TRACE(n);
            const QString earlier = "IMG_" + snapshotSequenceText(n) + ".jpg";
            const QString later = "IMG_" + snapshotSequenceText(n + 1) + ".jpg";
            EXPECT_LT(earlier.compare(later), 0);
            EXPECT_TRUE(numericallyLess(snapshotSequenceText(n), snapshotSequenceText(n + 1)));
        }
    }
}

TEST(SnapshotNaming, DigitsOfOtherWritersAreReadAsPlainNumbers) {
    EXPECT_EQ(snapshotSequenceNumber(u"123456"), 123456);
    EXPECT_EQ(snapshotSequenceNumber(u"7"), 7);
    // Only a text made wholly of digits gives a number; a letter, a sign or an empty text gives
    // none.
    EXPECT_EQ(snapshotSequenceNumber(u"12a45"), std::nullopt);
    EXPECT_EQ(snapshotSequenceNumber(u""), std::nullopt);
    EXPECT_EQ(snapshotSequenceNumber(u"-0001"), std::nullopt);
}

TEST(SnapshotNaming, NextNameFollowsTheHighestNumberInTheFolder) {
    const struct {
        QStringList existing;
        const char* next;
    } cases[] = {
        {{}, "IMG_00001.jpg"},
        {{"IMG_00001.jpg"}, "IMG_00002.jpg"},
        // The next number after the highest, not the first free one: it must sort last.
        {{"IMG_00005.jpg", "IMG_00002.jpg"}, "IMG_00006.jpg"},
        {{"IMG_99998.jpg", "IMG_99999.jpg"}, "IMG_999990100000.jpg"},
        {{"IMG_99999.jpg", "IMG_999990100000.jpg"}, "IMG_999990100001.jpg"},
        {{"IMG_999990999999.jpg"}, "IMG_9999911000000.jpg"},
        {{"IMG_123456.jpg"}, "IMG_999990123457.jpg"},
        {{"IMG_00007.JPG"}, "IMG_00008.jpg"},
        // Other prefixes, extensions and names are not part of the sequence.
        {{"IMG_00009.png", "PIC_00009.jpg", "IMG_last.jpg", "IMG_00009.jpg.part", "IMG_.jpg",
          "xIMG_00009.jpg"},
         "IMG_00001.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.join(u' ').toStdString());
        const QString next = nextSequentialSnapshotName(c.existing, "IMG_", "jpg");
        EXPECT_EQ(next, QString::fromLatin1(c.next));
        for (const QString& name : c.existing) {
            // This strips the four characters of "IMG_" and of ".jpg". The case-sensitive checks
            // below leave out names such as "IMG_00007.JPG", so only exact sequence names must
            // sort before the next name.
            const QString digits = name.mid(4, name.size() - 8);
            if (name.startsWith("IMG_") && name.endsWith(".jpg") &&
                snapshotSequenceNumber(digits)) {
                EXPECT_GT(next.compare(name), 0) << name.toStdString();
            }
        }
    }
}

TEST(SnapshotNaming, TimestampedName) {
    const QDateTime moment(QDate(2024, 5, 1), QTime(14, 3, 7, 250));
    // The date is written with dashes, then hours, minutes and seconds each marked by h, m and s,
    // then three digits of milliseconds.
    EXPECT_EQ(timestampedSnapshotName("IMG_", "png", moment), "IMG_2024-05-01-14h03m07s250.png");
}

}  // namespace
}  // namespace vidora
