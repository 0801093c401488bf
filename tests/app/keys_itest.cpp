// Keys and the snapshot notice through the whole program on the sample disc: real engine, real
// skins.
#include "Controls.h"
#include "RealProgram.h"
#include "SampleFrames.h"

#include "player/VideoGeometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>

#include <optional>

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
    // A jump at the very moment the engine pauses may not show its picture (nor its time).
    ASSERT_TRUE(waitForStandingPicture(player->widget(), 10000));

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

// Which of the disc menu's two buttons the video area shows lit (1 or 2; 0 for none, 3 for
// both): the orange frame that the menu's subpicture stream draws around the chosen button, at
// 220,250 - 500,310 and 220,340 - 500,400 of the 720 x 576 frame.
int litButton(QWidget* video) {
    const QImage shown = video->grab().toImage();
    const QRect frame = letterboxRect(QSize(4, 3), video->rect());
    const auto orangeAlong = [&](int top) {
        const int y = frame.y() + top * frame.height() / 576;
        int orange = 0;
        int all = 0;
        for (int x = 230; x <= 490; x += 2) {
            const QRgb pixel = shown.pixel(frame.x() + x * frame.width() / 720, y);
            orange += qRed(pixel) > 150 && qRed(pixel) - qBlue(pixel) > 100 ? 1 : 0;
            ++all;
        }
        return orange > all / 2;
    };
    return (orangeAlong(250) ? 1 : 0) + (orangeAlong(340) ? 2 : 0);
}

// On the disc's menu the subtitle key and the tracks menu leave the menu's own subpicture
// stream, its buttons' highlight, as it is: the lit button stays lit and still follows the
// remote. (Choosing "off" there took the highlight away for good.)
TEST(KeysOnTheMenu, TheSubtitleChoicesLeaveTheMenusHighlightAlone) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    PlayerControl& stage = *(&p.program->player());
    QWidget* video = stage.widget();
    ASSERT_TRUE(waitUntil([&] { return litButton(video) == 1; }, 20000));

    key(&p.main(), Qt::Key_V);
    QMenu menu;
    p.main().FillTracksMenu(&menu);
    const QList<QAction*> subtitles = menu.actions().at(1)->menu()->actions();
    for (QAction* choice : subtitles) {
        if (choice->isEnabled()) choice->trigger();
    }
    EXPECT_TRUE(holdsFor([&] { return litButton(video) == 1; }, 1000));
    p.bar().gui_FSCommand(QStringLiteral("navdown"), QString());
    EXPECT_TRUE(waitUntil([&] { return litButton(video) == 2; }, 5000));
    EXPECT_LT(stage.length(), 30);  // still the menu, not the title

    // Neither offers a stream there: the key shows no notice, the menu "(none)".
    EXPECT_TRUE(static_cast<VlcPlayer&>(stage).noticeShown().isEmpty());
    ASSERT_EQ(subtitles.size(), 1);
    EXPECT_FALSE(subtitles.first()->isEnabled());
}

// The engine reports the disc's first-play menu as a menu: there Down moves its highlight to
// "Chapter 2" and Return chooses it, and the volume stays. Once the title plays, Down lowers the
// volume again.
TEST(KeysOnTheMenu, ArrowsAndReturnChooseAButtonAndOutsideTheMenuDownIsTheVolume) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    PlayerControl& stage = *(&p.program->player());
    QWidget* video = stage.widget();
    ASSERT_TRUE(waitUntil([&] { return litButton(video) == 1; }, 20000));
    EXPECT_TRUE(stage.inDiscMenu());
    const int volume = p.program->playback().volume();

    key(&p.bar(), Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return litButton(video) == 2; }, 5000));
    key(&p.main(), Qt::Key_Return);
    // Chapter 2 begins 30 s into the title, give or take the group of pictures it starts in;
    // the menu's own time-out would start the title at its beginning.
    std::optional<int> frame;
    EXPECT_TRUE(waitUntil(
        [&] {
            frame = sampleFrameOnScreen(video);
            return frame && *frame >= 28 * kSampleFramesPerSecond;
        },
        10000))
        << (frame ? *frame : -1);
    EXPECT_FALSE(stage.inDiscMenu());
    EXPECT_EQ(p.program->playback().volume(), volume);

    key(&p.main(), Qt::Key_Down);
    EXPECT_EQ(p.program->playback().volume(), volume - 5);
    EXPECT_FALSE(stage.inDiscMenu());
}

}  // namespace
}  // namespace vidora::test
