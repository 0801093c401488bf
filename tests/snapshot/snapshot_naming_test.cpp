#include "snapshot/SnapshotNaming.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// Digit strings compared by the numbers they stand for, however long.
bool numericallyLess(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

TEST(SnapshotNaming, SequenceTexts) {
    const QString e14 = "1" + QString(14, '0');
    const QString e15 = "1" + QString(15, '0');
    const QString e19 = "1" + QString(19, '0');  // past the largest 64-bit number
    const struct {
        QString number;
        QString text;
    } cases[] = {
        {"1", "00001"},
        {"42", "00042"},
        {"99999", "99999"},
        {"100000", "999990100000"},
        {"123456", "999990123456"},
        {"999999", "999990999999"},
        {"1000000", "9999911000000"},
        {"99999999999999", "99999899999999999999"},
        {e14, "9999990" + e14},
        {"999999999999999", "9999990999999999999999"},
        {e15, "9999991" + e15},
        {"18446744073709551616",
         "9999995"
         "18446744073709551616"},
        {e19 + QString(9, '0'), "99999995" + e19 + QString(9, '0')},  // 29 digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        EXPECT_EQ(snapshotSequenceText(c.number), c.text);
        EXPECT_EQ(snapshotSequenceNumber(c.text), c.number);
    }
}

// 10^k - 1, the number just before each change of width.
QString nines(int count) {
    return QString(count, '9');
}

QString plusOne(const QString& number) {
    return snapshotSequenceNumber(
               nextSequentialSnapshotName({"IMG_" + snapshotSequenceText(number) + ".jpg"}, "IMG_",
                                          "jpg")
                   .mid(4)
                   .chopped(4))
        .value_or("?");
}

TEST(SnapshotNaming, EachNameSortsAfterThePreviousOne) {
    // Around every change of width, at and past the 64-bit range, as plain text and as a
    // number both.
    for (int width = 1; width < 40; ++width) {
        QString n = nines(width);
        for (int step = 0; step < 3; ++step) {
            const QString next = plusOne(n);
            SCOPED_TRACE(n.toStdString());
            const QString earlier = "IMG_" + snapshotSequenceText(n) + ".jpg";
            const QString later = "IMG_" + snapshotSequenceText(next) + ".jpg";
            EXPECT_LT(earlier.compare(later), 0);
            EXPECT_TRUE(numericallyLess(n, next)) << next.toStdString();
            n = next;
        }
    }
}

TEST(SnapshotNaming, DigitsOfOtherWritersAreReadAsPlainNumbers) {
    EXPECT_EQ(snapshotSequenceNumber(u"123456"), "123456");
    EXPECT_EQ(snapshotSequenceNumber(u"7"), "7");
    EXPECT_EQ(snapshotSequenceNumber(u"0007"), "7");
    EXPECT_EQ(snapshotSequenceNumber(u"00000"), "0");
    EXPECT_EQ(snapshotSequenceNumber(u"999999999999999"), "999999999999999");
    EXPECT_EQ(snapshotSequenceNumber(u"12a45"), std::nullopt);
    EXPECT_EQ(snapshotSequenceNumber(u""), std::nullopt);
    EXPECT_EQ(snapshotSequenceNumber(u"-0001"), std::nullopt);
    EXPECT_EQ(snapshotSequenceNumber(u"\u0661\u0662"), std::nullopt);  // digits of another script
}

TEST(SnapshotNaming, NextNameFollowsTheHighestNumberInTheFolder) {
    const QString huge = QString(40, '9');
    const struct {
        QStringList existing;
        QString next;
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
        // Numbers at and past the 64-bit range never wrap and are never ignored.
        {{"IMG_999999999999999.jpg"}, "IMG_9999991" + QString("1") + QString(15, '0') + ".jpg"},
        {{"IMG_9223372036854775807.jpg"}, "IMG_99999949223372036854775808.jpg"},
        {{"IMG_18446744073709551615.jpg"},
         "IMG_99999951" + QString("8446744073709551616") + ".jpg"},
        {{"IMG_" + huge + ".jpg", "IMG_00003.jpg"},
         "IMG_99999" + QString(3, '9') + "8" + "1" + QString(40, '0') + ".jpg"},  // 41 digits
        // Letter case is no part of a name where the file system folds it (FAT, exFAT, SMB):
        // upper-cased, the dotless "ı" is an "I".
        {{"img_00001.jpg"}, "IMG_00002.jpg"},
        {{"Img_00004.JPG", "IMG_00002.jpg"}, "IMG_00005.jpg"},
        {{QString::fromUtf8("\u0131mg_00003.jpg")}, "IMG_00004.jpg"},
        // A number whose next name would be too long for the file system is not followed.
        {{"IMG_1" + QString(239, '0') + ".jpg"}, "IMG_00001.jpg"},
        {{"IMG_1" + QString(239, '0') + ".jpg", "IMG_00003.jpg"}, "IMG_00004.jpg"},
        // The largest number that fits is taken: the lowest free one follows.
        {{"IMG_" + snapshotSequenceText(nines(218)) + ".jpg",
          "IMG_" + snapshotSequenceText(nines(217) + "8") + ".jpg", "IMG_00001.jpg"},
         "IMG_00002.jpg"},
        // Other prefixes, extensions and names are not part of the sequence.
        {{"IMG_00009.png", "PIC_00009.jpg", "IMG_last.jpg", "IMG_00009.jpg.part", "IMG_.jpg",
          "xIMG_00009.jpg"},
         "IMG_00001.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.join(u' ').toStdString());
        const QString next = nextSequentialSnapshotName(c.existing, "IMG_", "jpg");
        EXPECT_EQ(next, c.next);
        for (const QString& existing : c.existing)
            EXPECT_FALSE(sameNameWithoutCase(existing, next)) << existing.toStdString();
        EXPECT_TRUE(fileSystemTakesName(next));
    }
}

// Whatever the folder holds, the next name is a new one, and the name after it too.
TEST(SnapshotNaming, TheNextNameIsAlwaysANewFile) {
    QStringList names;
    const QString seeds[] = {"00001",
                             "99999",
                             "999999999999999",
                             "9999990999999999999999",
                             "99999999999999999999",
                             "18446744073709551616",
                             QString(100, '9'),
                             "0" + QString(30, '9')};
    for (const QString& seed : seeds) names << "IMG_" + seed + ".jpg";
    for (int i = 0; i < 50; ++i) {
        const QString next = nextSequentialSnapshotName(names, "IMG_", "jpg");
        ASSERT_FALSE(names.contains(next)) << next.toStdString();
        names << next;
    }
}

TEST(SnapshotNaming, TimestampedName) {
    const QDateTime moment(QDate(2024, 5, 1), QTime(14, 3, 7, 250));
    EXPECT_EQ(timestampedSnapshotName("IMG_", "png", moment), "IMG_2024-05-01-14h03m07s250.png");
}

}  // namespace
}  // namespace vidora
