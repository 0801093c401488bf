// The folder snapshots go to disappears, turns read-only or becomes a file between two
// snapshots: the user is told which folder, no partial picture is left, and the next snapshot
// works once the folder is back. For files in the snapshot folder and for the wallpaper's.
#include "Controls.h"
#include "ScopedEnvironment.h"
#include "app/RealProgram.h"
#include "platform/linux/LinuxUserFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace vidora::test {
namespace {

using Undo = std::function<void()>;

// Makes `folder` read-only: by its permissions, or for root (whom permissions do not stop) by
// mounting it over itself read-only. Answers how to undo it; none when neither can be done here.
std::optional<Undo> makeReadOnly(const QString& folder) {
    if (::geteuid() != 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return Undo([folder] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
    }
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return std::nullopt;
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0) {
        ::umount2(path.constData(), MNT_DETACH);
        return std::nullopt;
    }
    return Undo([path] { ::umount2(path.constData(), MNT_DETACH); });
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(SnapshotFolderFaults, TheUserIsToldAndTheNextSnapshotWorksOnceTheFolderIsBack) {
    for (const int target : {0, 2}) {
        SCOPED_TRACE(target == 0 ? "snapshot folder" : "wallpaper folder");
        RealProgram p;
        // The folder under test is one level down, so that it can go and come back.
        const QString folder = (target == 0 ? p.snapshotDir.path() : p.wallpaperDir.path()) +
                               QStringLiteral("/stills");
        ASSERT_TRUE(QDir().mkpath(folder));
        AppSettings settings = p.validSettings();
        settings.snapshotTarget = static_cast<std::int16_t>(target);
        settings.snapshotPath = target == 0 ? folder : p.snapshotDir.path();
        p.folders.wallpaper = target == 2 ? folder : p.wallpaperDir.path();
        p.writeConfig(settings);
        ASSERT_TRUE(p.start(sampleDisc()));
        ASSERT_TRUE(p.playTitle());

        // What a snapshot that worked leaves: a new picture file, or a new wallpaper.
        const auto snapshotWorks = [&] {
            const std::size_t messages = p.messages.shown.size();
            const QString bitmap = folder + QStringLiteral("/Vidora-Wallpaper.bmp");
            QFile::remove(bitmap);
            const QStringList before = filesIn(folder);
            p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
            EXPECT_EQ(p.messages.shown.size(), messages);
            if (target == 0) {
                const QStringList files = filesIn(folder);
                ASSERT_EQ(files.size(), before.size() + 1);
                EXPECT_EQ(QImage(folder + QLatin1Char('/') + files.last()).size(), QSize(768, 576));
            } else {
                // A new bitmap, and the staged picture used up.
                EXPECT_EQ(QImage(bitmap).size(), QSize(768, 576));
                EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("Vidora-Wallpaper.bmp")});
            }
        };
        // The first fault comes before any snapshot worked: nothing learnt from an earlier one
        // stands in for the folder's real state.
        const struct {
            const char* name;
            std::function<std::optional<Undo>()> fault;  // answers how to undo it
            const char* message;                         // %1: the folder
        } faults[] = {
            {"gone",
             [&] {
                 EXPECT_TRUE(QDir(folder).removeRecursively());
                 return Undo([&] { EXPECT_TRUE(QDir().mkpath(folder)); });
             },
             "The snapshot could not be saved: the folder %1 does not exist."},
            {"a file",
             [&] {
                 EXPECT_TRUE(QDir(folder).removeRecursively());
                 QFile file(folder);
                 EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                 return Undo([&] {
                     EXPECT_TRUE(QFile::remove(folder));
                     EXPECT_TRUE(QDir().mkpath(folder));
                 });
             },
             "The snapshot could not be saved in %1."},
            {"read-only", [&] { return makeReadOnly(folder); },
             "The snapshot could not be saved in %1."},
        };
        for (const auto& f : faults) {
            SCOPED_TRACE(f.name);
            const QStringList before = QFileInfo(folder).isDir() ? filesIn(folder) : QStringList();
            const std::optional<Undo> undo = f.fault();
            if (!undo) {
                // Root without the right to mount: as in the full-disk test, nothing to try.
                RecordProperty("ReadOnlySkipped", "cannot make a folder read-only here");
                continue;
            }
            p.messages.shown.clear();
            p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
            ASSERT_EQ(p.messages.shown.size(), 1u);
            EXPECT_EQ(p.messages.shown[0].text, QString(f.message).arg(folder));
            if (QFileInfo(folder).isDir()) {
                EXPECT_EQ(filesIn(folder), before);
            }
            (*undo)();
            p.messages.shown.clear();
            snapshotWorks();
        }
        EXPECT_FALSE(p.exitCode.has_value());
    }
}

// A fresh account: no settings file and no desktop folder (none made yet, or a desktop without
// one). The defaults name the pictures folder, else the home folder; the options dialog shows
// it, and the first snapshot to a file lands there, with the real free-space query asked of it.
TEST(SnapshotFolderFaults, TheFirstSnapshotOfAFreshAccountLandsInPicturesOrHome) {
    for (const bool withPictures : {true, false}) {
        SCOPED_TRACE(withPictures ? "pictures folder" : "no pictures folder");
        QTemporaryDir home;
        QTemporaryDir temp;
        ScopedEnvironment environment;
        environment.set("HOME", QFile::encodeName(home.path()));
        environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));
        environment.set("TEMP", QFile::encodeName(temp.path()));
        if (withPictures) {
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        }
        const QString expected =
            withPictures ? home.filePath(QStringLiteral("Pictures")) : QDir::cleanPath(home.path());
        LinuxUserFolders folders;
        RealProgram p;
        p.realFolders = &folders;
        ASSERT_TRUE(p.start(sampleDisc()));
        ASSERT_TRUE(p.playTitle());
        AppSettings written;
        readSettingsFile(p.configPath(), written, [] {});
        EXPECT_EQ(written.snapshotPath, expected);

        // The defaults send snapshots to the clipboard; the user picks a file instead and keeps
        // the folder the dialog proposes.
        p.messages.shown.clear();  // the message about the new settings file
        OptionsDialog& dialog = p.options();
        dialog.Form_Load();
        EXPECT_EQ(control<QLineEdit>(dialog, "snapshotPath")->text(), expected);
        control<QRadioButton>(dialog, "optToFile")->click();
        dialog.OKButton_Click();
        p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
        EXPECT_TRUE(p.messages.shown.empty());
        EXPECT_EQ(QImage(expected + QStringLiteral("/IMG_00001.jpg")).size(), QSize(768, 576));
        EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Desktop"))));
    }
}

}  // namespace
}  // namespace vidora::test
