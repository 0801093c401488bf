/*
 * Tests templateStillName, which fills a name template from a StillOrigin, adds the extension and
 * turns the result into a name that file systems accept. expectSafe holds the rules every name
 * must keep, whatever went in. The cases pin exact results for replaced characters, reserved
 * device names, empty or dot-only labels, labels cut at a byte limit, and names already in the
 * given folder list, which get a counter or a numbered suffix.
 */
#include "capture/StillNaming.h"

#include "capture/CaptureSettings.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace vidora {
namespace {

// timeMs is 0 h 41 min 7 s 360 ms, which the default template writes as 00-41-07.360.
StillOrigin holiday(const QString& label = QStringLiteral("HOLIDAY_2004")) {
    StillOrigin origin;
    origin.discLabel = label;
    origin.title = 1;
    origin.chapter = 3;
    origin.timeMs = ((0 * 60 + 41) * 60 + 7) * 1000 + 360;
    origin.captured = QDateTime(QDate(2026, 12, 13), QTime(17, 6, 38));
    return origin;
}

// What every name must be, whatever went into it.
void expectSafe(const QString& name) {
    // Matches control characters and the characters Windows refuses in file names.
    static const QRegularExpression refused(QStringLiteral("[\\x00-\\x1f\\x7f<>:\"/\\\\|?*]"));
    // Matches a reserved device name alone, or followed by optional blanks and a dot. CONSOLE does
    // not match, because a dot or the end must come straight after the name.
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])( *\\.|$)"),
        QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(refused)) << name.toStdString();
    EXPECT_FALSE(name.contains(device)) << name.toStdString();
    // The limit counts UTF-8 bytes, so accented letters and emoji reach it with fewer characters.
    EXPECT_LE(name.toUtf8().size(), kMaxStillNameBytes) << name.toStdString();
    // A lone surrogate does not survive the UTF-8 round trip, so this catches a cut made inside a
    // surrogate pair.
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name)
        << "not whole characters: " << name.toStdString();
    EXPECT_FALSE(name.startsWith(u'.') || name.startsWith(u' ')) << name.toStdString();
    EXPECT_FALSE(name.endsWith(u'.') || name.endsWith(u' ')) << name.toStdString();
}

TEST(StillNaming, TheDefaultTemplateSaysWhereTheFrameCameFrom) {
    EXPECT_EQ(templateStillName(kDefaultNameTemplate, holiday(), "jpg", {}),
              "HOLIDAY_2004_T01_C03_00-41-07.360.jpg");
    // {LABEL} in capitals still gives the label, and with an empty folder the counter starts at
    // 001.
    EXPECT_EQ(templateStillName("{date} {time} {LABEL} {counter}", holiday(), "png", {}),
              "2026-12-13 17-06-38 HOLIDAY_2004 001.png");
    // Title 12 is padded to two digits, while chapter 104 and 101 hours keep every digit: fields
    // are padded, never cut.
    StillOrigin late = holiday();
    late.title = 12;
    late.chapter = 104;
    late.timeMs = qint64(101) * 3600000 + 59 * 60000 + 59 * 1000 + 999;
    EXPECT_EQ(templateStillName(kDefaultNameTemplate, late, "jpg", {}),
              "HOLIDAY_2004_T12_C104_101-59-59.999.jpg");
    // Unknown fields and stray braces stay as they are written.
    EXPECT_EQ(templateStillName("{nope}_{title_{title}}", holiday(), "jpg", {}),
              "{nope}_{title_01}.jpg");
}

TEST(StillNaming, LabelsAndTemplatesBecomeSafeNames) {
    struct Case {
        QString nameTemplate;
        QString label;
        QString expected;  // empty: only the rules of every name
    };
    const QString longLabel(300, u'x');
    // An empty or blank label becomes DVD. A name with nothing left after its dots and blanks are
    // trimmed becomes IMG. Device names get a leading underscore. In ../../etc/passwd the slashes
    // become underscores, and the leading dot is then trimmed, leaving _.._etc_passwd.
    const Case cases[] = {
        {kDefaultNameTemplate, "MY DISC", "MY DISC_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "A/B\\C", "A_B_C_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "Mission: Impossible*?",
         "Mission_ Impossible___T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "\"quoted\" <a|b>", "_quoted_ _a_b__T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "Tab\there\nnext", "Tab_here_next_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "Amélie – 東京", "Amélie – 東京_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "", "DVD_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "   ", "DVD_T01_C03_00-41-07.360.jpg"},
        {kDefaultNameTemplate, "...", "_T01_C03_00-41-07.360.jpg"},
        {"{label}", "...", "IMG.jpg"},
        {"{label}", "..", "IMG.jpg"},
        {"{label}", " .hidden. ", "hidden.jpg"},
        {"{label}", "CON", "_CON.jpg"},
        {"{label}", "nul.tar", "_nul.tar.jpg"},
        {"{label}", "com1 ", "_com1.jpg"},
        {"{label}", "CONSOLE", "CONSOLE.jpg"},
        {"", "X", "IMG.jpg"},
        {"../../etc/{label}", "passwd", "_.._etc_passwd.jpg"},
        {"{label}", QString(QChar(0xD800)) + "half", "_half.jpg"},
        {kDefaultNameTemplate, longLabel, ""},
        {"{label}", QString(300, QChar(0x00E9)), ""},
        {"{label}", QString::fromUtf8("😀").repeated(100), ""},
        {"{label}", "x" + QString(300, u'.') + "y", ""},
    };
    for (const Case& c : cases) {
        const QString name = templateStillName(c.nameTemplate, holiday(c.label), "jpg", {});
        SCOPED_TRACE(c.label.left(40).toStdString());
        expectSafe(name);
        EXPECT_TRUE(name.endsWith(".jpg"));
        // Cases with no expected name only have to meet expectSafe and keep the .jpg ending.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(name, c.expected);
        }
    }
    // A long label is cut, not dropped: the name is as long as it may be.
    const QString cut = templateStillName("{label}", holiday(longLabel), "jpg", {});
    // Of kMaxStillNameBytes, the four bytes of .jpg are kept back and the rest is filled with the
    // label.
    EXPECT_EQ(cut, QString(kMaxStillNameBytes - 4, u'x') + ".jpg");
    const QString cutWide =
        templateStillName("{label}", holiday(QString::fromUtf8("😀").repeated(100)), "jpg", {});
    // Each emoji is four UTF-8 bytes, so the label keeps only whole characters within 196 bytes,
    // and .jpg adds four more.
    EXPECT_EQ(cutWide.toUtf8().size(), 196 / 4 * 4 + 4);
}

TEST(StillNaming, ATakenNameGetsTheCounter) {
    // Taken names are compared regardless of letter case. The lower-case .JPG file holds the plain
    // name and _2 is also taken, so the next free suffix is _3.
    const QStringList folder = {"holiday_2004_t01_c03_00-41-07.360.JPG",
                                "HOLIDAY_2004_T01_C03_00-41-07.360_2.jpg", "Shot 001.jpg",
                                "SHOT 002.JPG"};
    EXPECT_EQ(templateStillName(kDefaultNameTemplate, holiday(), "jpg", folder),
              "HOLIDAY_2004_T01_C03_00-41-07.360_3.jpg");
    // Another extension is another name.
    EXPECT_EQ(templateStillName(kDefaultNameTemplate, holiday(), "png", folder),
              "HOLIDAY_2004_T01_C03_00-41-07.360.png");
    // Shot 001 and SHOT 002 are taken, so the counter field itself moves on to 003 rather than a
    // suffix being added.
    EXPECT_EQ(templateStillName("Shot {counter}", holiday(), "jpg", folder), "Shot 003.jpg");
    // Letter case as a FAT or exFAT folder compares it: the dotless i upper-cases to I.
    EXPECT_EQ(templateStillName("{label}", holiday("ı"), "jpg", {"I.jpg"}), "ı_2.jpg");
}

// With a 300-byte label the counter field is cut off, so each later name would repeat the first. A
// _n suffix tells them apart: the fifth name ends in _5, and the label gives up two bytes to make
// room.
TEST(StillNaming, ACounterCutOffWithALongLabelStillTellsNamesApart) {
    const QString label(300, u'y');
    QStringList folder;
    for (int i = 0; i < 5; ++i) {
        const QString name = templateStillName("{label}{counter}", holiday(label), "jpg", folder);
        expectSafe(name);
        // The check ignores letter case, as templateStillName does when it looks for taken names.
        EXPECT_FALSE(folder.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        folder << name;
    }
    EXPECT_EQ(folder.last(), QString(kMaxStillNameBytes - 6, u'y') + "_5.jpg");
}

}  // namespace
}  // namespace vidora
