/*
 * Tests LanguageReader against a temporary program folder. Each test writes a pack into its Lang
 * folder under the name the settings hold, then checks what SetCaptionfromINI returns: pack text,
 * English fallback, or empty text with an errorlog.txt record. The reader reads the settings it
 * was built with as they are at each call. Changing settings_.languageFile after construction
 * therefore switches packs, which several tests rely on. LogError appends quoted records to
 * errorlog.txt in the program folder, and does nothing when that file cannot be written.
 */
#include "lang/LanguageReader.h"

#include "settings/AppSettings.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vidora {
namespace {

// app_ and settings_ are declared before reader_, so both exist when reader_ is built from them.
class LanguageReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(app_.path()).mkdir("Lang"));
        settings_.languageFile = "Test.ini";
    }

    // Truncate makes a second write to the same name replace the pack instead of adding to it.
    void putPack(const QByteArray& content, const QString& name = "Test.ini") const {
        QFile f(app_.filePath("Lang/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }

    // A missing log reads as empty, so an isEmpty check means that no record was written.
    QByteArray errorLog() const {
        QFile f(app_.filePath("errorlog.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir app_;
    AppSettings settings_;
    LanguageReader reader_{app_.path(), settings_};
};

TEST_F(LanguageReaderTest, APackChangesOnlyTheTextsItHolds) {
    // The value of 03 is empty, which yields empty text and not the default. The quoted and padded
    // 51 comes back without its quotes and blanks.
    putPack("[Language Pack]\r\n10=&Datei\r\n03=\r\n51=  \" Über \"  \r\n");
    EXPECT_EQ(reader_.SetCaptionfromINI("10", "&File"), "&Datei");
    // Only key 10 holds "&Datei" in this pack, so this key-and-English overload looks up 10.
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kFileMenu), "&Datei");
    EXPECT_EQ(reader_.SetCaptionfromINI("11", "&Open"), "&Open");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kOk), "");
    EXPECT_EQ(reader_.SetCaptionfromINI("51", "About"), QString::fromUtf8("Über"));
    // The returned text is trimmed even when it is the caller's default.
    EXPECT_EQ(reader_.SetCaptionfromINI("99", "  padded default  "), "padded default");
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(LanguageReaderTest, NoPackGivesTheEnglishTexts) {
    putPack("[Language Pack]\n020=WIRD GELADEN...\n");
    // None of these names reaches Test.ini: empty, blank, absent, and differing only in letter
    // case. So the pack's entry never shows.
    const QString packNames[] = {"", "   ", "Missing.ini", "test.ini"};
    for (const QString& name : packNames) {
        SCOPED_TRACE(name.toStdString());
        settings_.languageFile = name;
        EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
    }
    // A pipe under a pack's name would block a reader forever: it is no pack.
    ASSERT_EQ(::mkfifo(QFile::encodeName(app_.filePath("Lang/Pipe.ini")).constData(), 0600), 0);
    // The FIFO holds a pack's name but is no regular file, and it must give the English text
    // without blocking.
    settings_.languageFile = "Pipe.ini";
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
    settings_.languageFile = "Test.ini";
    // With the whole Lang folder gone, the lookup still falls back to English and, as checked
    // next, writes no log record.
    ASSERT_TRUE(QDir(app_.filePath("Lang")).removeRecursively());
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
    EXPECT_TRUE(errorLog().isEmpty());
}

// Rewriting Test.ini between calls changes the answer, so the pack is read from disk on every call
// and not kept.
TEST_F(LanguageReaderTest, ReadsThePackAfreshAndFollowsTheSetting) {
    putPack("[Language Pack]\n032=Lautstärke\n");
    putPack("[Language Pack]\n032=Volumen\n", "Other.ini");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), QString::fromUtf8("Lautstärke"));
    putPack("[Language Pack]\n032=Volume (neu)\n");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), "Volume (neu)");
    settings_.languageFile = "Other.ini";
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), "Volumen");
}

TEST_F(LanguageReaderTest, UnreadablePackGivesEmptyTextAndALogRecord) {
    // Opens fine, but every read fails.
    ASSERT_TRUE(QFile::link("/proc/self/mem", app_.filePath("Lang/Test.ini")));
    // A read error gives empty text, not the English default, unlike a missing pack.
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kFileMenu), "");
    const QString log = QString::fromUtf8(errorLog());
    EXPECT_TRUE(log.startsWith("\"\r\nDate: ")) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(
        "\",\"Error Description: [^\"]+, Error Number: 1, Method: SetCaptionfromINI\"\r\n$")))
        << log.toStdString();
}

// Each record is a quote, CRLF, then the quoted Date, Time and message fields joined by "," and
// ended by CRLF. The message's own quotes are written as they are, and the second call appends
// after the first.
TEST_F(LanguageReaderTest, ErrorLogRecordsAreAppended) {
    reader_.LogError("first, with \"quotes\"");
    reader_.LogError("second");
    const QString log = QString::fromUtf8(errorLog());
    const QRegularExpression records(
        "^\"\r\nDate: [^\"\r\n]+\",\"Time: [^\"\r\n]+\",\"first, with \"quotes\"\"\r\n"
        "\"\r\nDate: [^\"\r\n]+\",\"Time: [^\"\r\n]+\",\"second\"\r\n$");
    EXPECT_TRUE(records.match(log).hasMatch()) << log.toStdString();
    EXPECT_FALSE(log.contains("UTC")) << "the time field carries no time zone";
}

// LogError fails silently when the folder is missing, and it creates no folder on the way. It also
// fails silently when a folder stands where errorlog.txt should be.
TEST(LanguageReaderLog, ALogThatCannotBeWrittenIsLostQuietly) {
    AppSettings settings;
    const QTemporaryDir dir;
    const LanguageReader reader(dir.filePath("no/such/folder"), settings);
    reader.LogError("lost");
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/errorlog.txt")));

    ASSERT_TRUE(QDir(dir.path()).mkdir("errorlog.txt"));  // a folder where the log should be
    const LanguageReader blocked(dir.path(), settings);
    blocked.LogError("lost too");
    EXPECT_TRUE(QFileInfo(dir.filePath("errorlog.txt")).isDir());
}

}  // namespace
}  // namespace vidora
