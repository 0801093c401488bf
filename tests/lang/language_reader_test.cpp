/*
 * Tests a LanguageReader that reads captions by key from an INI pack in the Lang folder under an
 * app folder, picking the file named by the settings' languageFile, and falls back to the English
 * default it is given. Each test writes packs into a temporary app folder with putPack and changes
 * settings_.languageFile between lookups. The tests expect the reader to read the pack afresh on
 * each call. Problems are written to errorlog.txt in the app folder, which errorLog reads back.
 */
#include "lang/LanguageReader.h"

#include "settings/AppSettings.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

namespace vidora {
namespace {

// Member order matters: app_ and settings_ are declared before reader_, so both exist when reader_
// is built from the folder path and the settings.
class LanguageReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdir fails if Lang already exists, so each test starts from a fresh, empty pack folder.
        ASSERT_TRUE(QDir(app_.path()).mkdir("Lang"));
        // Matches putPack's default name, so a plain putPack call writes the pack in use.
        settings_.languageFile = "Test.ini";
    }

    // Truncate replaces any earlier content, so writing the same name again swaps the pack between
    // lookups. The ASSERTs here end only this helper, not the calling test.
    void putPack(const QByteArray& content, const QString& name = "Test.ini") const {
        QFile f(app_.filePath("Lang/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }

    QByteArray errorLog() const {
        QFile f(app_.filePath("errorlog.txt"));
        // A missing log and an empty log both give an empty array, so isEmpty() covers "nothing
        // logged" either way.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir app_;
    AppSettings settings_;
    LanguageReader reader_{app_.path(), settings_};
};

TEST_F(LanguageReaderTest, APackChangesOnlyTheTextsItHolds) {
    // CRLF line ends: the trailing \r must not become part of any value.
    putPack("[Language Pack]\r\n10=&Datei\r\n03=\r\n51=  \" Über \"  \r\n");
    EXPECT_EQ(reader_.SetCaptionfromINI("10", "&File"), "&Datei");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kFileMenu), "&Datei");
    EXPECT_EQ(reader_.SetCaptionfromINI("11", "&Open"), "&Open");
    // The test expects keys::kOk to name entry 03, and an entry that is present but empty yields
    // an empty text, not the default.
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kOk), "");
    // Blanks around the value are dropped, then the surrounding quotes, leaving the blanks inside
    // them trimmed too: "Über".
    EXPECT_EQ(reader_.SetCaptionfromINI("51", "About"), QString::fromUtf8("Über"));
    // A key missing from the pack returns the default trimmed of its blanks.
    EXPECT_EQ(reader_.SetCaptionfromINI("99", "  padded default  "), "padded default");
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(LanguageReaderTest, NoPackGivesTheEnglishTexts) {
    putPack("[Language Pack]\n020=WIRD GELADEN...\n");
    // "test.ini" differs from the pack on disk only by case, and the test expects it not to find
    // that pack.
    const QString packNames[] = {"", "   ", "Missing.ini", "test.ini"};
    for (const QString& name : packNames) {
        SCOPED_TRACE(name.toStdString());
        settings_.languageFile = name;
        EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
    }
    settings_.languageFile = "Test.ini";
    // With the whole Lang folder gone, the lookup still falls back and logs nothing.
    ASSERT_TRUE(QDir(app_.filePath("Lang")).removeRecursively());
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
    EXPECT_TRUE(errorLog().isEmpty());
}

// The second putPack rewrites Test.ini between two lookups, so a cached first read would fail the
// second expectation.
TEST_F(LanguageReaderTest, ReadsThePackAfreshAndFollowsTheSetting) {
    putPack("[Language Pack]\n032=Lautstärke\n");
    putPack("[Language Pack]\n032=Volumen\n", "Other.ini");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), QString::fromUtf8("Lautstärke"));
    putPack("[Language Pack]\n032=Volume (neu)\n");
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), "Volume (neu)");
    settings_.languageFile = "Other.ini";
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kVolume), "Volumen");
}

TEST_F(LanguageReaderTest, BlanksAfterThePackNameAreNoPartOfIt) {
    putPack("[Language Pack]\n020=WIRD GELADEN...\n");
    // Trailing spaces and tabs on the setting are stripped before the file is opened.
    for (const char* name : {"Test.ini  ", "Test.ini\t ", "Test.ini"}) {
        SCOPED_TRACE(name);
        settings_.languageFile = name;
        EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "WIRD GELADEN...");
    }
    settings_.languageFile = "Test.ini.";  // only blanks are dropped
    EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
}

// A pack that cannot be used is no pack: every text in English (never empty, which would
// break the comparisons with shown texts), and one record in the error log naming it.
TEST_F(LanguageReaderTest, AnUnusablePackIsNoPackAndIsLoggedOnce) {
    // When make returns false, the case is reported on stdout and skipped rather than failed.
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> make;  // false: cannot be made here
    };
    const Case cases[] = {
        {"Pipe.ini",
         [](const QString& path) {
             // A named pipe in place of the pack: not a regular file, and it has no writer.
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
        {"Device.ini", [](const QString& path) { return QFile::link("/dev/zero", path); }},
        {"ReadFails.ini",  // opens, but every read fails
         [](const QString& path) { return QFile::link("/proc/self/mem", path); }},
        {"Huge.ini",
         [](const QString& path) {
             QFile f(path);
             // One byte past 8 MiB, with a valid pack at its start, so only its size makes it
             // unusable.
             return f.open(QIODevice::WriteOnly) && f.write("[Language Pack]\n020=X\n") > 0 &&
                    f.resize(8 * 1024 * 1024 + 1);
         }},
        {"Unreadable.ini",
         [](const QString& path) {
             QFile f(path);
             // Skipped when running as root (euid 0), since root reads a file whatever its
             // permission bits say.
             return ::geteuid() != 0 && f.open(QIODevice::WriteOnly) &&
                    f.write("[Language Pack]\n020=X\n") > 0 &&
                    f.setPermissions(QFileDevice::WriteOwner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the log before each case makes the record count below belong to this case only.
        QFile::remove(app_.filePath("errorlog.txt"));
        const QString path = app_.filePath(QStringLiteral("Lang/") + c.name);
        if (!c.make(path)) {
            std::cout << "skipped: " << c.name << " cannot be made here\n";
            continue;
        }
        settings_.languageFile = c.name;
        // Six lookups over one unusable pack must still leave exactly one record.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(reader_.SetCaptionfromINI(keys::kLoading), "LOADING...");
            EXPECT_EQ(reader_.SetCaptionfromINI(keys::kFileMenu), "&File");
        }
        const QString log = QString::fromUtf8(errorLog());
        // Each record starts with this marker, so counting it counts records.
        EXPECT_EQ(log.count("\"\r\nDate: "), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(path)) << log.toStdString();
        EXPECT_TRUE(
            log.contains(QRegularExpression("\",\"Error Description: [^\"]+, Error Number: \\d+, "
                                            "Method: SetCaptionfromINI\"\r\n$")))
            << log.toStdString();
    }
}

TEST_F(LanguageReaderTest, ErrorLogRecordsAreAppended) {
    // The message is written as given, inner quotes included, with no escaping.
    reader_.LogError("first, with \"quotes\"");
    reader_.LogError("second");
    const QString log = QString::fromUtf8(errorLog());
    // Two records in call order, each a quote, CRLF, then the quoted Date, Time and message fields
    // joined by "," and ending in a quote and CRLF: the second call appends and does not
    // overwrite.
    const QRegularExpression records(
        "^\"\r\nDate: [^\"\r\n]+\",\"Time: [^\"\r\n]+\",\"first, with \"quotes\"\"\r\n"
        "\"\r\nDate: [^\"\r\n]+\",\"Time: [^\"\r\n]+\",\"second\"\r\n$");
    EXPECT_TRUE(records.match(log).hasMatch()) << log.toStdString();
    EXPECT_FALSE(log.contains("UTC")) << "the time field carries no time zone";
}

// LogError is called on const readers and must neither throw nor create the missing folders.
TEST(LanguageReaderLog, ALogThatCannotBeWrittenIsLostQuietly) {
    AppSettings settings;
    const QTemporaryDir dir;
    const LanguageReader reader(dir.filePath("no/such/folder"), settings);
    reader.LogError("lost");
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/errorlog.txt")));

    // A folder named errorlog.txt blocks the file; it must stay a folder afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir("errorlog.txt"));  // a folder where the log should be
    const LanguageReader blocked(dir.path(), settings);
    blocked.LogError("lost too");
    EXPECT_TRUE(QFileInfo(dir.filePath("errorlog.txt")).isDir());
}

}  // namespace
}  // namespace vidora
