#include "TestEnvironment.h"

#include "platform/linux/LinuxDiscDevices.h"
#include "player/PlayerError.h"
#include "player/VlcPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <sys/mount.h>

namespace vidora {
namespace {

using test::holdsFor;
using test::waitUntil;

const QStringList kQuietEngine{"--aout=adummy", "--quiet"};

// The option list the program passes with a disc, snapshots going to `folder` (an earlier
// entry names `decoy`, which the later one overrides).
QStringList programOptions(const QString& decoy, const QString& folder) {
    return {"overlay",
            "no-overlay",
            "snapshot-path=" + decoy,
            "no-disable-screensaver",
            "snapshot-path=" + folder,
            "no-osd",
            "no-snapshot-preview",
            "snapshot-sequential",
            "snapshot-prefix=IMG_",
            "snapshot-format=jpg"};
}

class VlcPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(test::sampleDisc())) << "sample disc missing";
    }

    static QString disc() { return "dvd://" + test::sampleDisc(); }

    // A key of the disc menu's remote, by its name.
    void navigate(const QString& move) {
        static const QHash<QString, MenuKey> kKeys{{"up", MenuKey::Up},
                                                   {"down", MenuKey::Down},
                                                   {"left", MenuKey::Left},
                                                   {"right", MenuKey::Right},
                                                   {"activate", MenuKey::Activate}};
        player.navigate(kKeys.value(move));
    }

    // Starts the sample disc; it opens in its menu.
    void startDisc(const QStringList& options = {}) {
        player.addTarget(disc(), options, PlayerControl::kReplacePlaylist, 0);
        player.play();
        waitForMenu();
    }

    // The menu answers the remote once it shows: a two-second picture that then stands still.
    void waitForMenu() {
        ASSERT_TRUE(waitUntil([&] { return player.playing(); }, 20000));
        ASSERT_TRUE(waitUntil([&] { return player.length() > 0 && player.time() > 0; }, 20000));
    }

    // Leaves the menu through its buttons: the disc's title is 60 s long. Just after the jump
    // the engine may still report the menu's time (under 2 s) with the title's length.
    void chooseInMenu(const QStringList& moves) {
        for (const QString& move : moves) navigate(move);
        ASSERT_TRUE(waitUntil([&] { return player.length() >= 50; }, 20000)) << "still in the menu";
        ASSERT_TRUE(waitUntil([&] { return player.playing() && player.time() >= 2; }, 20000));
    }

    // Waits until the title's picture is in the video area (its leftmost colour bar is light
    // grey): the engine's clock runs ahead of a busy machine's decoding, and a snapshot takes
    // the picture on screen.
    void waitForTitlePicture() {
        QWidget* stage = player.widget();
        stage->resize(385, 283);
        stage->show();
        ASSERT_TRUE(
            waitUntil([&] { return qGray(stage->grab().toImage().pixel(20, 60)) > 120; }, 20000));
    }

    LinuxDiscDevices devices;
    VlcPlayer player{devices, kQuietEngine};
};

TEST_F(VlcPlayerTest, EveryMemberAnswersWithNothingLoaded) {
    const auto expectIdle = [&] {
        EXPECT_FALSE(player.playing());
        EXPECT_LT(player.position(), 0.0f);
        EXPECT_EQ(player.time(), 0);
        EXPECT_EQ(player.length(), 0);
        EXPECT_EQ(player.playlistCount(), 0);
    };
    expectIdle();
    EXPECT_EQ(player.volume(), 50);
    EXPECT_NE(player.widget(), nullptr);

    player.setPosition(0.5f);
    player.play();
    player.pause();
    player.shuttle(5);
    player.shuttle(-5);
    player.stop();
    player.toggleMute();
    player.setVolume(80);
    player.takeSnapshot();
    for (const char* move : {"up", "down", "left", "right", "activate"}) navigate(move);
    player.setFullScreen(true);
    player.setFullScreen(false);
    player.playlistClear();

    // Nothing starts playing, whatever the engine makes of the requests meanwhile.
    EXPECT_TRUE(holdsFor(
        [&] { return !player.playing() && player.position() < 0.0f && player.time() == 0; }, 1000));
    expectIdle();
    EXPECT_EQ(player.volume(), 80);
    EXPECT_TRUE(player.muted());
    EXPECT_FALSE(player.fullScreen());
}

// The engine starts on a thread of its own: a player may go before it is there, and the
// engine's late word to the player must then reach nothing.
TEST_F(VlcPlayerTest, APlayerGoneBeforeItsEngineStartedLeavesNothingBehind) {
    for (int i = 0; i < 3; ++i) {
        VlcPlayer early(devices, kQuietEngine);
        EXPECT_FALSE(early.playing());
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    startDisc();
    EXPECT_TRUE(player.playing());
}

TEST_F(VlcPlayerTest, PlaysPausesSeeksAndStops) {
    startDisc();
    EXPECT_GE(player.position(), 0.0f);
    EXPECT_EQ(player.playlistCount(), 1);
    chooseInMenu({"activate"});
    EXPECT_NEAR(player.length(), 60, 2);

    ASSERT_TRUE(waitUntil([&] { return player.time() >= 3; }, 20000));
    EXPECT_NEAR(player.position(), float(player.time()) / float(player.length()), 0.05f);

    player.pause();
    ASSERT_TRUE(waitUntil([&] { return !player.playing(); }, 20000));
    // The engine's last report from before the pause may arrive after it on a busy machine:
    // paused is when the time has stood still for half a second.
    int pausedAt = player.time();
    float pausedPosition = player.position();
    ASSERT_TRUE(waitUntil(
        [&] {
            if (holdsFor([&] { return player.time() == pausedAt; }, 500)) return true;
            pausedAt = player.time();
            pausedPosition = player.position();
            return false;
        },
        20000));
    EXPECT_TRUE(holdsFor(
        [&] {
            return !player.playing() && player.time() == pausedAt &&
                   player.position() == pausedPosition;
        },
        1200));
    EXPECT_GE(pausedPosition, 0.0f);

    player.play();
    ASSERT_TRUE(waitUntil([&] { return player.playing(); }, 20000));

    const int beforeForward = player.time();
    player.shuttle(5);
    EXPECT_TRUE(waitUntil([&] { return player.time() >= beforeForward + 4; }, 20000));
    const int beforeBack = player.time();
    player.shuttle(-5);
    EXPECT_TRUE(waitUntil([&] { return player.time() <= beforeBack - 4; }, 20000));
    EXPECT_TRUE(waitUntil([&] { return player.playing(); }, 20000));

    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_LT(player.position(), 0.0f);
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.playlistCount(), 1);

    player.play();  // the disc starts again
    EXPECT_TRUE(waitUntil([&] { return player.playing(); }, 20000));
}

TEST_F(VlcPlayerTest, MenuButtonsLeadToTheirChapters) {
    const struct {
        QStringList moves;
        bool secondChapter;
    } cases[] = {
        {{"activate"}, false},
        {{"down", "activate"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves.join(u' ').toStdString());
        startDisc();
        chooseInMenu(c.moves);
        // Chapter 2 starts at 30 s, give or take the group of pictures it starts in.
        if (c.secondChapter) {
            EXPECT_GE(player.time(), 28);
        } else {
            EXPECT_LT(player.time(), 15);
        }
    }
}

TEST_F(VlcPlayerTest, SnapshotsAreNumberedJpegFilesAtTheDisplayAspect) {
    QTemporaryDir decoy, folder;
    ASSERT_TRUE(decoy.isValid() && folder.isValid());
    player.addTarget(disc(), programOptions(decoy.path(), folder.path()),
                     PlayerControl::kReplacePlaylist, 0);
    player.takeSnapshot();  // no frame yet: no file
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    player.play();
    waitForMenu();
    chooseInMenu({"activate"});
    waitForTitlePicture();
    player.takeSnapshot();
    player.takeSnapshot();

    // Written before the key press returns.
    EXPECT_TRUE(QDir(decoy.path()).isEmpty());
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files, QStringList({"IMG_00001.jpg", "IMG_00002.jpg"}));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(2), QByteArray("\xFF\xD8"));  // JPEG, not PNG
        file.close();
        QImageReader reader(file.fileName());
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage picture = reader.read();
        EXPECT_EQ(picture.size(), QSize(768, 576));
        // The leftmost colour bar is light grey, not black.
        EXPECT_GT(qGray(picture.pixel(40, 100)), 120);
    }

    // A folder set for snapshots takes them from the open target's; an empty one gives it back.
    QTemporaryDir other;
    player.setSnapshotFolder(other.path());
    player.takeSnapshot();
    EXPECT_EQ(player.lastSnapshot(), other.filePath("IMG_00001.jpg"));
    EXPECT_EQ(QImageReader(player.lastSnapshot()).size(), QSize(768, 576));
    player.setSnapshotFolder(QString());
    player.takeSnapshot();
    EXPECT_EQ(player.lastSnapshot(), folder.filePath("IMG_00003.jpg"));
}

// A snapshot folder on a disk that fills during the write: no file, however short, is left
// under a snapshot's name, and the player says so.
TEST_F(VlcPlayerTest, ASnapshotOnADiskThatFillsIsNotWrittenAndIsReported) {
    QTemporaryDir decoy, mountPoint;
    ASSERT_TRUE(decoy.isValid() && mountPoint.isValid());
    const QByteArray target = QFile::encodeName(mountPoint.path());
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{target};
    // 16 KB left: more than the snapshot's free-space test asks for, less than a frame needs.
    QFile filler(mountPoint.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    ASSERT_EQ(filler.write(QByteArray(48 * 1024, 'f')), 48 * 1024);
    filler.close();

    QSignalSpy notWritten(&player, &PlayerControl::snapshotNotWritten);
    startDisc(programOptions(decoy.path(), mountPoint.path()));
    chooseInMenu({"activate"});
    waitForTitlePicture();
    player.takeSnapshot();

    ASSERT_EQ(notWritten.size(), 1);
    EXPECT_EQ(notWritten[0][0].toString(), mountPoint.path());
    EXPECT_TRUE(notWritten[0][1].toBool());  // the disk was full
    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});

    // With room again, the same number is used for a whole picture.
    ASSERT_TRUE(QFile::remove(mountPoint.filePath(QStringLiteral("filler"))));
    player.takeSnapshot();
    EXPECT_EQ(notWritten.size(), 1);
    const QImage picture(mountPoint.filePath(QStringLiteral("IMG_00001.jpg")));
    EXPECT_EQ(picture.size(), QSize(768, 576));
}

TEST_F(VlcPlayerTest, FramesReachTheVideoAreaAtFourByThree) {
    QWidget* stage = player.widget();
    stage->resize(385, 283);
    stage->show();
    int frames = 0;
    QObject::connect(&player, &PlayerControl::videoFrame, stage, [&] { ++frames; });
    startDisc();
    chooseInMenu({"activate"});
    // Each frame painted is announced first, for the skins to go out with it.
    EXPECT_TRUE(waitUntil([&] { return frames >= 5; }, 20000));
    // The title's first frame reaches the video area: the grey bar at the left shows.
    QImage shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = stage->grab().toImage();
            return qGray(shown.pixel(20, 60)) > 120;
        },
        20000));
    ASSERT_EQ(shown.size(), QSize(385, 283));
    // 4:3 in 385 x 283 leaves four black columns on either side.
    for (int y : {10, 100, 270}) {
        EXPECT_LT(qGray(shown.pixel(1, y)), 10) << y;
        EXPECT_LT(qGray(shown.pixel(383, y)), 10) << y;
    }
    EXPECT_GT(qGray(shown.pixel(20, 60)), 120);  // the grey bar
    stage->hide();
}

TEST_F(VlcPlayerTest, FullScreenHotkeyTogglesTheVideoWindow) {
    QWidget* stage = player.widget();
    stage->show();
    QWidget* video = stage->findChild<QWidget*>();
    ASSERT_NE(video, nullptr);
    player.setFullScreen(!player.fullScreen());
    EXPECT_TRUE(player.fullScreen());
    EXPECT_TRUE(video->window()->isFullScreen());
    EXPECT_NE(video->window(), stage);
    player.setFullScreen(!player.fullScreen());
    EXPECT_FALSE(player.fullScreen());
    EXPECT_EQ(video->parentWidget(), stage);
    stage->hide();
}

TEST_F(VlcPlayerTest, VolumeAndMute) {
    EXPECT_EQ(player.volume(), 50);
    startDisc();
    const struct { int set, read; } volumes[] = {{30, 30}, {0, 0}, {100, 100}, {-5, 0}};
    for (const auto& v : volumes) {
        player.setVolume(v.set);
        EXPECT_EQ(player.volume(), v.read) << v.set;
    }
    EXPECT_FALSE(player.muted());
    player.toggleMute();
    EXPECT_TRUE(player.muted());
    player.toggleMute();
    EXPECT_FALSE(player.muted());
    EXPECT_TRUE(player.playing());
}

TEST_F(VlcPlayerTest, PlaylistClearStopsAndEmpties) {
    startDisc();
    player.playlistClear();
    EXPECT_EQ(player.playlistCount(), 0);
    EXPECT_FALSE(player.playing());
    EXPECT_LT(player.position(), 0.0f);
    player.play();  // nothing to play
    EXPECT_TRUE(holdsFor([&] { return !player.playing() && player.position() < 0.0f; }, 1000));
}

TEST_F(VlcPlayerTest, AMissingImageIsRefusedWhenAddedAndFailsItsStartWhenItGoesLater) {
    EXPECT_THROW(player.addTarget("dvd:///nonexistent.iso", {}, PlayerControl::kReplacePlaylist, 0),
                 PlayerError);
    EXPECT_EQ(player.playlistCount(), 0);

    int failures = 0;
    QObject::connect(&player, &PlayerControl::playbackFailed, [&] { ++failures; });
    // A copy of the sample disc, deleted while it plays; stopped, then played again.
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.iso");
    ASSERT_TRUE(QFile::copy(test::sampleDisc(), copy));
    player.addTarget("dvd://" + copy, {}, PlayerControl::kReplacePlaylist, 0);
    player.play();
    waitForMenu();
    ASSERT_TRUE(QFile::remove(copy));
    player.stop();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_NO_THROW(player.play());
        // Idle at once; the failure is told once, a moment later.
        EXPECT_FALSE(player.playing());
        EXPECT_LT(player.position(), 0.0f);
        EXPECT_EQ(failures, attempt - 1);
        EXPECT_TRUE(waitUntil([&] { return failures == attempt; }, 5000));
        // Once only.
        EXPECT_TRUE(holdsFor([&] { return failures == attempt; }, 300));
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.playlistCount(), 1);
        // Every other member answers.
        player.pause();
        player.shuttle(5);
        player.setPosition(0.5f);
        player.navigate(MenuKey::Activate);
        player.takeSnapshot();
        player.stop();
    }

    // A failing replacement leaves the playlist as it was; the next disc plays as usual.
    startDisc();
    EXPECT_THROW(player.addTarget("dvd:///nonexistent.iso", {}, PlayerControl::kReplacePlaylist, 0),
                 PlayerError);
    EXPECT_EQ(player.playlistCount(), 1);
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(failures, 2);
}

TEST_F(VlcPlayerTest, FileThatIsNoDiscNeverClaimsToPlay) {
    QTemporaryDir dir;
    const QString path = dir.filePath("holiday.iso");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2 * 1024 * 1024, 'x'));
    file.close();

    int failures = 0;
    QObject::connect(&player, &PlayerControl::playbackFailed, [&] { ++failures; });
    player.addTarget("dvd://" + path, {}, PlayerControl::kReplacePlaylist, 0);
    player.play();
    // The reads turn idle as soon as the engine gives up, before the interface thread hears
    // of it: this thread sleeps without handling events meanwhile.
    QDeadlineTimer deadline(15000);
    bool claimedToPlay = false;
    while (player.position() >= 0.0f && !deadline.hasExpired()) {
        claimedToPlay |= player.playing();
        QThread::msleep(10);
    }
    EXPECT_FALSE(claimedToPlay);
    EXPECT_LT(player.position(), 0.0f);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.length(), 0);
    EXPECT_EQ(failures, 0);

    EXPECT_TRUE(waitUntil([&] { return failures > 0; }, 20000));
    EXPECT_TRUE(holdsFor([&] { return failures == 1; }, 1000));
    EXPECT_FALSE(player.playing());
    EXPECT_LT(player.position(), 0.0f);

    // The next disc plays as usual.
    startDisc();
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace vidora
