/*
 * Tests writeSnapshot, which saves a picture in the settings' folder under the prefix plus a
 * five-digit sequence number or a timestamp, and returns the path written. Each test gets a fresh
 * temporary folder from the fixture and settings from settings(), then checks the folder's entries
 * so that no stray or partial file remains. Failures show either as an empty returned path or as a
 * thrown FileWriteError naming the file or folder and whether the disk filled.
 */
#include "snapshot/SnapshotWriter.h"

#include "DiskFillsAfter.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace vidora {
namespace {

// A flat colour, so the size and the centre colour still hold after lossy JPEG and can be checked
// on reading back.
QImage testPicture() {
    QImage picture(768, 576, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    return picture;
}

// Gives an empty array when the file cannot be opened, so a signature comparison then fails
// instead of reading nothing.
QByteArray leadingBytes(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(count);
}

class SnapshotWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Folder, prefix, format and sequential numbering, in the order SnapshotSettings takes them;
    // tests change single fields of a copy.
    SnapshotSettings settings() const { return {dir.path(), "IMG_", "jpg", true}; }
    // Hidden entries are listed too, so a leftover dot-named temporary file would make the
    // comparisons fail.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(SnapshotWriterTest, NumberedJpegFilesInTheNamedFolder) {
    const QString first = writeSnapshot(testPicture(), settings());
    const QString second = writeSnapshot(testPicture(), settings());
    EXPECT_EQ(first, dir.filePath("IMG_00001.jpg"));
    EXPECT_EQ(second, dir.filePath("IMG_00002.jpg"));
    EXPECT_EQ(files(), QStringList({"IMG_00001.jpg", "IMG_00002.jpg"}));  // nothing left over

    // The JPEG start-of-image marker followed by the lead byte of the next marker.
    EXPECT_EQ(leadingBytes(second, 3), QByteArray("\xFF\xD8\xFF"));
    QImageReader reader(second);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage read = reader.read();
    EXPECT_EQ(read.size(), QSize(768, 576));
    const QColor centre = read.pixelColor(384, 288);
    // A tolerance of 8 allows for JPEG's colour loss on a flat red.
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 40, 8);
}

TEST_F(SnapshotWriterTest, NewestSortsLastPastTheFiveDigitNumbers) {
    // An empty file already numbered 99999: the next two numbers need more digits, and plain name
    // order must still put them after it, oldest first.
    QFile old(dir.filePath("IMG_99999.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    const QString first = writeSnapshot(testPicture(), settings());
    const QString second = writeSnapshot(testPicture(), settings());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    QDir folder(dir.path(), "IMG_*.jpg", QDir::Name, QDir::Files);
    const QStringList sorted = folder.entryList();
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0], "IMG_99999.jpg");
    EXPECT_EQ(folder.filePath(sorted[1]), first);
    EXPECT_EQ(folder.filePath(sorted[2]), second);
}

// Whatever holds a name in the folder, the snapshot gets a new one and every entry stays as it
// was: a file in other letter case, a folder, a link to nowhere, a pipe, a name too long to follow.
TEST_F(SnapshotWriterTest, EveryEntryOfTheFolderKeepsItsName) {
    QDir folder(dir.path());
    const auto file = [&](const QString& name, const QByteArray& content) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    file("img_00001.jpg", "the user's picture");
    ASSERT_TRUE(folder.mkdir("IMG_00002.JPG"));
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("Img_00003.jpg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("IMG_00004.jpg")).constData(), 0600), 0);
    // A number of 240 digits, far past any integer type: the result below shows it does not move
    // the next number, which stays 5.
    file("IMG_1" + QString(239, '0') + ".jpg", "another program's");
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString written = writeSnapshot(testPicture(), settings());
    // Each of the four names above blocks its number whatever its letter case or kind of entry, so
    // 5 is the first free one.
    EXPECT_EQ(written, dir.filePath("IMG_00005.jpg"));
    EXPECT_EQ(QImage(written).size(), QSize(768, 576));
    QFile users(folder.filePath("img_00001.jpg"));
    ASSERT_TRUE(users.open(QIODevice::ReadOnly));
    EXPECT_EQ(users.readAll(), "the user's picture");
    EXPECT_TRUE(QFileInfo(folder.filePath("IMG_00002.JPG")).isDir());
    QStringList after =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    QStringList expected = before;
    expected << "IMG_00005.jpg";
    after.sort();
    expected.sort();
    EXPECT_EQ(after, expected);
}

TEST_F(SnapshotWriterTest, UnknownFormatIsWrittenAsPng) {
    SnapshotSettings pngInstead = settings();
    // An unknown format falls back to PNG, and the extension follows the format actually used.
    pngInstead.format = "nosuchformat";
    const QString path = writeSnapshot(testPicture(), pngInstead);
    EXPECT_EQ(path, dir.filePath("IMG_00001.png"));
    EXPECT_EQ(leadingBytes(path, 4), QByteArray("\x89PNG"));
}

TEST_F(SnapshotWriterTest, TimestampedNameWithoutSequence) {
    SnapshotSettings timed = settings();
    timed.sequential = false;
    // Traced name: date with dashes, then 14h, 03m, 07s and the 250 milliseconds:
    // IMG_2024-05-01-14h03m07s250.jpg.
    const QDateTime moment(QDate(2024, 5, 1), QTime(14, 3, 7, 250));
    EXPECT_EQ(writeSnapshot(testPicture(), timed, moment),
              dir.filePath("IMG_2024-05-01-14h03m07s250.jpg"));
}

TEST_F(SnapshotWriterTest, NothingWrittenWithoutFolderOrPicture) {
    SnapshotSettings missing = settings();
    missing.folder = dir.filePath("missing");
    try {
        writeSnapshot(testPicture(), missing);
        ADD_FAILURE() << "a missing folder was written to";
    } catch (const FileWriteError& error) {
        // A missing folder is reported against the folder itself, not a file name inside it, and
        // not as a full disk.
        EXPECT_EQ(error.file(), missing.folder);
        EXPECT_FALSE(error.diskFull());
    }
    // A null picture gives an empty path instead of an exception.
    EXPECT_EQ(writeSnapshot(QImage(), settings()), QString());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SnapshotWriterTest, ADiskThatFillsMidWriteLeavesNoFileAndSaysSo) {
    // Noise, so that the picture does not compress below the room left.
    QImage noisy(768, 576, QImage::Format_RGB32);
    // A fixed seed keeps the noise, and so the compressed size, the same on every run.
    QRandomGenerator generator(7);
    for (int y = 0; y < noisy.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noisy.scanLine(y));
        for (int x = 0; x < noisy.width(); ++x) line[x] = generator.generate();
    }
    ASSERT_EQ(writeSnapshot(testPicture(), settings()), dir.filePath("IMG_00001.jpg"));
    try {
        // The limit lives only inside this block, so the write after the catch has room again.
        const test::DiskFillsAfter disk(20 * 1024);
        writeSnapshot(noisy, settings());
        ADD_FAILURE() << "a snapshot cut short was reported as written";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.file(), dir.filePath("IMG_00002.jpg"));
        EXPECT_FALSE(error.cause().isEmpty());
    }
    // The cut-short IMG_00002.jpg was removed, and its number stays free for the next write.
    EXPECT_EQ(files(), QStringList{"IMG_00001.jpg"});
    // With room again the next snapshot takes the number that was not used.
    EXPECT_EQ(writeSnapshot(noisy, settings()), dir.filePath("IMG_00002.jpg"));
    EXPECT_FALSE(QImage(dir.filePath("IMG_00002.jpg")).isNull());
}

}  // namespace
}  // namespace vidora
