#include "QStringPrinter.h"
#include "settings/ResumeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vidora {
namespace {

ResumePoint point(int n) {
    return {QStringLiteral("print%1").arg(n), QStringLiteral("DISC %1").arg(n), 1, n % 7, 60 * n};
}

TEST(ResumeFile, WhatIsWrittenReadsBackAndIsKeptWhole) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("new/Vidora"));  // made when missing
    ResumeData data;
    data.volume = 35;
    data.muted = true;
    remember(data, point(1));
    remember(data, {QStringLiteral("print2"), QStringLiteral("Été\n2024\t"), 3, 2, 4353});
    saveResumeFile(folder, data);
    const ResumeData read = loadResumeFile(folder);
    EXPECT_EQ(read.volume, std::optional<int>(35));
    EXPECT_TRUE(read.muted);
    ASSERT_EQ(read.discs.size(), 2);
    // The latest first; a label is kept on one line.
    EXPECT_EQ(read.discs[0].label, QStringLiteral("Été 2024 "));
    EXPECT_EQ(read.discs[0].seconds, 4353);
    EXPECT_EQ(read.discs[1], point(1));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Resume.ini")});
}

TEST(ResumeFile, OneDiscIsKeptOnceAndOnlyTheLatestHundredAreKept) {
    ResumeData data;
    for (int n = 0; n < kRememberedDiscs + 20; ++n) remember(data, point(n));
    ASSERT_EQ(data.discs.size(), kRememberedDiscs);
    EXPECT_EQ(data.discs.first(), point(kRememberedDiscs + 19));
    EXPECT_EQ(data.discs.last(), point(20));
    EXPECT_FALSE(find(data, point(19).fingerprint));

    // Stopped again: it moves to the front with its new place, and is there once.
    ResumePoint again = point(50);
    again.seconds = 5;
    remember(data, again);
    EXPECT_EQ(data.discs.size(), kRememberedDiscs);
    EXPECT_EQ(data.discs.first(), again);
    EXPECT_EQ(find(data, again.fingerprint), again);
    EXPECT_EQ(data.discs.count(again), 1);
    forget(data, again.fingerprint);
    EXPECT_FALSE(find(data, again.fingerprint));

    // The file holds as many as are kept, and is read back whole.
    EXPECT_EQ(parseResumeFile(formatResumeFile(data)), data);
}

// A file the program did not write as it is gives nothing remembered.
TEST(ResumeFile, ABrokenFileRemembersNothing) {
    const QByteArray good = formatResumeFile({50, false, {point(1)}});
    ASSERT_TRUE(parseResumeFile(good));
    ResumeData tooMany;
    for (int n = 0; n < kRememberedDiscs + 1; ++n) tooMany.discs.append(point(n));
    const QByteArray cases[] = {
        QByteArray("\x00\x01garbage", 9),
        "Volume=50\n",                                // outside a section
        "[Sound]\nVolume=loud\n",                     // not a number
        "[Sound]\nVolume=150\n",                      // out of range
        "[Sound]\nBass=3\n",                          // not a key of ours
        "[Disc]\nLabel=HOLIDAY\nPosition=12\n",       // no fingerprint
        "[Disc]\nFingerprint=ab\nPosition=-4\n",      // a place before the start
        "[Disc]\nFingerprint=ab\n[Disc]\nLabel=x\n",  // the second has none
        "[Disc]\nFingerprint=ab\nLabel=a\tb\n",       // not one line as written
        QByteArray(good).replace("Position=60", "Position"),
        formatResumeFile(tooMany),
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.left(60).toStdString());
        EXPECT_FALSE(parseResumeFile(text));
    }

    // On disk: broken, a folder in its place, too large, missing: nothing, and no failure.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Resume.ini"));
    const auto write = [&file](const QByteArray& bytes) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    EXPECT_EQ(loadResumeFile(dir.path()), ResumeData{});
    ASSERT_TRUE(write("[Sound]\nVolume=loud\n"));
    EXPECT_EQ(loadResumeFile(dir.path()), ResumeData{});
    ASSERT_TRUE(write(QByteArray(2 << 20, '\n')));
    EXPECT_EQ(loadResumeFile(dir.path()), ResumeData{});
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    EXPECT_EQ(loadResumeFile(dir.path()), ResumeData{});
    // Nor does a file that cannot be written stop anything.
    saveResumeFile(dir.path(), {70, false, {}});
    EXPECT_TRUE(QFileInfo(file).isDir());
}

}  // namespace
}  // namespace vidora
