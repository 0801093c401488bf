/*
 * Tests assembleSkinPieces, which builds a movie file from a header piece and a body piece. The
 * movie is the 100 header bytes after an 8-byte lead-in, followed by everything in the body after
 * a 10-byte lead-in, and it replaces any earlier file. Missing or short pieces and an unreachable
 * destination throw std::runtime_error. A disk that fills mid-write throws FileWriteError and
 * leaves no partial movie.
 */
#include "app/StartupFiles.h"

#include "DiskFillsAfter.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace vidora {
namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on with a
// missing file.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unopenable file reads as empty, so a missing movie compares as size 0.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AssembleSkinPieces, TakesHundredHeaderBytesAfterEightAndTheBodyAfterTen) {
    QTemporaryDir dir;
    // The trailing "ignored" lies past byte 108 and must not reach the movie.
    QByteArray header = QByteArray("LEADIN!!") + QByteArray(100, 'h') + QByteArray("ignored");
    header[8] = '\0';  // binary bytes pass unchanged
    // The explicit length 12 keeps the NUL and "tail", so the body is 22 bytes.
    const QByteArray body = QByteArray("0123456789") + QByteArray("body\r\n\x00tail", 12);
    writeBytes(dir.filePath("gui.hdr"), header);
    writeBytes(dir.filePath("gui.bdy"), body);
    writeBytes(dir.filePath("movie.tmp"), QByteArray(5000, 'x'));  // an old movie is replaced

    assembleSkinPieces(dir.filePath("gui.hdr"), dir.filePath("gui.bdy"), dir.filePath("movie.tmp"));

    const QByteArray movie = readBytes(dir.filePath("movie.tmp"));
    // 100 + (22 - 10) = 112 bytes.
    EXPECT_EQ(movie.size(), 100 + (body.size() - 10));
    EXPECT_EQ(movie.left(100), header.mid(8, 100));
    EXPECT_EQ(movie.mid(100), body.mid(10));
    EXPECT_EQ(movie.back(), body.back());
}

TEST(AssembleSkinPieces, MissingOrShortPiecesFail) {
    QTemporaryDir dir;
    // The sizes bracket the minimums: a header needs 8 + 100 = 108 bytes, and a body needs its 10
    // lead-in bytes.
    writeBytes(dir.filePath("short.hdr"), QByteArray(107, 'h'));
    writeBytes(dir.filePath("gui.hdr"), QByteArray(108, 'h'));
    writeBytes(dir.filePath("short.bdy"), QByteArray(9, 'b'));
    writeBytes(dir.filePath("gui.bdy"), QByteArray(10, 'b'));
    const QString out = dir.filePath("movie.tmp");
    EXPECT_THROW(assembleSkinPieces(dir.filePath("missing.hdr"), dir.filePath("gui.bdy"), out),
                 std::runtime_error);
    EXPECT_THROW(assembleSkinPieces(dir.filePath("short.hdr"), dir.filePath("gui.bdy"), out),
                 std::runtime_error);
    EXPECT_THROW(assembleSkinPieces(dir.filePath("gui.hdr"), dir.filePath("short.bdy"), out),
                 std::runtime_error);
    EXPECT_THROW(assembleSkinPieces(dir.filePath("gui.hdr"), dir.filePath("gui.bdy"),
                                    dir.filePath("no/such/folder/movie.tmp")),
                 std::runtime_error);
    // An empty body after its lead-in is a movie of just the header's hundred bytes.
    assembleSkinPieces(dir.filePath("gui.hdr"), dir.filePath("gui.bdy"), out);
    EXPECT_EQ(readBytes(out).size(), 100);
}

TEST(AssembleSkinPieces, AMovieCutShortByAFullDiskIsNotLeftBehind) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("gui.hdr"), QByteArray(108, 'h'));
    // The 64 KiB after the lead-in exceeds the 4096 bytes the disk accepts, so the write stops
    // partway.
    writeBytes(dir.filePath("gui.bdy"), QByteArray(10, 'b') + QByteArray(64 * 1024, 'm'));
    const QString movie = dir.filePath("~vidora.tmp");
    try {
        const test::DiskFillsAfter disk(4096);
        assembleSkinPieces(dir.filePath("gui.hdr"), dir.filePath("gui.bdy"), movie);
        ADD_FAILURE() << "a short movie was reported as written";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.file(), movie);
        EXPECT_FALSE(error.cause().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(movie));
    // Only the two input pieces remain, with no hidden temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"gui.bdy", "gui.hdr"}));
}

}  // namespace
}  // namespace vidora
