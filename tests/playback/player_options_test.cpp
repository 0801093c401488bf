/*
 * Tests how buildPlayerOptions turns settings into the player's option list, and which files
 * deleteStagedSnapshots removes from a folder. Each option case builds settings with settingsWith
 * and compares the result with a list from expectedList. The deletion tests fill a temporary
 * folder with empty files through StagedSnapshotsTest, run the deletion and list what is left.
 * They include files it cannot remove, either because they are made immutable or because they are
 * handed to another user.
 */
#include "playback/PlayerOptions.h"

#include "settings/AppSettings.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vidora {
namespace {

// Only overlay, screen saver, snapshot target and snapshot folder vary between cases; the language
// file is the same for all.
AppSettings settingsWith(std::int16_t overlay, std::int16_t screenSaver, std::int16_t target,
                         const QString& snapshotPath = "/home/u/Desktop") {
    AppSettings s;
    s.languageFile = "English.ini";
    s.snapshotPath = snapshotPath;
    s.useOverlay = overlay;
    s.disableScreenSaver = screenSaver;
    s.snapshotTarget = target;
    return s;
}

// Ten entries in a fixed order, of which only four vary: the overlay word, the snapshot folder,
// the screen saver word and the staging entry.
QStringList expectedList(const char* overlay, const char* snapshotPath, const char* screenSaver,
                         const char* staging) {
    return {"overlay",
            overlay,
            QStringLiteral("snapshot-path=") + snapshotPath,
            screenSaver,
            staging,
            "no-osd",
            "no-snapshot-preview",
            "snapshot-sequential",
            "snapshot-prefix=IMG_",
            "snapshot-format=jpg"};
}

TEST(PlayerOptions, ListFollowsTheSettings) {
    const QString temp = "/tmp/t";
    const QString wallpaper = "/home/u/.local/share/backgrounds/";
    struct Case {
        const char* name;
        AppSettings settings;
        QStringList expected;
    };
    // Any overlay value but 0 keeps overlay on, while only exactly 1 turns the screen saver option
    // on. Target 0 stages into the snapshot folder, 1 into the temp folder and 2 into the
    // wallpaper folder as given; any other target leaves the staging entry empty.
    const Case cases[] = {
        {"to a file", settingsWith(1, 1, 0),
         expectedList("overlay", "/home/u/Desktop", "disable-screensaver",
                      "snapshot-path=/home/u/Desktop")},
        {"to the clipboard", settingsWith(0, 0, 1),
         expectedList("no-overlay", "/home/u/Desktop", "no-disable-screensaver",
                      "snapshot-path=/tmp/t")},
        {"to the wallpaper, folder as stored", settingsWith(1, 0, 2),
         expectedList("overlay", "/home/u/Desktop", "no-disable-screensaver",
                      "snapshot-path=/home/u/.local/share/backgrounds/")},
        {"hand-edited -1 values", settingsWith(-1, -1, 0, ""),
         expectedList("overlay", "", "no-disable-screensaver", "snapshot-path=")},
        {"screen saver 2 is not 1", settingsWith(2, 2, 0, "/a b/"),
         expectedList("overlay", "/a b/", "no-disable-screensaver", "snapshot-path=/a b/")},
        {"unknown target 5", settingsWith(1, 0, 5),
         expectedList("overlay", "/home/u/Desktop", "no-disable-screensaver", "")},
        {"unknown target -1", settingsWith(1, 0, -1),
         expectedList("overlay", "/home/u/Desktop", "no-disable-screensaver", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList list = buildPlayerOptions(c.settings, temp, wallpaper);
        // Even an empty staging entry keeps its slot, so every case still has kPlayerOptionCount
        // entries.
        EXPECT_EQ(list.size(), kPlayerOptionCount);
        EXPECT_EQ(list, c.expected);
    }
}

class StagedSnapshotsTest : public ::testing::Test {
protected:
    void put(const QString& name) const {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Hidden entries are included, and the names are sorted case-sensitively, so uppercase names
    // come before lowercase ones.
    QStringList left() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir dir_;
};

TEST_F(StagedSnapshotsTest, DeletesOnlyTheStagedFiles) {
    // IMG_.jpg goes along with the numbered files, so a name needs only the exact-case IMG_ prefix
    // at its start and a .jpg ending. A wrong case, an extra suffix, a prefix further in, and the
    // directory made below all stay.
    for (const char* name :
         {"IMG_00001.jpg", "IMG_00002.jpg", "IMG_.jpg", "img_00003.jpg", "IMG_00004.JPG",
          "IMG_00005.jpg.part", "other.jpg", "IMGX.jpg", "~vidora.tmp", "x IMG_1.jpg"}) {
        put(name);
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir("IMG_folder.jpg"));
    deleteStagedSnapshots(dir_.path());
    EXPECT_EQ(left(),
              (QStringList{"IMGX.jpg", "IMG_00004.JPG", "IMG_00005.jpg.part", "IMG_folder.jpg",
                           "img_00003.jpg", "other.jpg", "x IMG_1.jpg", "~vidora.tmp"}));
    deleteStagedSnapshots(dir_.path());  // nothing left to delete: no failure
    // A folder that does not exist is passed too, and must not fail the test.
    deleteStagedSnapshots(dir_.filePath("missing"));
}

TEST_F(StagedSnapshotsTest, EmptyFolderTextDeletesNothing) {
    put("IMG_00001.jpg");
    const QString saved = QDir::currentPath();
    // The working directory becomes the folder holding a staged file, so an empty folder text that
    // fell back to it would delete the file.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    deleteStagedSnapshots("");
    // Restored so that later tests run in the original working directory.
    QDir::setCurrent(saved);
    EXPECT_EQ(left(), QStringList{"IMG_00001.jpg"});
}

// Marks a file immutable, which stops even root from deleting it; false where that is refused.
bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The flags are read first so that only the immutable bit changes and the others are kept.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

TEST_F(StagedSnapshotsTest, AFileThatCannotBeDeletedIsSkipped) {
    for (const char* name : {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}) put(name);
    const QString stuck = dir_.filePath("IMG_2.jpg");
    // The test is skipped rather than failed where the flag cannot be set, such as without the
    // needed privilege.
    if (!setImmutable(stuck, true)) GTEST_SKIP() << "cannot make a file undeletable here";
    deleteStagedSnapshots(dir_.path());
    // Cleared right away so the temporary folder can remove the file when it is destroyed.
    setImmutable(stuck, false);
    EXPECT_EQ(left(), QStringList{"IMG_2.jpg"});
}

TEST_F(StagedSnapshotsTest, AnotherUsersFilesInASharedFolderStay) {
    for (const char* name : {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}) put(name);
    const QString theirs = dir_.filePath("IMG_2.jpg");
    // As root, the file goes to uid 4242; for any other user, other stays the caller's own id, so
    // the test skips.
    const uid_t other = ::getuid() == 0 ? 4242 : ::getuid();
    if (other == ::getuid() ||
        ::chown(QFile::encodeName(theirs).constData(), other, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "cannot give a file to another user here";
    deleteStagedSnapshots(dir_.path());
    // The file owned by another user stays, even though its name matches.
    EXPECT_EQ(left(), QStringList{"IMG_2.jpg"});
}

}  // namespace
}  // namespace vidora
