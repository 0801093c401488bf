/*
 * Tests the capture settings file. writeCaptureSettings and readCaptureSettings round-trip a whole
 * CaptureSettings through a path, while formatCaptureSettings and parseCaptureSettings work on the
 * bytes. Anything unreadable, and any single value the parser refuses, falls back to what a
 * default-built CaptureSettings holds. A write that fails part way must throw FileWriteError and
 * leave the earlier file intact, with nothing left beside it.
 */
#include "capture/CaptureSettingsFile.h"

#include "DiskFillsAfter.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vidora {
namespace {

// Moves every field away from its default, so a round trip that dropped any one field fails the
// comparison. The template also carries a semicolon, a comma and an equals sign, which mean
// something in the file's own syntax.
CaptureSettings everythingChanged() {
    CaptureSettings settings;
    settings.names = StillNames::Template;
    settings.nameTemplate = QStringLiteral("Ferien; {label}, {date} = schön");
    settings.format = StillFormat::Png;
    settings.jpegQuality = 75;
    settings.size = StillSize::AsStored;
    settings.burstLength = 100;
    settings.sheetColumns = 6;
    settings.sheetRows = 3;
    settings.sheetWidth = 1920;
    return settings;
}

TEST(CaptureSettingsFile, WrittenSettingsReadBackWhole) {
    QTemporaryDir dir;
    // The folder beside which Config.cfg lives may not exist yet.
    const QString file = dir.filePath(QStringLiteral("Vidora/Capture.ini"));
    writeCaptureSettings(file, everythingChanged());
    EXPECT_EQ(readCaptureSettings(file), everythingChanged());
    // Writing the defaults over the changed file and reading them back shows the file is replaced
    // whole, with no earlier key surviving.
    writeCaptureSettings(file, CaptureSettings{});
    EXPECT_EQ(readCaptureSettings(file), CaptureSettings{});
}

TEST(CaptureSettingsFile, WhatCannotBeReadGivesTheDefaults) {
    QTemporaryDir dir;
    EXPECT_EQ(readCaptureSettings(dir.filePath(QStringLiteral("missing.ini"))), CaptureSettings{});
    EXPECT_EQ(readCaptureSettings(dir.path()), CaptureSettings{});  // a folder in its place
    QFile binary(dir.filePath(QStringLiteral("binary.ini")));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // sizeof kBytes - 1 writes every byte of the literal except its terminating NUL, including the
    // NULs embedded in it.
    static constexpr char kBytes[] = "\x00\xff\xfe[Capture\x00]\nFormat=png";
    binary.write(kBytes, sizeof kBytes - 1);
    binary.close();
    EXPECT_EQ(readCaptureSettings(binary.fileName()), CaptureSettings{});
}

// Each case parses raw bytes. The expected settings are the defaults except for the values the
// parser must accept, so a value taken or refused wrongly shows as a mismatch.
TEST(CaptureSettingsFile, EachValueThatIsNotTakenKeepsItsDefault) {
    struct Case {
        const char* content;
        CaptureSettings expected;
    };
    CaptureSettings png;
    png.format = StillFormat::Png;
    CaptureSettings stored;
    stored.size = StillSize::AsStored;
    stored.sheetRows = 20;
    // In the third and fourth cases every value is refused. For example, BurstLength 1 and 101
    // both keep the default, while everythingChanged shows that 100 is accepted.
    const Case cases[] = {
        // Edited by hand: other letter case, blanks, CR LF, a mark, comments.
        {"\xEF\xBB\xBF; mine\r\n[CAPTURE]\r\n  format = PNG \r\n", png},
        {"[Capture]\nSize=stored\nSheetRows=20\n", stored},
        // Out of range, not a number, not one of the words, an empty template.
        {"[Capture]\nJpegQuality=0\nBurstLength=1\nSheetColumns=11\nSheetWidth=wide\n"
         "Names=numbered\nTemplate=\n",
         {}},
        {"[Capture]\nBurstLength=101\nSheetRows=-5\nJpegQuality=99999999999\n", {}},
        // Keys outside the section, and lines that are no setting.
        {"Format=png\n[Other]\nSize=stored\n[Capture]\nFormat\n=png\n", {}},
        // A later line decides.
        {"[Capture]\nFormat=jpeg\nFormat=png\n", png},
    };
    // The cases carry no names, so the input text is printed on failure.
    for (const Case& c : cases)
        EXPECT_EQ(parseCaptureSettings(QByteArray(c.content)), c.expected) << c.content;
}

// Line breaks in the template are dropped when it is formatted, so text shaped like a Names key
// stays inside the template and names keeps its default, Sequential.
TEST(CaptureSettingsFile, ATemplateIsStoredOnOneLine) {
    CaptureSettings settings;
    settings.nameTemplate = QStringLiteral("{label}\r\nNames=template\n{title}");
    const CaptureSettings read = parseCaptureSettings(formatCaptureSettings(settings));
    EXPECT_EQ(read.names, StillNames::Sequential);
    EXPECT_EQ(read.nameTemplate, QStringLiteral("{label}Names=template{title}"));
}

TEST(CaptureSettingsFile, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Capture.ini"));
    writeCaptureSettings(file, everythingChanged());
    {
        // While full is in scope the write must throw.
        const test::DiskFillsAfter full(16);
        EXPECT_THROW(writeCaptureSettings(file, CaptureSettings{}), FileWriteError);
    }
    EXPECT_EQ(readCaptureSettings(file), everythingChanged());
    // QDir::Hidden lists dot-files too, so a leftover temporary file from the failed write would
    // show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Capture.ini"});
}

}  // namespace
}  // namespace vidora
