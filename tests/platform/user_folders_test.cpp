#include "platform/linux/LinuxUserFolders.h"

#include "QStringPrinter.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace vidora {
namespace {

class UserFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.set("HOME", QFile::encodeName(home_.path()));
        env_.set("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        env_.unset("XDG_DATA_HOME");
        ASSERT_TRUE(QDir(home_.path()).mkpath("config"));
    }

    void userDirs(const QByteArray& lines) const {
        QFile f(home_.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines);
    }

    QString home(const QString& relative) const { return home_.filePath(relative); }

    QTemporaryDir home_;
    test::ScopedEnvironment env_;
    LinuxUserFolders folders_;
};

TEST_F(UserFoldersTest, DesktopFolderIsTheExistingDesktopOfXdgUserDirs) {
    struct Case {
        const char* name;
        QByteArray userDirs;  // empty: no user-dirs.dirs
        const char* create;   // folder made below HOME, or nullptr
        QString expected;     // below HOME, or empty
    };
    const Case cases[] = {
        {"translated desktop", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Schreibtisch",
         "Schreibtisch"},
        {"translated desktop missing", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", nullptr, ""},
        {"no user-dirs, ~/Desktop", "", "Desktop", "Desktop"},
        {"no user-dirs, no ~/Desktop", "", nullptr, ""},
        {"trailing separator", "XDG_DESKTOP_DIR=\"$HOME/Bureau/\"\n", "Bureau", "Bureau"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(home("config/user-dirs.dirs"));
        for (const char* made : {"Schreibtisch", "Desktop", "Bureau"})
            QDir(home(made)).removeRecursively();
        if (!c.userDirs.isEmpty()) userDirs(c.userDirs);
        if (c.create) {
            ASSERT_TRUE(QDir(home_.path()).mkdir(c.create));
        }
        EXPECT_EQ(folders_.desktopFolder(), c.expected.isEmpty() ? QString() : home(c.expected));
    }
}

TEST_F(UserFoldersTest, PicturesFolderIsTheExistingPicturesOfXdgUserDirs) {
    EXPECT_EQ(folders_.picturesFolder(), "");  // no ~/Pictures
    ASSERT_TRUE(QDir(home_.path()).mkdir("Pictures"));
    EXPECT_EQ(folders_.picturesFolder(), home("Pictures"));
    userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(folders_.picturesFolder(), "");
    ASSERT_TRUE(QDir(home_.path()).mkdir("Bilder"));
    EXPECT_EQ(folders_.picturesFolder(), home("Bilder"));
}

TEST_F(UserFoldersTest, WallpaperFolderIsMadeWhenMissing) {
    const QString expected = home(".local/share/backgrounds/Vidora");
    EXPECT_EQ(folders_.wallpaperFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(folders_.wallpaperFolder(), expected);  // already there

    env_.set("XDG_DATA_HOME", QFile::encodeName(home("data")));
    EXPECT_EQ(folders_.wallpaperFolder(), home("data/backgrounds/Vidora"));
    // A relative one is ignored: not a folder below the working folder, the default one.
    env_.set("XDG_DATA_HOME", "data");
    EXPECT_EQ(folders_.wallpaperFolder(), expected);

    // A file where the folder should go: it cannot be made.
    ASSERT_TRUE(QDir(home_.path()).mkpath("blocked"));
    QFile blocker(home("blocked/backgrounds"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    env_.set("XDG_DATA_HOME", QFile::encodeName(home("blocked")));
    EXPECT_EQ(folders_.wallpaperFolder(), "");
}

TEST_F(UserFoldersTest, TempFolderComesFromTempOrAPrivateFolderInTheSystems) {
    ASSERT_TRUE(QDir(home_.path()).mkdir("sys"));
    env_.set("TMPDIR", QFile::encodeName(home("sys")));
    const QString own = QStringLiteral("/vidora-") + QString::number(::getuid());
    struct Case {
        const char* name;
        std::optional<QByteArray> temp;
        QString expected;
    };
    ASSERT_TRUE(QDir(home_.path()).mkdir("mine"));
    QFile aFile(home("a-file"));
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.close();
    // A folder nobody can write to: a read-only one, or for root (whom permissions do not stop)
    // one of the kernel's.
    ASSERT_TRUE(QDir(home_.path()).mkdir("read-only"));
    ASSERT_TRUE(QFile::setPermissions(home("read-only"), QFile::ReadOwner | QFile::ExeOwner));
    const QString readOnly = ::geteuid() == 0 ? QStringLiteral("/proc/self") : home("read-only");
    const auto env = [](const QString& path) { return std::optional(QFile::encodeName(path)); };
    const Case cases[] = {
        {"TEMP set", env(home("mine")), home("mine")},
        {"trailing separators dropped", env(home("mine") + "//"), home("mine")},
        // "/" stays itself where it can be written to (as root), like any other folder.
        {"root stays", QByteArray("/"), ::geteuid() == 0 ? QStringLiteral("/") : home("sys") + own},
        {"TEMP empty", QByteArray(""), home("sys") + own},
        {"TEMP unset", std::nullopt, home("sys") + own},
        // A TEMP that cannot take the program's files is passed over.
        {"TEMP missing", env(home("gone")), home("sys") + own},
        {"TEMP a file", env(home("a-file")), home("sys") + own},
        {"TEMP read-only", env(readOnly), home("sys") + own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.temp) {
            env_.set("TEMP", *c.temp);
        } else {
            env_.unset("TEMP");
        }
        EXPECT_EQ(folders_.tempFolder(), c.expected);
    }
    env_.unset("TEMP");
    // Probing TEMP leaves nothing behind.
    EXPECT_TRUE(QDir(home("mine")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The private folder is made for this user alone.
    EXPECT_EQ(QFileInfo(home("sys") + own).permissions() & 0x0077, QFileDevice::Permissions());

    // A link planted under the private folder's name is not followed: the user's runtime
    // folder takes its place.
    ASSERT_TRUE(QDir(home_.path()).mkdir("other"));
    ASSERT_TRUE(QDir(home_.path()).mkdir("sys2"));
    ASSERT_TRUE(QFile::link(home("other"), home("sys2") + own));
    ASSERT_TRUE(QDir(home_.path()).mkdir("run"));
    QFile::setPermissions(home("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_.set("XDG_RUNTIME_DIR", QFile::encodeName(home("run")));
    env_.set("TMPDIR", QFile::encodeName(home("sys2")));
    EXPECT_EQ(folders_.tempFolder(), home("run"));

    env_.set("TMPDIR", QFile::encodeName(home("gone")));
    EXPECT_EQ(folders_.tempFolder(), QStringLiteral("/tmp") + own);
}

}  // namespace
}  // namespace vidora
