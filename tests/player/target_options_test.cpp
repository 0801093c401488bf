/*
 * Checks how per-target option texts resolve into engine options and snapshot settings, how a
 * target text maps to a local path, and which targets pass the readability check. Each resolved
 * engine option starts with ':', and the options stand in the order of the text that decided each
 * one.
 */
#include "platform/linux/LinuxDiscDevices.h"
#include "player/PlayerError.h"
#include "player/TargetLocator.h"
#include "player/TargetOptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vidora {
namespace {

// The option list the program hands over with every disc (snapshots to a file).
QStringList programOptions(const QString& folder, const QString& entry4) {
    // The overlay pair and the snapshot path each appear twice, so the later text must win; entry4
    // comes after the first path.
    return {"overlay",
            "no-overlay",
            "snapshot-path=" + folder,
            "disable-screensaver",
            entry4,
            "no-osd",
            "no-snapshot-preview",
            "snapshot-sequential",
            "snapshot-prefix=IMG_",
            "snapshot-format=jpg"};
}

TEST(TargetOptions, ProgramListResolvesToOneTextPerOptionTheLaterWinning) {
    const TargetOptions resolved =
        resolveTargetOptions(programOptions("/home/u/Snaps", "snapshot-path=/tmp/stage"));
    // "no-overlay" after "overlay" turns hardware decoding off. The path in entry4 replaces the
    // earlier one, and its option takes entry4's place, after disable-screensaver.
    EXPECT_EQ(resolved.engineOptions,
              QStringList({":avcodec-hw=none", ":disable-screensaver", ":snapshot-path=/tmp/stage",
                           ":no-osd", ":no-snapshot-preview", ":snapshot-sequential",
                           ":snapshot-prefix=IMG_", ":snapshot-format=jpg"}));
    const SnapshotSettings expected{"/tmp/stage", "IMG_", "jpg", true};
    EXPECT_EQ(resolved.snapshot, expected);
}

TEST(TargetOptions, EmptyTextsAreSkippedSoTheEarlierPathStays) {
    // An empty entry4 is ignored rather than clearing the path set before it.
    const TargetOptions resolved = resolveTargetOptions(programOptions("/home/u/Snaps", ""));
    EXPECT_EQ(resolved.snapshot.folder, "/home/u/Snaps");
    EXPECT_TRUE(resolved.engineOptions.contains(":snapshot-path=/home/u/Snaps"));
    EXPECT_FALSE(resolved.engineOptions.contains(":"));
}

TEST(TargetOptions, LastTextDecidesEachOption) {
    struct Case {
        QStringList texts;
        QStringList engineOptions;
        SnapshotSettings snapshot;
    };
    // The last case shows the defaults: an empty folder, the prefix "snapshot-", the format png
    // and no sequential naming.
    const SnapshotSettings defaults;
    const Case cases[] = {
        {{}, {}, defaults},
        {{"no-overlay", "overlay"}, {":avcodec-hw=any"}, defaults},
        {{"snapshot-sequential", "no-snapshot-sequential"}, {":no-snapshot-sequential"}, defaults},
        {{"snapshot-format=png", "snapshot-prefix=A_", "snapshot-format=jpg"},
         {":snapshot-prefix=A_", ":snapshot-format=jpg"},
         {"", "A_", "jpg", false}},
        // A path may itself hold '=': only the first one separates name and value.
        {{"snapshot-path=/a=b"}, {":snapshot-path=/a=b"}, {"/a=b", "snapshot-", "png", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(u' ').toStdString());
        const TargetOptions resolved = resolveTargetOptions(c.texts);
        EXPECT_EQ(resolved.engineOptions, c.engineOptions);
        EXPECT_EQ(resolved.snapshot, c.snapshot);
    }
}

// The scheme matches in any case, the part after '#' is dropped and percent escapes are decoded. A
// localhost host is accepted and a bare path passes through as it is. A scheme with no path, a
// scheme that is not local, or an empty text gives no path.
TEST(TargetLocator, LocalPathOfTargets) {
    const struct {
        const char* uri;
        std::optional<QString> path;
    } cases[] = {
        {"dvd:///dev/sr0", "/dev/sr0"},
        {"dvd:///dev/sr0#1:2", "/dev/sr0"},
        {"dvd:///media/My%20Film.iso", "/media/My Film.iso"},
        {"DVD:///dev/sr1", "/dev/sr1"},
        {"dvdsimple:///dev/sr0", "/dev/sr0"},
        {"file:///tmp/a%20b.iso", "/tmp/a b.iso"},
        {"file://localhost/tmp/x.iso", "/tmp/x.iso"},
        {"dvd://D:", "D:"},
        {"/home/u/film.iso", "/home/u/film.iso"},
        {"dvd://", std::nullopt},
        {"http://example.org/film.mpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(localPathOfTarget(QString::fromUtf8(c.uri)), c.path);
    }
}

TEST(TargetLocator, ReadableTargetsPassAndMissingOnesThrow) {
    LinuxDiscDevices devices;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile image(dir.filePath("disc image.iso"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.close();
    QDir(dir.path()).mkdir("VIDEO_TS");

    EXPECT_NO_THROW(ensureTargetReadable("dvd://" + image.fileName(), devices));
    EXPECT_NO_THROW(ensureTargetReadable("dvd://" + dir.filePath("VIDEO_TS"), devices));
    // A target for which localPathOfTarget finds no path does not throw.
    EXPECT_NO_THROW(ensureTargetReadable("http://example.org/film.mpg", devices));
    EXPECT_THROW(ensureTargetReadable("dvd:///nonexistent.iso", devices), PlayerError);
    EXPECT_THROW(ensureTargetReadable("dvd://" + dir.filePath("gone.iso"), devices), PlayerError);
    // A drive-letter text, which localPathOfTarget keeps as "D:", does not pass with the Linux
    // devices.
    EXPECT_THROW(ensureTargetReadable("dvd://D:", devices), PlayerError);
}

}  // namespace
}  // namespace vidora
