/*
 * Tests the seven-line settings file, in the order language file, snapshot folder, then integers
 * for overlay, screen saver, snapshot target, wallpaper type and Auto Play. formatSettings must
 * give exact CRLF lines, with each integer written after a blank or its minus sign and followed by
 * a blank. readSettingsFile fills an AppSettings field by field and throws SettingsLoadError at
 * the first bad or missing line, keeping the fields already read. It calls its callback only once
 * a regular file has been opened. writeSettingsFile replaces the file whole, refuses line breaks
 * and reports failures through SettingsWriteError with a reason, file and cause.
 */
#include "settings/SettingsFile.h"

#include "DiskFillsAfter.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace vidora {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath("Config.cfg"); }

    // Puts raw bytes in place, bypassing writeSettingsFile, so the reader can be given files the
    // writer would never produce.
    void putFile(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Returns a marker instead of empty bytes, so a missing file is told apart from an empty one.
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Seven lines with the given integer line in the useOverlay position.
    static QByteArray withOverlayLine(const QByteArray& line) {
        // The other integer lines are fixed at screen saver 0, target 1, wallpaper 0, Auto Play 0.
        // A good load therefore leaves autoPlay at 0.
        return "English.ini\r\n/home/u/Desktop\r\n" + line + "\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n";
    }

    static AppSettings sample() {
        AppSettings s;
        s.languageFile = "English.ini";
        s.snapshotPath = "/home/u/Desktop";
        s.useOverlay = 1;
        s.disableScreenSaver = 0;
        s.snapshotTarget = 1;
        s.wallpaperType = 0;
        s.autoPlay = 0;
        return s;
    }

    // Settings unlike anything a test file holds, to see which fields a load replaced.
    static AppSettings untouched() {
        AppSettings s;
        s.languageFile = "old.ini";
        s.snapshotPath = "/old";
        // 77 and the "old" texts appear in no test file, so any field still holding them was not
        // replaced by the load.
        s.useOverlay = s.disableScreenSaver = s.snapshotTarget = s.wallpaperType = s.autoPlay = 77;
        return s;
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, FormatsTheExactLines) {
    EXPECT_EQ(formatSettings(sample()),
              QByteArray("English.ini\r\n/home/u/Desktop\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n"));

    // An empty language gives an empty first line. The folder is written verbatim with its blanks,
    // comma and quotes; -32768 takes no leading blank and 32767 does.
    AppSettings edge;
    edge.languageFile = "";
    edge.snapshotPath = "  /a, \"b\"  ";
    edge.useOverlay = -1;
    edge.disableScreenSaver = -32768;
    edge.snapshotTarget = 32767;
    edge.wallpaperType = 10;
    edge.autoPlay = 0;
    EXPECT_EQ(formatSettings(edge),
              QByteArray("\r\n  /a, \"b\"  \r\n-1 \r\n-32768 \r\n 32767 \r\n 10 \r\n 0 \r\n"));
}

// The folder ends in a blank and the integers hit both int16 ends, so both trailing blanks and
// extremes must survive the trip.
TEST_F(SettingsFileTest, WrittenSettingsReadBackWhole) {
    AppSettings written;
    written.languageFile = "Español.ini";
    written.snapshotPath = "/home/u/Bilder, \"Schnappschüsse\" 'neu' ";
    written.useOverlay = -1;
    written.disableScreenSaver = 1;
    written.snapshotTarget = -32768;
    written.wallpaperType = 32767;
    written.autoPlay = 1;
    writeSettingsFile(path(), written);

    AppSettings read = untouched();
    readSettingsFile(path(), read, {});
    EXPECT_EQ(read, written);
}

TEST_F(SettingsFileTest, IntegerLines) {
    struct Case {
        QByteArray line;
        std::optional<std::int16_t> value;  // nullopt: the load fails
    };
    // Blanks or tabs around the number, a plus sign and leading zeros are accepted within the
    // int16 range. Out of range, empty, blank, fractional, split, hex, exponent, separated or
    // doubled signs, trailing comma and an embedded NUL all fail.
    const Case cases[] = {
        {"1", 1},
        {" 1 ", 1},
        {"\t1\t", 1},
        {"  -1 ", -1},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"0000000000000000000012", 12},
        {"32768", {}},
        {"-32769", {}},
        {"99999999999999999999999", {}},
        {"", {}},
        {"   ", {}},
        {"abc", {}},
        {"1.5", {}},
        {"1 2", {}},
        {"0x10", {}},
        {"1e3", {}},
        {"- 1", {}},
        {"1,", {}},
        {"--1", {}},
        {QByteArray("1\0", 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        putFile(withOverlayLine(c.line));
        AppSettings s = untouched();
        if (c.value) {
            readSettingsFile(path(), s, {});
            EXPECT_EQ(s.useOverlay, *c.value);
            EXPECT_EQ(s.autoPlay, 0);
        } else {
            // The failure comes at the third line, so the folder from the second is already
            // replaced while useOverlay keeps 77.
            EXPECT_THROW(readSettingsFile(path(), s, {}), SettingsLoadError);
            EXPECT_EQ(s.snapshotPath, "/home/u/Desktop");  // read before the failure
            EXPECT_EQ(s.useOverlay, 77);
        }
    }
}

TEST_F(SettingsFileTest, TextLinesKeepEverythingAfterLeadingBlanks) {
    // Leading spaces and tabs are dropped from text lines; trailing blanks are kept, as are commas
    // and quotes.
    putFile("  \t English.ini  \r\n   /a/b, c \"d\" 'e'  \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    AppSettings s = untouched();
    readSettingsFile(path(), s, {});
    EXPECT_EQ(s.languageFile, "English.ini  ");
    EXPECT_EQ(s.snapshotPath, "/a/b, c \"d\" 'e'  ");
}

TEST_F(SettingsFileTest, TextsBeginningWithAByteOrderMarkSurviveReadWriteRead) {
    // A file-start mark is dropped on load, so two full write-read rounds check that a mark
    // opening the language text is still kept.
    const QString mark(QChar(0xFEFF));
    AppSettings written = sample();
    written.languageFile = mark + "English.ini";
    written.snapshotPath = mark + mark + "/pics";
    writeSettingsFile(path(), written);
    AppSettings once = untouched();
    readSettingsFile(path(), once, {});
    EXPECT_EQ(once, written);
    writeSettingsFile(path(), once);
    AppSettings twice = untouched();
    readSettingsFile(path(), twice, {});
    EXPECT_EQ(twice, written);

    // After the leading blanks, a mark is the text's own, also on the first line.
    putFile(
        "  \xEF\xBB\xBF"
        "Deutsch.ini\r\n \xEF\xBB\xBF/d\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    AppSettings read = untouched();
    readSettingsFile(path(), read, {});
    EXPECT_EQ(read.languageFile, mark + "Deutsch.ini");
    EXPECT_EQ(read.snapshotPath, mark + "/d");
}

TEST_F(SettingsFileTest, APipeOrDeviceIsNoSettingsFile) {
    // A named pipe at the path. Opening one for reading could block, so it must be refused before
    // the callback runs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    bool opened = false;
    AppSettings s = untouched();
    try {
        readSettingsFile(path(), s, [&] { opened = true; });  // would block on a pipe
        ADD_FAILURE() << "a pipe loaded";
    } catch (const SettingsLoadError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path())) << error.what();
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("not a regular file"));
    }
    EXPECT_FALSE(opened);
    // A device fails the same way. Across both failures s stays untouched.
    EXPECT_THROW(readSettingsFile("/dev/zero", s, {}), SettingsLoadError);
    EXPECT_EQ(s, untouched());
}

TEST_F(SettingsFileTest, AnyLineEndLoads) {
    // LF, CR, CRLF, a mix with no final line end, and a leading UTF-8 mark all give the same
    // settings.
    const QByteArray variants[] = {
        "English.ini\n/d\n1\n0\n1\n0\n0\n", "English.ini\r/d\r1\r0\r1\r0\r0\r",
        "English.ini\r\n/d\n1\r0\r\n1\n0\r0",  // mixed, no end on the last line
        "\xEF\xBB\xBF"
        "English.ini\r\n/d\r\n1\r\n0\r\n1\r\n0\r\n0\r\n",  // editor's UTF-8 mark
    };
    for (const QByteArray& bytes : variants) {
        SCOPED_TRACE(bytes.toStdString());
        putFile(bytes);
        AppSettings s = untouched();
        readSettingsFile(path(), s, {});
        EXPECT_EQ(s.languageFile, "English.ini");
        EXPECT_EQ(s.snapshotPath, "/d");
        EXPECT_EQ(s.snapshotTarget, 1);
        EXPECT_EQ(s.autoPlay, 0);
    }
}

// A missing file and a folder of that name both fail before the callback and leave every field
// alone.
TEST_F(SettingsFileTest, MissingFileFailsBeforeOpening) {
    bool opened = false;
    AppSettings s = untouched();
    EXPECT_THROW(readSettingsFile(path(), s, [&] { opened = true; }), SettingsLoadError);
    EXPECT_FALSE(opened);
    EXPECT_EQ(s, untouched());

    ASSERT_TRUE(QDir(dir_.path()).mkdir("Config.cfg"));  // a folder in its place is no file
    EXPECT_THROW(readSettingsFile(path(), s, [&] { opened = true; }), SettingsLoadError);
    EXPECT_FALSE(opened);
}

TEST_F(SettingsFileTest, ShortFileFailsAfterOpeningAndKeepsWhatWasRead) {
    // Six lines fill the first six fields and keep autoPlay at 77; the file was opened once. An
    // empty file is opened but changes nothing.
    putFile("Deutsch.ini\r\n/pics\r\n 0 \r\n 1 \r\n 2 \r\n 2 \r\n");  // six lines
    int opened = 0;
    AppSettings s = untouched();
    EXPECT_THROW(readSettingsFile(path(), s, [&] { ++opened; }), SettingsLoadError);
    EXPECT_EQ(opened, 1);
    AppSettings expected{"Deutsch.ini", "/pics", 0, 1, 2, 2, 77};
    EXPECT_EQ(s, expected);

    putFile("");
    opened = 0;
    s = untouched();
    EXPECT_THROW(readSettingsFile(path(), s, [&] { ++opened; }), SettingsLoadError);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(s, untouched());
}

// Arbitrary bytes are the settings fuzz target's work (fuzz/settings_file.cpp, run over its
// corpus as a test); these are the inputs beyond its size: lines too long to be a setting.
TEST_F(SettingsFileTest, OversizedLinesFailTheLoad) {
    const QByteArray numbers = "\r\n/d\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n";
    // `numbers` sliced from 4 drops its "\r\n/d", so the last case's folder is "/" plus 60000 f's,
    // 60001 characters, which still loads. The multi-megabyte lines fail.
    const struct {
        const char* name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"LF only", QByteArray(5 * 1024 * 1024, '\n'), false},
        {"one huge line", QByteArray(8 * 1024 * 1024, 'x'), false},
        {"huge text line then numbers", QByteArray(3 * 1024 * 1024, 'p') + numbers, false},
        {"long but sound folder", "E.ini\r\n/" + QByteArray(60000, 'f') + numbers.sliced(4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putFile(c.bytes);
        AppSettings s = untouched();
        bool loaded = false;
        try {
            readSettingsFile(path(), s, {});
            loaded = true;
        } catch (const SettingsLoadError&) {
        }
        EXPECT_EQ(loaded, c.loads);
    }
}

TEST_F(SettingsFileTest, NulBytesBelongToTheTexts) {
    // NUL bytes stay inside text lines, while on an integer line the reader refuses them.
    const QByteArray nul(1, '\0');
    putFile("Eng" + nul + "lish.ini\r\n/d" + nul + "\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    AppSettings s;
    readSettingsFile(path(), s, {});
    EXPECT_EQ(s.languageFile, QString::fromUtf8("Eng\0lish.ini", 12));
    EXPECT_EQ(s.snapshotPath, QString::fromUtf8("/d\0", 3));
}

TEST_F(SettingsFileTest, WritingReplacesTheWholeFile) {
    // A longer old file must leave no tail behind the new bytes, and no other file, hidden ones
    // included, may remain in the folder.
    putFile(QByteArray(10000, 'o'));
    writeSettingsFile(path(), sample());
    EXPECT_EQ(fileBytes(), formatSettings(sample()));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.cfg"});

    QFile::remove(path());
    writeSettingsFile(path(), sample());  // no old file: created
    EXPECT_EQ(fileBytes(), formatSettings(sample()));
}

TEST_F(SettingsFileTest, TextWithLineBreakIsRefusedAndOldFileStays) {
    writeSettingsFile(path(), sample());
    // CR and LF, in either text field, give a reason that names the field and leave the old file
    // byte for byte.
    for (const char* bad : {"/a\nb", "/a\rb"}) {
        for (const bool inFolder : {true, false}) {
            SCOPED_TRACE(inFolder);
            AppSettings s = sample();
            (inFolder ? s.snapshotPath : s.languageFile) = bad;
            try {
                writeSettingsFile(path(), s);
                ADD_FAILURE() << "a line break was written";
            } catch (const SettingsWriteError& error) {
                EXPECT_EQ(error.reason(),
                          inFolder ? SettingsWriteError::Reason::LineBreakInSnapshotFolder
                                   : SettingsWriteError::Reason::LineBreakInLanguage);
            }
            EXPECT_EQ(fileBytes(), formatSettings(sample()));
        }
    }
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFile) {
    writeSettingsFile(path(), sample());
    AppSettings bigger = sample();
    bigger.snapshotPath = QString(4000, 'z');

    bool threw = false;
    try {
        // The write is made while `disk` is alive. The error must name the path and "File too
        // large", and the old file must stay with nothing left beside it.
        const test::DiskFillsAfter disk(16);
        writeSettingsFile(path(), bigger);
    } catch (const SettingsWriteError& error) {
        threw = true;
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path())) << error.what();
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("File too large")) << error.what();
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(fileBytes(), formatSettings(sample()));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.cfg"});
}

TEST_F(SettingsFileTest, AMissingFolderIsMadeAndOneThatCannotBeIsReportedForWhatItIs) {
    // Missing parent folders are made before the file is written.
    const QString made = dir_.filePath("no/such/folder/Config.cfg");
    writeSettingsFile(made, sample());
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), formatSettings(sample()));

    // A file where a folder should be: the report names the settings file and the real cause,
    // not the missing folder that follows from it.
    putFile("not a folder");
    // A regular file stands where the Vidora folder would be made.
    const QString blocked = path() + "/Vidora/Config.cfg";
    try {
        writeSettingsFile(blocked, sample());
        ADD_FAILURE() << "written below a file";
    } catch (const SettingsWriteError& error) {
        EXPECT_EQ(error.reason(), SettingsWriteError::Reason::FileNotWritten);
        EXPECT_EQ(error.file(), blocked);
        EXPECT_EQ(error.cause(), QStringLiteral("Not a directory"));
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot write %1: Not a directory").arg(blocked));
    }
}

}  // namespace
}  // namespace vidora
