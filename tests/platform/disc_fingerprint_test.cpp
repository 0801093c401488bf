/*
 * Tests that discFingerprint returns one non-empty value for the same DVD reached in four ways: as
 * its folder, as its VIDEO_TS subfolder, as an ISO image, or as a copy with lower-case names. A
 * different VIDEO_TS.IFO, whether in content or in length, must give a different value. A path
 * without a readable VIDEO_TS.IFO must give an empty one. The helpers below write the DVD folders,
 * and genisoimage builds the images from them.
 */
#include "platform/linux/DiscFingerprint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vidora::test {
namespace {

// A DVD folder in `root`: `videoTs`/`ifo` holding `ifoBytes`, and a title set beside it.
bool makeDvdFolder(const QString& root, const QByteArray& ifoBytes,
                   const QString& videoTs = QStringLiteral("VIDEO_TS"),
                   const QString& ifo = QStringLiteral("VIDEO_TS.IFO")) {
    const QString folder = root + QLatin1Char('/') + videoTs;
    if (!QDir().mkpath(folder)) return false;
    // Writes the given table of titles and a 4096-byte VTS_01_0.IFO beside it. A failed open or a
    // short write returns false, so the caller's ASSERT stops the test instead of fingerprinting a
    // half-made folder.
    for (const auto& [name, bytes] :
         {std::pair{ifo, ifoBytes},
          std::pair{QStringLiteral("VTS_01_0.IFO"), QByteArray(4096, 'v')}}) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    }
    return true;
}

// genisoimage must be found on PATH, and the volume is labelled HOLIDAY. Success needs a finish
// within 60000 ms, a normal exit and exit code 0, so a crash or a timeout counts as failure.
bool makeImage(const QString& folder, const QString& image) {
    QProcess genisoimage;
    genisoimage.start(QStringLiteral("genisoimage"),
                      {"-quiet", "-V", "HOLIDAY", "-o", image, folder});
    return genisoimage.waitForFinished(60000) && genisoimage.exitStatus() == QProcess::NormalExit &&
           genisoimage.exitCode() == 0;
}

// Replaces the first 12 bytes with the 12-byte marker, so the size is unchanged: ifoBytes('a',
// 12288) gives the marker followed by 12276 'a' bytes.
QByteArray ifoBytes(char fill, int size) {
    QByteArray bytes(size, fill);
    bytes.replace(0, 12, "DVDVIDEO-VMG");
    return bytes;
}

// One disc, however it is reached, gives one fingerprint; another disc another.
TEST(DiscFingerprint, TheSameDiscAsAFolderOrAnImageGivesOneFingerprint) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("HOLIDAY"));
    const QString image = dir.filePath(QStringLiteral("holiday.iso"));
    ASSERT_TRUE(makeDvdFolder(folder, ifoBytes('a', 12288)));
    ASSERT_TRUE(makeImage(folder, image));
    const QString lowerCase = dir.filePath(QStringLiteral("copy"));
    // Same bytes under lower-case names, so the fingerprint must not depend on the case of
    // VIDEO_TS or VIDEO_TS.IFO.
    ASSERT_TRUE(makeDvdFolder(lowerCase, ifoBytes('a', 12288), QStringLiteral("video_ts"),
                              QStringLiteral("video_ts.ifo")));

    const QString print = discFingerprint(folder);
    EXPECT_FALSE(print.isEmpty());
    EXPECT_EQ(discFingerprint(folder + QStringLiteral("/VIDEO_TS")), print);
    EXPECT_EQ(discFingerprint(image), print);
    EXPECT_EQ(discFingerprint(lowerCase), print);

    struct Other {
        const char* name;
        QByteArray ifo;
    };
    // The second case shares all 12288 bytes of the first and only adds 2048 more. A fingerprint
    // taken from those 12288 bytes alone would therefore fail it.
    const Other others[] = {
        {"other first bytes", ifoBytes('b', 12288)},
        {"same first bytes, longer", ifoBytes('a', 14336)},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.name);
        const QString otherFolder = dir.filePath(QLatin1String(other.name));
        ASSERT_TRUE(makeDvdFolder(otherFolder, other.ifo));
        EXPECT_NE(discFingerprint(otherFolder), print);
        EXPECT_FALSE(discFingerprint(otherFolder).isEmpty());
    }
}

TEST(DiscFingerprint, WithoutAReadableTableOfTitlesThereIsNone) {
    QTemporaryDir dir;
    const QString noIfo = dir.filePath(QStringLiteral("noifo"));
    ASSERT_TRUE(QDir().mkpath(noIfo + QStringLiteral("/VIDEO_TS")));
    const QString emptyIfo = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(makeDvdFolder(emptyIfo, QByteArray()));
    const QString noDvdImage = dir.filePath(QStringLiteral("data.iso"));
    // An image of an empty VIDEO_TS folder: a valid ISO file system, but with no table of titles
    // in it.
    ASSERT_TRUE(makeImage(noIfo + QStringLiteral("/VIDEO_TS"), noDvdImage));
    const QString junk = dir.filePath(QStringLiteral("junk.iso"));
    QFile junkFile(junk);
    ASSERT_TRUE(junkFile.open(QIODevice::WriteOnly));
    // 64 KiB of 'j' bytes, which hold no file system at all.
    junkFile.write(QByteArray(64 * 1024, 'j'));
    junkFile.close();

    // A missing file and an empty path must also give an empty fingerprint rather than fail.
    for (const QString& path : {noIfo, emptyIfo, noDvdImage, junk,
                                dir.filePath(QStringLiteral("missing.iso")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(discFingerprint(path).isEmpty());
    }
}

}  // namespace
}  // namespace vidora::test
