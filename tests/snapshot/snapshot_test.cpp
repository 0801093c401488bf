// Snapshot: the folder it goes to, the free-space test, the player's snapshot key, and the
// delivery of the staged picture to the clipboard or the wallpaper. The fake player writes a
// real JPEG into the folder the program named when the key is pressed, as the real one does.
#include "Controls.h"
#include "DiskFillsAfter.h"
#include "LogCapture.h"
#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "settings/SettingsStore.h"
#include "snapshot/SnapshotLog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace vidora::test {
namespace {

const QStringList kSnapshotKey = {QStringLiteral("takeSnapshot")};

bool writePicture(const QString& file, QSize size, Qt::GlobalColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(file, "JPG");
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A program started with the given snapshot target; the fake player's snapshot key writes a
// 64 x 48 picture under `nextName` into the folder the program named for it. `playerFolder` is
// where the settings say that picture belongs.
struct SnapshotProgram {
    explicit SnapshotProgram(int target, int wallpaperType = 0) {
        AppSettings settings = h.validSettings();
        settings.snapshotTarget = std::int16_t(target);
        settings.wallpaperType = std::int16_t(wallpaperType);
        h.writeConfig(settings);
        started = h.start();
        if (!started) return;
        control<QTimer>(h.main(), "movieTimer")->stop();
        playerFolder = target == 1   ? h.tempDir.path()
                       : target == 2 ? h.wallpaperDir.path()
                                     : h.desktopDir.path();
        h.player->onSnapshot = [this] {
            if (nextName.isEmpty()) return QString();
            const QString file = h.player->snapshotFolder + '/' + nextName;
            written = writePicture(file, QSize(64, 48), Qt::red);
            return written ? file : QString();
        };
        h.journal.clear();
    }
    void snapshot() { h.guiSkin->raise(QStringLiteral("snapshot")); }

    ProgramHarness h;
    bool started = false;
    QString playerFolder;
    QString nextName = QStringLiteral("IMG_00002.jpg");
    bool written = false;
};

TEST(Snapshot, NeedsTenKilobytesFreeWhereSnapshotsAreSaved) {
    const struct {
        std::uint64_t free;
        bool proceeds;
    } cases[] = {{10239, false}, {10240, true}, {0, false}, {1'000'000, true}};
    for (const auto& c : cases) {
        SnapshotProgram p(0);
        ASSERT_TRUE(p.started);
        p.h.diskSpace.free = c.free;
        p.snapshot();
        EXPECT_EQ(p.h.diskSpace.queried, QStringList{p.h.desktopDir.path()}) << c.free;
        if (c.proceeds) {
            EXPECT_EQ(p.h.player->calls, kSnapshotKey) << c.free;
            EXPECT_TRUE(p.h.messages.shown.empty()) << c.free;
        } else {
            EXPECT_TRUE(p.h.player->calls.isEmpty()) << c.free;
            EXPECT_TRUE(p.h.journal.filter(QStringLiteral("wait")).isEmpty()) << c.free;
            ASSERT_EQ(p.h.messages.shown.size(), 1u) << c.free;
            EXPECT_EQ(p.h.messages.shown[0].text, QStringLiteral("Insufficient disk space."));
            EXPECT_EQ(p.h.messages.shown[0].title, QStringLiteral("Error"));
            EXPECT_EQ(p.h.messages.shown[0].icon, MessageIcon::Error);
            EXPECT_EQ(p.h.messages.shown[0].buttons, MessageButtons::Ok);
        }
    }
}

// Only a known shortage refuses a snapshot: a query that answers nothing is no reason to say the
// disk is full, and an answer for one folder says nothing about the next snapshot's.
TEST(Snapshot, AFreeSpaceQueryThatAnswersNothingRefusesNothing) {
    SnapshotProgram p(0);
    ASSERT_TRUE(p.started);
    const struct {
        std::optional<std::uint64_t> free;
        bool proceeds;
    } steps[] = {
        {std::nullopt, true},
        {100, false},
        {std::nullopt, true},
        {20000, true},
    };
    int step = 0;
    for (const auto& s : steps) {
        p.h.diskSpace.free = s.free;
        p.h.player->calls.clear();
        p.h.messages.shown.clear();
        p.snapshot();
        EXPECT_EQ(p.h.player->calls.isEmpty(), !s.proceeds) << "step " << step;
        EXPECT_EQ(p.h.messages.shown.size(), s.proceeds ? 0u : 1u) << "step " << step;
        ++step;
    }
}

// The free space that counts is that of the folder the file is written to: for the clipboard
// and the wallpaper their staging folder, not the snapshot folder.
TEST(Snapshot, TheFolderTheFileGoesToIsAskedForFreeSpace) {
    for (const int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        SnapshotProgram p(target);
        ASSERT_TRUE(p.started);
        p.h.diskSpace.free = 100;
        p.snapshot();
        EXPECT_EQ(p.h.diskSpace.queried, QStringList{p.playerFolder});
        ASSERT_EQ(p.h.messages.shown.size(), 1u);
        EXPECT_EQ(p.h.messages.shown[0].text, QStringLiteral("Insufficient disk space."));
        EXPECT_TRUE(p.h.player->calls.isEmpty());
        EXPECT_TRUE(filesIn(p.playerFolder).filter(QStringLiteral("IMG_")).isEmpty());
    }
}

// A folder that is not there is named in the refusal, with its real cause; nothing is asked of
// the player. The first snapshot of a program is no exception.
TEST(Snapshot, AMissingFolderIsNamedInTheRefusal) {
    for (const int target : {0, 2}) {
        SCOPED_TRACE(target);
        SnapshotProgram p(target);
        ASSERT_TRUE(p.started);
        ASSERT_TRUE(QDir(p.playerFolder).removeRecursively());
        p.snapshot();
        ASSERT_EQ(p.h.messages.shown.size(), 1u);
        EXPECT_EQ(p.h.messages.shown[0].text,
                  QStringLiteral("The snapshot could not be saved: the folder %1 does not exist.")
                      .arg(p.playerFolder));
        EXPECT_EQ(p.h.messages.shown[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(p.h.player->calls.isEmpty());
        EXPECT_TRUE(p.h.player->notices.isEmpty());
    }
    // No staging folder at all (the wallpaper's could not be made).
    SnapshotProgram p(2);
    ASSERT_TRUE(p.started);
    p.h.folders.wallpaper.clear();
    p.snapshot();
    ASSERT_EQ(p.h.messages.shown.size(), 1u);
    EXPECT_EQ(p.h.messages.shown[0].text,
              QStringLiteral("The snapshot could not be saved: no folder was found for it."));
    EXPECT_TRUE(p.h.player->calls.isEmpty());
}

// With no snapshot folder set (a cleared folder box, a hand-edited file), snapshots go to the
// desktop folder, or where there is none to the pictures folder, else the home folder: never to
// a folder named by an empty text.
TEST(Snapshot, WithoutASnapshotFolderTheDesktopPicturesOrHomeFolderTakesIt) {
    QTemporaryDir home;
    ScopedEnvironment env;
    env.set("HOME", QFile::encodeName(home.path()));
    QTemporaryDir pictures;
    const struct {
        const char* name;
        bool desktop;
        bool picturesThere;
        QString expected;  // empty: the desktop
    } cases[] = {
        {"desktop", true, true, {}},
        {"no desktop", false, true, pictures.path()},
        {"neither", false, false, home.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SnapshotProgram p(0);
        ASSERT_TRUE(p.started);
        p.h.program->appSettings.snapshotPath.clear();
        if (!c.desktop) p.h.folders.desktop = p.h.desktopDir.path() + QStringLiteral("/gone");
        p.h.folders.pictures = c.picturesThere ? pictures.path() : QString();
        p.snapshot();
        const QString expected = c.expected.isEmpty() ? p.h.desktopDir.path() : c.expected;
        EXPECT_EQ(p.h.diskSpace.queried, QStringList{expected});
        EXPECT_EQ(p.h.player->snapshotFolder, expected);
        EXPECT_TRUE(QFile::exists(expected + QStringLiteral("/IMG_00002.jpg")));
        EXPECT_TRUE(p.h.messages.shown.empty());
        QFile::remove(expected + QStringLiteral("/IMG_00002.jpg"));
    }
}

TEST(Snapshot, ToAFileThePlayersPictureStaysWhereItWrote) {
    SnapshotProgram p(0);
    ASSERT_TRUE(p.started);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    p.snapshot();
    EXPECT_EQ(p.h.player->calls, kSnapshotKey);
    EXPECT_EQ(p.h.journal, QStringList{QStringLiteral("wait(500)")});
    ASSERT_TRUE(p.written);
    EXPECT_EQ(filesIn(p.h.desktopDir.path()), QStringList{QStringLiteral("IMG_00002.jpg")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(p.h.wallpaper.calls.isEmpty());
    EXPECT_TRUE(p.h.messages.shown.empty());
}

// The picture delivered is the one this snapshot wrote, whatever else the shared staging
// folder holds: another user's files sort after it and stay where they are.
TEST(Snapshot, ToTheClipboardThePictureThisSnapshotWroteGoesThereAndIsDeleted) {
    SnapshotProgram p(1);
    ASSERT_TRUE(p.started);
    ASSERT_TRUE(writePicture(p.h.tempDir.filePath(QStringLiteral("IMG_00001.jpg")), QSize(32, 32),
                             Qt::blue));
    const QStringList others = {"IMG_7.jpg", "IMG_zzz.jpg", "img_zzz.jpg", "IMG_00009.JPG"};
    for (const QString& other : others)
        ASSERT_TRUE(writePicture(p.h.tempDir.filePath(other), QSize(10, 10), Qt::red));
    QGuiApplication::clipboard()->clear();
    p.snapshot();
    ASSERT_TRUE(p.written);
    EXPECT_EQ(p.h.player->snapshotFolder, p.h.tempDir.path());
    const QImage pasted = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.size(), QSize(64, 48));
    QStringList left = others;
    left << QStringLiteral("IMG_00001.jpg");
    left.sort();
    EXPECT_EQ(filesIn(p.h.tempDir.path()).filter(QStringLiteral(".jpg"), Qt::CaseInsensitive),
              left);
    EXPECT_TRUE(p.h.messages.shown.empty());
}

TEST(Snapshot, ToTheWallpaperTheStagedPictureBecomesABitmapInTheStagingFolder) {
    SnapshotProgram p(2, 2);
    ASSERT_TRUE(p.started);
    p.snapshot();
    ASSERT_TRUE(p.written);
    const QString bitmap = p.h.wallpaperDir.filePath(QStringLiteral("Vidora-Wallpaper.bmp"));
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "BM");
    file.close();
    EXPECT_EQ(QImage(bitmap, "BMP").size(), QSize(64, 48));
    EXPECT_EQ(p.h.wallpaper.calls, QStringList{bitmap + QStringLiteral(" type 2")});
    EXPECT_EQ(filesIn(p.h.wallpaperDir.path()),
              QStringList{QStringLiteral("Vidora-Wallpaper.bmp")});

    // The next wallpaper snapshot replaces the bitmap.
    p.nextName = QStringLiteral("IMG_00003.jpg");
    p.h.player->onSnapshot = [&] {
        p.written = writePicture(p.h.wallpaperDir.filePath(p.nextName), QSize(20, 10), Qt::green);
        return p.h.wallpaperDir.filePath(p.nextName);
    };
    p.snapshot();
    EXPECT_EQ(QImage(bitmap, "BMP").size(), QSize(20, 10));
    EXPECT_EQ(p.h.wallpaper.calls.size(), 2);
}

// The player could not write its file (the disk filled, the folder went): the user is told,
// and nothing reaches the clipboard or the wallpaper.
TEST(Snapshot, ASnapshotThatCouldNotBeWrittenSaysSo) {
    for (const int target : {0, 1, 2}) {
        for (const bool diskFull : {true, false}) {
            SCOPED_TRACE(std::to_string(target) + (diskFull ? " full" : " not writable"));
            SnapshotProgram p(target);
            ASSERT_TRUE(p.started);
            p.h.player->onSnapshot = [&] {
                Q_EMIT p.h.player->snapshotNotWritten(p.playerFolder, diskFull);
                return QString();
            };
            QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
            p.snapshot();
            ASSERT_EQ(p.h.messages.shown.size(), 1u);
            EXPECT_EQ(
                p.h.messages.shown[0].text,
                diskFull
                    ? QStringLiteral("Insufficient disk space.")
                    : QStringLiteral("The snapshot could not be saved in %1.").arg(p.playerFolder));
            EXPECT_EQ(p.h.messages.shown[0].title, QStringLiteral("Error"));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
            EXPECT_TRUE(p.h.wallpaper.calls.isEmpty());
            EXPECT_TRUE(p.h.player->notices.isEmpty());  // the message says it, once
        }
    }
    // A later snapshot that works says nothing.
    SnapshotProgram p(0);
    ASSERT_TRUE(p.started);
    p.snapshot();
    EXPECT_TRUE(p.h.messages.shown.empty());
}

TEST(Snapshot, AWallpaperBitmapCutShortIsNeitherKeptNorSet) {
    SnapshotProgram p(2);
    ASSERT_TRUE(p.started);
    const QString bitmap = p.h.wallpaperDir.filePath(QStringLiteral("Vidora-Wallpaper.bmp"));
    ASSERT_TRUE(writePicture(bitmap, QSize(20, 10), Qt::green));  // the last wallpaper
    QFile older(bitmap);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    const QByteArray olderBytes = older.readAll();
    older.close();
    {
        // The staged JPEG fits; the 64 x 48 bitmap (9 KB) does not.
        const DiskFillsAfter disk(4096);
        p.snapshot();
    }
    ASSERT_TRUE(p.written);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), olderBytes);
    EXPECT_TRUE(p.h.wallpaper.calls.isEmpty());
    EXPECT_EQ(
        filesIn(p.h.wallpaperDir.path()),
        (QStringList{QStringLiteral("IMG_00002.jpg"), QStringLiteral("Vidora-Wallpaper.bmp")}));
    ASSERT_EQ(p.h.messages.shown.size(), 1u);
    EXPECT_EQ(
        p.h.messages.shown[0].text,
        QStringLiteral("The snapshot could not be saved in %1.").arg(p.h.wallpaperDir.path()));
}

TEST(Snapshot, NothingToDeliverEndsQuietly) {
    EXPECT_FALSE(lcSnapshot().isInfoEnabled()) << "the snapshot's log is off by default";
    for (const int target : {1, 2}) {
        for (const bool junk : {false, true}) {
            SnapshotProgram p(target);
            ASSERT_TRUE(p.started);
            const std::string which =
                "target " + std::to_string(target) + (junk ? ", not a picture" : ", no file");
            p.nextName.clear();  // the player wrote nothing in time
            const QString staged = p.playerFolder + QStringLiteral("/IMG_00001.jpg");
            if (junk) {
                QFile file(staged);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("not a picture");
            }
            {
                // The user sees nothing; the snapshot's log says why.
                const LogCapture log;
                p.snapshot();
                EXPECT_EQ(log.in("vidora.snapshot").size(), 1)
                    << which << log.lines.join('\n').toStdString();
            }
            EXPECT_EQ(p.h.player->calls, kSnapshotKey) << which;
            EXPECT_TRUE(p.h.messages.shown.empty()) << which;
            EXPECT_TRUE(p.h.wallpaper.calls.isEmpty()) << which;
            EXPECT_EQ(QFile::exists(staged), junk) << which;
            EXPECT_FALSE(QFile::exists(p.playerFolder + QStringLiteral("/Vidora-Wallpaper.bmp")))
                << which;
        }
    }
}

}  // namespace
}  // namespace vidora::test

namespace vidora::test {
namespace {

TEST(SnapshotNotice, SaysWhereThePictureWentOrThatItWentNowhere) {
    const struct {
        const char* name;
        int target;
        bool written;
        bool folderThere;
        const char* pack;
        QString notice;  // %1: the folder the snapshot was meant for
    } cases[] = {
        {"file", 0, true, true, "English.ini", "Saved IMG_00002.jpg in %1"},
        {"file in German", 0, true, true, "German.ini", "Gespeichert: IMG_00002.jpg in %1"},
        {"clipboard", 1, true, true, "English.ini", "Copied to the clipboard"},
        {"wallpaper", 2, true, true, "English.ini", "Set as wallpaper"},
        {"file, no picture", 0, false, true, "English.ini", "Snapshot failed: there is no picture"},
        {"clipboard, no picture", 1, false, true, "English.ini",
         "Snapshot failed: there is no picture"},
        {"file, a file for a folder", 0, false, false, "English.ini",
         "Snapshot failed: %1 is not writable"},
        {"wallpaper, a file for a folder", 2, false, false, "English.ini",
         "Snapshot failed: %1 is not writable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SnapshotProgram p(c.target);
        ASSERT_TRUE(p.started);
        if (std::string(c.pack) != "English.ini") {
            AppSettings settings = p.h.validSettings();
            settings.languageFile = QLatin1String(c.pack);
            p.h.writeConfig(settings);
            p.h.program->settingsStore().load();
        }
        if (!c.written) p.nextName.clear();
        if (!c.folderThere) {
            // A file where the folder should be.
            ASSERT_TRUE(QDir(p.playerFolder).removeRecursively());
            QFile file(p.playerFolder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        p.snapshot();
        EXPECT_EQ(p.h.player->notices,
                  QStringList{c.notice.contains("%1") ? c.notice.arg(p.playerFolder) : c.notice});
        EXPECT_TRUE(p.h.messages.shown.empty());
    }
}

// The control bar's snapshot menu offers a snapshot, a burst and a thumbnail sheet, each running
// what its key runs.
TEST(Snapshot, TheSnapshotMenuOffersASnapshotABurstAndASheet) {
    SnapshotProgram p(0);
    ASSERT_TRUE(p.started);
    QMenu menu;
    p.h.main().FillSnapshotMenu(&menu);
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    ASSERT_EQ(texts, (QStringList{"Snapshot", "Burst of 10 frames", "Thumbnail sheet..."}));
    menu.actions()[0]->trigger();
    EXPECT_EQ(p.h.player->calls, kSnapshotKey);
    // The fake player has no second player to take a title's frames with.
    menu.actions()[2]->trigger();
    EXPECT_EQ(p.h.player->notices.back(), "A thumbnail sheet needs a title that plays");
}

}  // namespace
}  // namespace vidora::test
