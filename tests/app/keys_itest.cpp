// Keys and the snapshot notice through the whole program on the sample disc: real engine, real
// skins.
#include "Controls.h"
#include "RealProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>

namespace vidora::test {
namespace {

void key(QWidget* to, int code) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
}

class KeysOnTheDisc : public ::testing::Test {
protected:
    void SetUp() override {
        p.writeSettings(0);
        ASSERT_TRUE(p.start(sampleDisc()));
        ASSERT_TRUE(p.playTitle());
        player = dynamic_cast<VlcPlayer*>((&p.program->player()));
        ASSERT_NE(player, nullptr);
    }
    QString time() { return p.gui("_level0.main.sound.timeElapsed1.text"); }
    // The elapsed seconds the control bar shows (hh:mm:ss/...).
    int shownSeconds() {
        const QStringList parts = time().section(QLatin1Char('/'), 0, 0).split(QLatin1Char(':'));
        return parts.size() == 3
                   ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt()
                   : -1;
    }

    RealProgram p;
    VlcPlayer* player = nullptr;
};

TEST_F(KeysOnTheDisc, SpacePausesAndFrameStepAndSeekShowTheirPositionWhilePaused) {
    key(&p.bar(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !player->playing(); }, 5000));

    // Page down jumps to the next chapter (30 s); the time follows while paused.
    key(&p.main(), Qt::Key_PageDown);
    EXPECT_EQ(player->noticeShown(), "Chapter 2");
    // It starts at 30 s, give or take the group of pictures it starts in.
    EXPECT_TRUE(waitUntil([&] { return shownSeconds() >= 28; }, 10000)) << time().toStdString();
    EXPECT_FALSE(player->playing());

    // A frame step keeps the disc paused.
    key(&p.main(), Qt::Key_Period);
    key(&p.main(), Qt::Key_E);
    EXPECT_FALSE(player->playing());

    // A skip back while paused moves the time shown.
    const QString before = time();
    key(&p.main(), Qt::Key_Left);
    EXPECT_TRUE(waitUntil([&] { return shownSeconds() < 28; }, 5000))
        << before.toStdString() << " then " << time().toStdString();
}

TEST_F(KeysOnTheDisc, TheSnapshotNoticeShowsOnScreenButNeverInTheFile) {
    key(&p.main(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !player->playing(); }, 5000));
    (&p.program->player())->widget()->show();

    // Snapshots until the paused picture stands still, then until their notice is gone.
    const auto newest = [&] {
        const QStringList files = QDir(p.snapshotDir.path()).entryList(QDir::Files, QDir::Name);
        return files.isEmpty() ? QString() : p.snapshotDir.filePath(files.last());
    };
    QImage last;
    ASSERT_TRUE(waitUntil(
        [&] {
            key(&p.main(), Qt::Key_S);
            const QImage now(newest());
            const bool still = !now.isNull() && now == last;
            last = now;
            return still;
        },
        10000));
    ASSERT_TRUE(waitUntil([&] { return player->noticeShown().isEmpty(); }, 10000));

    // One snapshot with nothing over the video; it says where it went.
    key(&p.main(), Qt::Key_S);
    const QString cleanFile = newest();
    EXPECT_EQ(player->noticeShown(),
              "Saved " + QFileInfo(cleanFile).fileName() + " in " + p.snapshotDir.path());

    // The second, while the notice shows over the same paused picture.
    key(&p.main(), Qt::Key_S);
    ASSERT_NE(newest(), cleanFile);
    ASSERT_FALSE(player->noticeShown().isEmpty());
    const QImage clean(cleanFile);
    const QImage taken(newest());
    ASSERT_FALSE(clean.isNull());
    EXPECT_EQ(taken, clean);

    // On screen the notice is there, over the top of the picture.
    QWidget* notice = (&p.program->player())->widget()->findChild<QWidget*>("videoNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_LT(notice->geometry().top(), 40);

    // It fades out by itself.
    EXPECT_TRUE(waitUntil([&] { return player->noticeShown().isEmpty(); }, 10000));
}

TEST_F(KeysOnTheDisc, AudioAndSubtitleKeysStepThroughTheDiscsChoices) {
    ASSERT_TRUE(waitUntil([&] { return player->audioTracks().size() == 2; }, 10000));
    const int firstAudio = player->audioTrack();
    key(&p.main(), Qt::Key_A);
    EXPECT_TRUE(waitUntil([&] { return player->audioTrack() != firstAudio; }, 5000));
    EXPECT_TRUE(player->noticeShown().startsWith("Audio: ")) << player->noticeShown().toStdString();

    ASSERT_TRUE(waitUntil([&] { return player->subtitleTracks().size() == 2; }, 10000));
    EXPECT_EQ(player->subtitleTrack(), -1);
    key(&p.bar(), Qt::Key_V);
    EXPECT_TRUE(waitUntil([&] { return player->subtitleTrack() >= 0; }, 5000));
    key(&p.bar(), Qt::Key_V);
    EXPECT_TRUE(waitUntil([&] { return player->subtitleTrack() == -1; }, 5000));
    EXPECT_EQ(player->noticeShown(), "Subtitles: Off");
}

}  // namespace
}  // namespace vidora::test
